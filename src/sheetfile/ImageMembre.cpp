#include "ImageMembre.h"

#include "images/LectureBmp.h"
#include "images/LectureImage.h"
#include "platform/GrandesPages.h"
#include "platform/MemoireRefusee.h"
#include "platform/TravailFond.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Four 32-bit pixels, each blue, green, red, then alpha in memory, as the twelve bytes of their
// colours: packed in two words and stored at once, rather than copied three bytes a pixel at a
// time.
void quatrePixels(const uchar *source, uchar *cible)
{
    quint32 q[4];
    std::memcpy(q, source, sizeof q);
    const quint64 debut = quint64(q[0] & 0xffffffu) | quint64(q[1] & 0xffffffu) << 24 | quint64(q[2]) << 48;
    const quint32 reste = (q[2] >> 16 & 0xffu) | (q[3] & 0xffffffu) << 8;
    std::memcpy(cible, &debut, 8);
    std::memcpy(cible + 8, &reste, 4);
}

// The key of a picture's bytes: the picture library's key of its pixels, which any change of
// them renews, and its resolution, which the library may change in place under the same key.
struct CleBmp
{
    qint64 pixels;
    int pointsParMetreX;
    int pointsParMetreY;

    explicit CleBmp(const QImage &image)
        : pixels(image.cacheKey())
        , pointsParMetreX(image.dotsPerMeterX())
        , pointsParMetreY(image.dotsPerMeterY())
    {}

    bool operator==(const CleBmp &) const = default;
};

using Entetes = std::array<uchar, LectureBmp::Entetes>;

// The file and picture headers of the 24-bit bitmap of a picture, `taille` bytes in all.
Entetes entetesBmp(const QImage &image, qsizetype taille)
{
    Entetes entetes;
    uchar *p = entetes.data();
    const auto entier = [&p](auto valeur) {
        qToLittleEndian(valeur, p);
        p += sizeof(valeur);
    };
    entier(quint16(0x4D42)); // "BM"
    entier(qint32(taille));
    entier(qint32(0));
    entier(qint32(LectureBmp::Entetes));
    entier(qint32(40));
    entier(qint32(image.width()));
    entier(qint32(image.height()));
    entier(qint16(1));  // planes
    entier(qint16(24)); // bits per pixel
    entier(qint32(0));  // no compression
    entier(qint32(taille - LectureBmp::Entetes));
    entier(qint32(image.dotsPerMeterX()));
    entier(qint32(image.dotsPerMeterY()));
    entier(qint32(0)); // colours used
    entier(qint32(0)); // important colours
    return entetes;
}

// The size of the bitmap of a picture; nothing beyond what its headers can say.
std::optional<qsizetype> tailleBmp(const QImage &image)
{
    const qsizetype taille = LectureBmp::Entetes + LectureBmp::octetsParLigne(image.width()) * image.height();
    if (taille > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return taille;
}

// The BMP bytes of the pictures last written, one per picture of a sheet. Saving a sheet again
// writes the same pictures more often than not, and a photo is megabytes: making them again, in
// memory fresh from the system, faults it in page by page. The bytes of a
// picture saved again are the ones kept; those of another picture go into the memory of the
// oldest kept, once no member being written still holds it.
class MemoireBmp
{
public:
    std::optional<QByteArray> trouver(const CleBmp &cle) const
    {
        for (const Entree &e : m_entrees) {
            if (e.cle == cle)
                return e.octets;
        }
        return std::nullopt;
    }

    // A buffer of `taille` bytes, in the memory of the oldest bytes kept when nothing else holds
    // them any more; that entry is dropped.
    QByteArray tampon(qsizetype taille)
    {
        QByteArray octets;
        if (m_entrees.size() == Gardees) {
            octets = std::move(m_entrees.back().octets);
            m_entrees.pop_back();
        }
        if (!octets.isDetached() || octets.capacity() < taille) {
            octets = QByteArray(taille, Qt::Uninitialized);
            conseillerGrandesPages(octets.data(), octets.size());
        }
        octets.resize(taille);
        return octets;
    }

    // After tampon(), which made room.
    void garder(const CleBmp &cle, const QByteArray &octets)
    {
        m_entrees.insert(m_entrees.begin(), Entree{cle, octets});
    }

private:
    static constexpr std::size_t Gardees = 3;
    struct Entree
    {
        CleBmp cle;
        QByteArray octets;
    };
    std::vector<Entree> m_entrees; // the last kept first
};

// Kept without a lock: sheets are saved on the main thread.
MemoireBmp &memoire()
{
    Q_ASSERT(TravailFond::surFilPrincipal());
    static MemoireBmp m;
    return m;
}

quint64 &nombreConversions()
{
    static quint64 n = 0;
    return n;
}

} // namespace

namespace ImageMembre {

QImage surBlanc(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return exigerImage(image.convertToFormat(QImage::Format_RGB32));
    QImage fond = exigerImage(QImage(image.size(), QImage::Format_RGB32));
    fond.setDotsPerMeterX(image.dotsPerMeterX());
    fond.setDotsPerMeterY(image.dotsPerMeterY());
    fond.fill(Qt::white);
    exigerMemoireQt();
    QPainter peintre(&fond);
    peintre.drawImage(0, 0, image);
    return fond;
}

// A 24-bit BMP: the file and picture headers, then the rows from the bottom up, each pixel blue,
// green, red, each row padded with zeros to four bytes; the bytes the image library's writer gives
// for the same picture. A sheet's photo is megabytes: it is written straight into a buffer of its
// final size rather than row by row through a device.
QByteArray versBmp(const QImage &image)
{
    const std::optional<qsizetype> taille = tailleBmp(image);
    if (image.isNull() || !taille)
        return {};
    const CleBmp cle(image);
    if (const std::optional<QByteArray> deja = memoire().trouver(cle))
        return *deja;
    const QImage pixels = surBlanc(image);
    ++nombreConversions();
    QByteArray octets = memoire().tampon(*taille);
    uchar *p = reinterpret_cast<uchar *>(octets.data());
    const Entetes entetes = entetesBmp(pixels, *taille);
    p = std::copy(entetes.begin(), entetes.end(), p);
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    const qsizetype ligne = LectureBmp::octetsParLigne(image.width());
    const int largeur = pixels.width();
    for (int y = pixels.height() - 1; y >= 0; --y) {
        const uchar *source = pixels.constScanLine(y);
        uchar *fin = p + ligne;
        int x = 0;
        for (; x + 4 <= largeur; x += 4, p += 12)
            quatrePixels(source + 4 * x, p);
        for (; x < largeur; ++x, p += 3)
            std::memcpy(p, source + 4 * x, 3);
        std::fill(p, fin, uchar(0));
        p = fin;
    }
    memoire().garder(cle, octets);
    return octets;
}

quint64 conversions()
{
    return nombreConversions();
}

QImage depuisFichier(const QString &chemin)
{
    return LectureImage::depuisFichier(chemin).valeur.value_or(QImage());
}

} // namespace ImageMembre
