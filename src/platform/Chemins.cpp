#include "Chemins.h"

#include "EtatFichier.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QMutex>

#include <chrono>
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

using Horloge = std::filesystem::file_time_type::clock;

// A folder's names by their letters folded: of names that differ only in case, the first in name
// order, whatever order the file system lists them in. Maps, not hash tables: a sheet is read and
// its page printed where memory may be short, and a map throws where the system refuses the
// memory of an entry, where Qt's hash tables end the program.
struct NomsDossier
{
    std::filesystem::file_time_type modifie;
    Horloge::time_point lu;
    QMap<QString, QString> noms;
};

QMap<QString, QString> lireNoms(const QString &dossier)
{
    QMap<QString, QString> noms;
    QDirIterator entrees(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entrees.hasNext()) {
        entrees.next();
        const QString entree = entrees.fileName();
        QString &premier = noms[entree.toCaseFolded()];
        if (premier.isEmpty() || entree < premier)
            premier = entree;
    }
    return noms;
}

// The folder's entry that is the name in another letter case. A sheet PDF looks a missing name up
// in the picture folder (some 500 files) for every page, and opening a sheet looks up the lists
// and pictures it lacks: a folder is listed again only when it changed since. Adding, removing
// or renaming an entry changes the folder's time, but two changes within one tick of the file
// system's clock may give it one time (a second on some file systems, two on FAT): a listing made
// within two seconds of the folder's time is not trusted.
QString nomSansCasse(const QString &dossier, const QString &nom)
{
    static QMutex garde;
    static QMap<QString, NomsDossier> connus;
    constexpr auto Tic = std::chrono::seconds(2);
    std::error_code ec;
    const auto modifie = std::filesystem::last_write_time(std::filesystem::path(dossier.toStdU16String()), ec);
    const QString cle = nom.toCaseFolded();
    const QMutexLocker verrou(&garde);
    auto connu = connus.find(dossier);
    if (ec || connu == connus.end() || connu->modifie != modifie || connu->lu < modifie + Tic)
        connu = connus.insert(dossier, {modifie, Horloge::now(), lireNoms(dossier)});
    return connu->noms.value(cle);
}

} // namespace

QString resoudreSansCasse(const QString &chemin)
{
    return trouverSansCasse(chemin).chemin;
}

CheminTrouve trouverSansCasse(const QString &chemin)
{
    const QString natif = cheminNatif(chemin);
    if (natif.isEmpty())
        return {natif, std::nullopt};
    // One plain look at the path: the lists and pictures of every opening are looked up here.
    if (std::optional<EtatFichier> etat = etatFichier(natif))
        return {natif, etat};
    const QFileInfo info(natif);
    // The folder's own look tells whether it is there; a name that is no folder lists nothing.
    const CheminTrouve parent = trouverSansCasse(info.path());
    if (!parent.etat)
        return {natif, std::nullopt};
    const QString nom = nomSansCasse(parent.chemin, info.fileName());
    const QString trouve = QDir(parent.chemin).filePath(nom.isEmpty() ? info.fileName() : nom);
    return {trouve, trouve == natif ? std::nullopt : etatFichier(trouve)};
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

namespace {

// The path as the system reaches it; nothing when a link of it cannot be read.
std::optional<std::filesystem::path> atteint(const QString &chemin)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path partie = fs::absolute(fs::path(cheminNatif(chemin).toStdU16String()), ec);
    // A link that names a file not there yet is written through too (ecrireFichierAtomique), so
    // the links of the path's last part are followed whether their file is there or not.
    for (int sauts = 0; sauts < MaxLiens && fs::is_symlink(fs::symlink_status(partie, ec)); ++sauts) {
        const fs::path lien = fs::read_symlink(partie, ec);
        if (ec)
            return std::nullopt;
        partie = lien.is_absolute() ? lien : partie.parent_path() / lien;
    }
    partie = fs::weakly_canonical(partie, ec);
    if (ec)
        return std::nullopt;
    return partie;
}

} // namespace

QString cheminAtteint(const QString &chemin)
{
    const std::optional<std::filesystem::path> partie = chemin.isEmpty() ? std::nullopt : atteint(chemin);
    return partie ? QString::fromStdU16String(partie->u16string()) : QString();
}

bool dansDossier(const QString &chemin, const QString &dossier)
{
    return partiesDansDossier(chemin, dossier).has_value();
}

std::optional<QStringList> partiesDansDossier(const QString &chemin, const QString &dossier)
{
    namespace fs = std::filesystem;
    if (chemin.isEmpty() || dossier.isEmpty())
        return std::nullopt;
    std::optional<fs::path> trouve = atteint(chemin);
    if (!trouve)
        return std::nullopt;
    fs::path partie = std::move(*trouve);
    std::error_code ec;
    const fs::path cible(cheminNatif(dossier).toStdU16String());
    // Each folder the path goes through is compared with the folder by the system's identity of
    // the two, as memeFichier does: no spelling of either path can hide one in the other.
    QStringList parties;
    for (;;) {
        if (fs::equivalent(partie, cible, ec) && !ec)
            return parties;
        fs::path parent = partie.parent_path();
        if (parent == partie)
            return std::nullopt;
        if (const fs::path nom = partie.filename(); !nom.empty())
            parties.prepend(QString::fromStdU16String(nom.u16string()));
        partie = std::move(parent);
    }
}
