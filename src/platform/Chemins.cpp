#include "Chemins.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

QString cheminNatif(const QString &chemin)
{
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(chemin);
#else
    QString natif = chemin;
    return natif.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
}

namespace {

// The folder's entry that is the name in another letter case; of several, the first in name order,
// whatever order the file system lists them in. The folder is walked without sorting or a list
// of its own: a sheet PDF looks a missing name up in the picture folder (some 500 files) for
// every page.
QString nomSansCasse(const QString &dossier, const QString &nom)
{
    QString trouve;
    QDirIterator entrees(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entrees.hasNext()) {
        entrees.next();
        const QString entree = entrees.fileName();
        if (entree.compare(nom, Qt::CaseInsensitive) == 0 && (trouve.isEmpty() || entree < trouve))
            trouve = entree;
    }
    return trouve;
}

} // namespace

QString resoudreSansCasse(const QString &chemin)
{
    const QString natif = cheminNatif(chemin);
    if (natif.isEmpty() || QFileInfo::exists(natif))
        return natif;
    const QFileInfo info(natif);
    const QString parent = resoudreSansCasse(info.path());
    if (parent == info.path() && !QFileInfo(parent).isDir())
        return natif;
    const QString nom = nomSansCasse(parent, info.fileName());
    return QDir(parent).filePath(nom.isEmpty() ? info.fileName() : nom);
}

qsizetype dernierSeparateur(QStringView chemin)
{
    return std::max(chemin.lastIndexOf(u'\\'), chemin.lastIndexOf(u'/'));
}

// Compared by the system's identity of the files (device and inode, or volume and file index),
// not by their canonical paths: two hard links have paths of their own.
bool memeFichier(const QString &a, const QString &b)
{
    std::error_code ec;
    const bool meme = std::filesystem::equivalent(std::filesystem::path(cheminNatif(a).toStdU16String()),
                                                  std::filesystem::path(cheminNatif(b).toStdU16String()), ec);
    return meme && !ec;
}
