#include "CacheImagesProgramme.h"

#include "JpegPage.h"

#include "platform/TravailFond.h"
#include "sheetfile/ImageMembre.h"

#include <QFileInfo>

namespace {

// A write stamps a file with a time less than two seconds old on every file system the program
// may meet (FAT keeps even seconds): a time at least that old, once seen, changes with the file's
// next write.
constexpr qint64 DelaiStableMs = 2000;

} // namespace

QImage CacheImagesProgramme::image(const QString &chemin)
{
    Q_ASSERT(TravailFond::surFilPrincipal());
    const QFileInfo info(chemin);
    if (!info.isFile()) {
        m_entrees.remove(chemin);
        return {};
    }
    const QDateTime modification = info.lastModified();
    const bool stable = modification.msecsTo(QDateTime::currentDateTime()) >= DelaiStableMs;
    const auto connue = m_entrees.constFind(chemin);
    if (stable && connue != m_entrees.cend() && connue->taille == info.size() && connue->modification == modification)
        return connue->image;

    const QImage lue = ImageMembre::depuisFichier(chemin);
    if (stable)
        m_entrees.insert(chemin, {info.size(), modification, lue, jpegPage(lue)});
    else
        m_entrees.remove(chemin);
    return lue;
}

QByteArray CacheImagesProgramme::jpeg(const QImage &image) const
{
    if (image.isNull())
        return {};
    Q_ASSERT(TravailFond::surFilPrincipal());
    // A picture's cache key changes whenever its pixels could: equal keys, same pixels.
    for (const Entree &e : m_entrees) {
        if (e.image.cacheKey() == image.cacheKey())
            return e.jpeg;
    }
    return {};
}

CacheImagesProgramme &cacheImagesProgramme()
{
    static CacheImagesProgramme cache;
    return cache;
}
