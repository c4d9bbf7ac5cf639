/*
 * Keeps the most recently used decoded pictures in one list, keyed by path and file state and
 * guarded by one mutex that lire() and vider() share. A lookup and an insertion each hold the
 * lock, but decoding happens outside it.
 */
#include "ImagesGardees.h"

#include "LectureImage.h"

#include "platform/EtatFichier.h"
#include "platform/MemoireRefusee.h"

#include <QList>
#include <QMutex>

namespace ImagesGardees {

namespace {

// A sheet window shows a dozen program pictures at the most, each well under this size.
constexpr int Gardees = 16;
// 1 << 20 is 1,048,576 bytes: a 512 × 512 RGB32 picture, exactly that, is kept; anything larger is
// read again every time.
constexpr qsizetype OctetsMax = 1 << 20;

struct Gardee
{
    QString chemin;
    EtatFichier etat;
    QImage image;
};

struct Memoire
{
    QMutex garde;
    QList<Gardee> gardees; // the most recently used first
};

Memoire &memoire()
{
    static Memoire m;
    return m;
}

} // namespace

std::optional<QImage> lire(const QString &chemin)
{
    // Without a file state nothing is looked up or kept.
    const std::optional<EtatFichier> etat = etatFichier(chemin);
    Memoire &m = memoire();
    if (etat) {
        const QMutexLocker verrou(&m.garde);
        for (qsizetype i = 0; i < m.gardees.size(); ++i) {
            if (m.gardees[i].chemin == chemin && m.gardees[i].etat == *etat) {
                // Moving the hit to the front keeps removeLast() dropping the least recently used.
                m.gardees.move(i, 0);
                return m.gardees.first().image;
            }
        }
    }
    std::optional<QImage> image =
        gererMemoireRefusee(chemin, [&chemin] { return LectureImage::depuisFichier(chemin); }).valeur;
    if (etat && image && image->sizeInBytes() <= OctetsMax) {
        const QMutexLocker verrou(&m.garde);
        // Any earlier entry for this path, stale state included, goes, so each path appears at
        // most once.
        m.gardees.removeIf([&chemin](const Gardee &g) { return g.chemin == chemin; });
        m.gardees.prepend({chemin, *etat, *image});
        if (m.gardees.size() > Gardees)
            m.gardees.removeLast();
    }
    return image;
}

void vider()
{
    Memoire &m = memoire();
    const QMutexLocker verrou(&m.garde);
    m.gardees.clear();
}

} // namespace ImagesGardees
