#include "MemoireImages.h"

#include "platform/GrandesPages.h"

#include <QMutex>

#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace {

// Blocks kept: the two photos and the logo of one sheet, and one more.
constexpr std::size_t BlocsGardes = 4;

struct Bloc
{
    void *debut;
    qsizetype taille;
};

class Reserve
{
public:
    // The smallest block kept that holds `taille` bytes, or a new one.
    Bloc prendre(qsizetype taille)
    {
        {
            const QMutexLocker verrou(&m_verrou);
            auto choisi = m_blocs.end();
            for (auto b = m_blocs.begin(); b != m_blocs.end(); ++b) {
                if (b->taille >= taille && (choisi == m_blocs.end() || b->taille < choisi->taille))
                    choisi = b;
            }
            if (choisi != m_blocs.end()) {
                const Bloc bloc = *choisi;
                m_blocs.erase(choisi);
                return bloc;
            }
        }
        void *debut = std::malloc(std::size_t(taille));
        if (debut)
            conseillerGrandesPages(debut, taille);
        return {debut, taille};
    }

    // Kept, the oldest let go beyond the blocks kept.
    void rendre(const Bloc &bloc)
    {
        void *libere = nullptr;
        {
            const QMutexLocker verrou(&m_verrou);
            m_blocs.push_back(bloc);
            if (m_blocs.size() > BlocsGardes) {
                libere = m_blocs.front().debut;
                m_blocs.erase(m_blocs.begin());
            }
        }
        std::free(libere);
    }

    void vider()
    {
        std::vector<Bloc> blocs;
        {
            const QMutexLocker verrou(&m_verrou);
            blocs.swap(m_blocs);
        }
        for (const Bloc &bloc : blocs)
            std::free(bloc.debut);
    }

private:
    QMutex m_verrou;
    std::vector<Bloc> m_blocs;
};

// Never destroyed: pictures held by other statics give their memory back as the program ends,
// after the statics of this file are gone.
Reserve &reserve()
{
    static Reserve *const r = new Reserve;
    return *r;
}

void rendre(void *info)
{
    auto *bloc = static_cast<Bloc *>(info);
    reserve().rendre(*bloc);
    delete bloc;
}

} // namespace

namespace MemoireImages {

QImage prendre(QSize taille, QImage::Format format)
{
    // Rows as the picture library lays them out itself: a whole number of 32-bit words.
    const int profondeur = QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 ligne = (qint64(taille.width()) * profondeur + 31) / 32 * 4;
    const qint64 octets = ligne * taille.height();
    if (taille.isEmpty() || profondeur <= 0 || octets > std::numeric_limits<qsizetype>::max() / 2)
        return {};
    // The block's record first, so that no block is lost when memory for it is refused.
    auto bloc = std::make_unique<Bloc>();
    *bloc = reserve().prendre(qsizetype(octets));
    if (!bloc->debut)
        throw std::bad_alloc();
    QImage image;
    try {
        image = QImage(static_cast<uchar *>(bloc->debut), taille.width(), taille.height(), qsizetype(ligne), format,
                       rendre, bloc.get());
    } catch (const std::bad_alloc &) {
        reserve().rendre(*bloc);
        throw;
    }
    if (image.isNull()) {
        rendre(bloc.release());
        return {};
    }
    bloc.release(); // the picture gives it back as it goes
    return image;
}

void vider()
{
    reserve().vider();
}

} // namespace MemoireImages
