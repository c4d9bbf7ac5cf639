#include "DossierExecution.h"

#include "Chemins.h"
#include "DossierProgramme.h"
#include "EcritureAtomique.h"
#include "RaisonSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <optional>

#ifdef Q_OS_WIN
#include <QRandomGenerator>

#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Tries before a place is given up: another run may remove, as left behind, a folder made the
// moment before it was held.
constexpr int Essais = 8;

// A note names a path: a few kilobytes at most.
constexpr qint64 TailleNote = 1 << 16;

bool nomDuProgramme(const QString &nom)
{
    static const QRegularExpression motif(
        QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QLatin1String(DossierExecution::Prefixe)));
    return motif.match(nom).hasMatch();
}

// Whether `nom` is a file the atomic writer named after the scratch file `brouillon`: that name, a
// dot and six letters or digits, as QTemporaryFile ends the names it makes.
bool provisoireDe(QByteArrayView brouillon, QByteArrayView nom)
{
    constexpr qsizetype Fin = 6;
    const auto chiffreOuLettre = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return nom.size() == brouillon.size() + 1 + Fin && nom.startsWith(brouillon) && nom[brouillon.size()] == '.'
        && std::all_of(nom.end() - Fin, nom.end(), chiffreOuLettre);
}

// The names a note's scratch file went by: its own and the atomic writer's.
bool nomDuBrouillon(QByteArrayView brouillon, QByteArrayView nom)
{
    return nom == brouillon || provisoireDe(brouillon, nom);
}

#ifndef Q_OS_WIN

// The folder a test named in place of the system's, empty for the system's own.
struct DossierSystemeNomme
{
    QMutex garde;
    QString dossier;
};

DossierSystemeNomme &dossierSystemeNomme()
{
    static DossierSystemeNomme d;
    return d;
}

#endif

// Where the folder may go, in order: the program folder's TEMP, the user's temporary area, then
// the system's temporary folder, where a TMPDIR naming no folder (or one the user may not write)
// would leave the run none. The user's area is the folder TMPDIR names even when it does not
// exist, so that a refusal names it; Qt would give no path.
QStringList places()
{
#ifdef Q_OS_WIN
    QStringList p{cheminProgramme(QStringLiteral("TEMP")), QDir::tempPath()};
#else
    QStringList p{cheminProgramme(QStringLiteral("TEMP"))};
    if (const QString zone = qEnvironmentVariable("TMPDIR"); !zone.isEmpty())
        p.append(QDir::cleanPath(QDir::current().absoluteFilePath(zone)));
    p.append(DossierExecution::dossierSysteme());
#endif
    p.removeAll(QString());
    p.removeDuplicates();
    return p;
}

QString natif(const QString &chemin)
{
    return QDir::toNativeSeparators(chemin);
}

// The folder a run holds: `poignee` keeps the system's lock on it until it is closed.
struct Tenu
{
    QString chemin;
    QString programme; // the program folder it was made for
#ifdef Q_OS_WIN
    HANDLE poignee = INVALID_HANDLE_VALUE;
#else
    int poignee = -1;
    dev_t peripherique = 0;
    ino_t noeud = 0;
#endif
};

#ifdef Q_OS_WIN

// The folder opened without sharing its removal: while the run holds it, no one removes or
// renames it. It has the access its parent gives; the user's temporary area is the user's alone.
HANDLE tenir(const QString &chemin, DWORD acces, DWORD partage)
{
    return CreateFileW(reinterpret_cast<const wchar_t *>(natif(chemin).utf16()), acces, partage, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

std::optional<Tenu> creerDans(const QString &base, QString *raison)
{
    static const char chiffres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int essai = 0; essai < Essais; ++essai) {
        QString nom = QLatin1String(DossierExecution::Prefixe);
        for (int i = 0; i < 6; ++i)
            nom += QLatin1Char(chiffres[QRandomGenerator::system()->bounded(int(sizeof chiffres) - 1)]);
        const QString chemin = base + QLatin1Char('/') + nom;
        if (!QDir(base).mkdir(nom)) {
            *raison = raisonSysteme(0, QFileDevice::OpenError);
            continue;
        }
        if (!QDir(chemin).mkdir(QLatin1String(DossierExecution::Marque))) {
            *raison = raisonSysteme(0, QFileDevice::OpenError);
            QDir(base).rmdir(nom);
            continue;
        }
        const HANDLE h = tenir(chemin, FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE);
        if (h != INVALID_HANDLE_VALUE)
            return Tenu{chemin, {}, h};
        *raison = raisonSysteme(0, QFileDevice::OpenError);
        QDir(chemin).removeRecursively();
    }
    return std::nullopt;
}

bool present(const Tenu &t)
{
    return QFileInfo(t.chemin).isDir();
}

void relacher(Tenu &t, bool supprimer)
{
    CloseHandle(t.poignee);
    if (supprimer)
        QDir(t.chemin).removeRecursively();
}

// Held without sharing its removal, the folder is neither renamed nor removed: its name leads to
// it.
bool dansLeTenu(const Tenu &t, const QString &chemin)
{
    return dansDossier(chemin, t.chemin);
}

bool effacerDans(const Tenu &t, const QString &nom)
{
    const QString chemin = t.chemin + QLatin1Char('/') + nom;
    return QFile::remove(chemin) || !QFileInfo::exists(chemin);
}

// The scratch file a note names, and the atomic writer's named after it; never a folder.
void effacerNote(const QString &brouillon)
{
    const QFileInfo info(brouillon);
    if (!info.isAbsolute())
        return;
    const QByteArray nom = info.fileName().toUtf8();
    for (const QFileInfo &f : info.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (nomDuBrouillon(nom, f.fileName().toUtf8()) && !f.isDir())
            QFile::remove(f.filePath());
    }
}

void effacerNotes(const QString &dossier)
{
    const QDir marque(dossier + QLatin1Char('/') + QLatin1String(DossierExecution::Marque));
    for (const QFileInfo &f : marque.entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile note(f.filePath());
        if (!f.isSymLink() && f.size() <= TailleNote && note.open(QIODevice::ReadOnly))
            effacerNote(QString::fromUtf8(note.readAll()));
    }
}

void nettoyerDans(const QString &base)
{
    const QDir dossier(base);
    for (const QFileInfo &f : dossier.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!nomDuProgramme(f.fileName()) || f.isSymLink() || f.isJunction())
            continue;
        const QFileInfo marque(f.filePath() + QLatin1Char('/') + QLatin1String(DossierExecution::Marque));
        if (!marque.isDir() || marque.isSymLink() || marque.isJunction())
            continue;
        // A live run's folder cannot be opened for removal: it holds it without sharing that.
        const HANDLE h = tenir(f.filePath(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        if (h == INVALID_HANDLE_VALUE)
            continue;
        CloseHandle(h);
        effacerNotes(f.filePath());
        QDir(f.filePath()).removeRecursively();
    }
}

#else

QByteArray nomSysteme(const QString &chemin)
{
    return QFile::encodeName(chemin);
}

int ouvrirDossier(int parent, const char *nom)
{
    return ::openat(parent, nom, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool memeNoeud(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The names a folder holds, read through its descriptor.
QList<QByteArray> noms(int dossier)
{
    QList<QByteArray> liste;
    const int copie = ::dup(dossier);
    DIR *d = copie < 0 ? nullptr : ::fdopendir(copie);
    if (!d) {
        if (copie >= 0)
            ::close(copie);
        return liste;
    }
    ::rewinddir(d);
    while (const dirent *e = ::readdir(d)) {
        const QByteArray nom(e->d_name);
        if (nom != "." && nom != "..")
            liste.append(nom);
    }
    ::closedir(d);
    return liste;
}

// Empties a folder through its descriptor: each name is looked at as it is, a link removed as a
// link, a folder entered only by a descriptor that refuses a link. Nothing outside is reached,
// whatever is swapped in meanwhile.
void vider(int dossier, int profondeur = 0)
{
    for (const QByteArray &nom : noms(dossier)) {
        struct stat etat = {};
        if (::fstatat(dossier, nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISDIR(etat.st_mode)) {
            ::unlinkat(dossier, nom.constData(), 0);
            continue;
        }
        const int sous = ouvrirDossier(dossier, nom.constData());
        if (sous >= 0) {
            if (profondeur < 32)
                vider(sous, profondeur + 1);
            ::close(sous);
        }
        ::unlinkat(dossier, nom.constData(), AT_REMOVEDIR);
    }
}

// Removes the folder `nom` of `parent` that `dossier` holds open, emptied first, once the name
// is still that folder's.
void supprimerDans(int parent, const char *nom, int dossier)
{
    vider(dossier);
    struct stat tenu = {};
    struct stat nomme = {};
    if (::fstat(dossier, &tenu) == 0 && ::fstatat(parent, nom, &nomme, AT_SYMLINK_NOFOLLOW) == 0
        && memeNoeud(tenu, nomme))
        ::unlinkat(parent, nom, AT_REMOVEDIR);
}

// A folder such as the program makes: a folder, the user's, readable by the user alone, that a
// run marked as its own.
bool commeLesSiens(int dossier)
{
    struct stat etat = {};
    struct stat marque = {};
    return ::fstat(dossier, &etat) == 0 && S_ISDIR(etat.st_mode) && etat.st_uid == ::geteuid()
        && (etat.st_mode & 07777) == 0700
        && ::fstatat(dossier, DossierExecution::Marque, &marque, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(marque.st_mode)
        && marque.st_uid == ::geteuid();
}

// The run's mark, made new in the folder it just made: no one else has had it yet.
int marquer(int dossier)
{
    return ::mkdirat(dossier, DossierExecution::Marque, 0700) == 0 ? 0 : errno;
}

std::optional<Tenu> creerDans(const QString &base, QString *raison)
{
    const QByteArray modele = nomSysteme(base + QLatin1Char('/') + QLatin1String(DossierExecution::Prefixe) + "XXXXXX");
    for (int essai = 0; essai < Essais; ++essai) {
        QByteArray chemin = modele;
        if (!::mkdtemp(chemin.data())) {
            *raison = raisonSysteme(errno);
            return std::nullopt;
        }
        const int dossier = ::open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dossier < 0) {
            *raison = raisonSysteme(errno);
            continue;
        }
        // Marked before it is held: a run killed in between leaves a folder the next start
        // removes, where one unmarked would stay for good.
        if (const int code = marquer(dossier)) {
            ::close(dossier);
            ::rmdir(chemin.constData());
            *raison = raisonSysteme(code);
            return std::nullopt;
        }
        // The creation mask may have taken the user's own rights.
        ::fchmod(dossier, 0700);
        if (::flock(dossier, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            ::close(dossier);
            if (code == EWOULDBLOCK)
                continue; // another run is removing it as left behind
            // A folder no run can hold (a network share without locks) would be removed by the
            // next run's start: it is not used.
            ::unlinkat(dossier, DossierExecution::Marque, AT_REMOVEDIR);
            ::rmdir(chemin.constData());
            *raison = raisonSysteme(code);
            return std::nullopt;
        }
        struct stat tenu = {};
        struct stat nomme = {};
        if (::fstat(dossier, &tenu) == 0 && ::lstat(chemin.constData(), &nomme) == 0 && memeNoeud(tenu, nomme))
            return Tenu{QFile::decodeName(chemin), {}, dossier, tenu.st_dev, tenu.st_ino};
        ::close(dossier); // removed before it was held: another one
    }
    *raison = raisonSysteme(EEXIST);
    return std::nullopt;
}

bool present(const Tenu &t)
{
    struct stat nomme = {};
    return ::lstat(nomSysteme(t.chemin).constData(), &nomme) == 0 && nomme.st_dev == t.peripherique
        && nomme.st_ino == t.noeud;
}

void relacher(Tenu &t, bool supprimer)
{
    if (supprimer) {
        const int parent =
            ::open(nomSysteme(QFileInfo(t.chemin).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (parent >= 0) {
            supprimerDans(parent, nomSysteme(QFileInfo(t.chemin).fileName()).constData(), t.poignee);
            ::close(parent);
        }
    }
    ::close(t.poignee); // the lock goes with it
}

// Each folder of the path reached, from the path itself up, looked at by the system (a link among
// them followed) and known by its identity, never compared by name: the name the run gave its
// folder may lead elsewhere the moment after it was looked at.
bool dansLeTenu(const Tenu &t, const QString &chemin)
{
    QString partie = cheminAtteint(chemin);
    while (!partie.isEmpty()) {
        struct stat etat = {};
        if (::stat(nomSysteme(partie).constData(), &etat) == 0 && etat.st_dev == t.peripherique
            && etat.st_ino == t.noeud)
            return true;
        const QString parent = QFileInfo(partie).path();
        if (parent == partie)
            return false;
        partie = parent;
    }
    return false;
}

// Through the descriptor that holds the folder.
bool effacerDans(const Tenu &t, const QString &nom)
{
    return ::unlinkat(t.poignee, nomSysteme(nom).constData(), 0) == 0 || errno == ENOENT;
}

// The scratch file a note names (an absolute path), and the atomic writer's named after it: each
// only when it is the user's and no folder, a link removed as a link.
void effacerNote(const QString &brouillon)
{
    const QFileInfo info(brouillon);
    if (!info.isAbsolute())
        return;
    const int parent = ::open(nomSysteme(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return;
    const QByteArray nom = nomSysteme(info.fileName());
    for (const QByteArray &entree : noms(parent)) {
        struct stat etat = {};
        if (nomDuBrouillon(nom, entree) && ::fstatat(parent, entree.constData(), &etat, AT_SYMLINK_NOFOLLOW) == 0
            && !S_ISDIR(etat.st_mode) && etat.st_uid == ::geteuid())
            ::unlinkat(parent, entree.constData(), 0);
    }
    ::close(parent);
}

// The scratch files a killed run noted, read through its folder's descriptor: each note a plain
// file of the user's in the run's mark.
void effacerNotes(int dossier)
{
    const int marque = ouvrirDossier(dossier, DossierExecution::Marque);
    if (marque < 0)
        return;
    for (const QByteArray &nom : noms(marque)) {
        const int note = ::openat(marque, nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (note < 0)
            continue;
        struct stat etat = {};
        QByteArray chemin(TailleNote, Qt::Uninitialized);
        if (::fstat(note, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid()
            && etat.st_size <= TailleNote) {
            const ssize_t lu = ::read(note, chemin.data(), size_t(chemin.size()));
            if (lu > 0)
                effacerNote(QString::fromUtf8(chemin.first(lu)));
        }
        ::close(note);
    }
    ::close(marque);
}

void nettoyerDans(const QString &base)
{
    const int parent = ::open(nomSysteme(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return;
    for (const QByteArray &nom : noms(parent)) {
        if (!nomDuProgramme(QFile::decodeName(nom)))
            continue;
        const int dossier = ouvrirDossier(parent, nom.constData());
        if (dossier < 0)
            continue; // a link, or no folder
        // A live run holds its folder: the lock is refused.
        if (commeLesSiens(dossier) && ::flock(dossier, LOCK_EX | LOCK_NB) == 0) {
            effacerNotes(dossier);
            supprimerDans(parent, nom.constData(), dossier);
        }
        ::close(dossier);
    }
    ::close(parent);
}

#endif

// The run's folder, removed when the process ends normally.
struct Execution
{
    QMutex garde;
    std::optional<Tenu> tenu;

    ~Execution() { liberer(); }

    void liberer()
    {
        if (!tenu)
            return;
        relacher(*tenu, present(*tenu));
        tenu.reset();
    }
};

Execution &execution()
{
    static Execution e;
    return e;
}

} // namespace

namespace DossierExecution {

Resultat<QString> obtenir()
{
    Execution &e = execution();
    const QMutexLocker garde(&e.garde);
    const QString programme = RepertoireProgramme();
    if (e.tenu && e.tenu->programme == programme && present(*e.tenu))
        return e.tenu->chemin;
    e.liberer();
    QStringList echecs;
    for (const QString &base : places()) {
        QString raison;
        std::optional<Tenu> tenu = creerDans(base, &raison);
        if (tenu) {
            tenu->programme = programme;
            e.tenu = std::move(tenu);
            return e.tenu->chemin;
        }
        echecs.append(QStringLiteral("%1 (%2)").arg(natif(base), raison));
    }
    return Erreur(Erreur::Cause::EcritureImpossible, QStringLiteral("Le dossier de travail ne peut pas être créé : %1"),
                  QStringLiteral("The working folder cannot be made: %1"), echecs.join(QLatin1String(" ; ")));
}

QString actuel()
{
    Execution &e = execution();
    const QMutexLocker garde(&e.garde);
    return e.tenu ? e.tenu->chemin : QString();
}

bool contient(const QString &chemin)
{
    Execution &e = execution();
    const QMutexLocker garde(&e.garde);
    return e.tenu && present(*e.tenu) && dansLeTenu(*e.tenu, chemin);
}

bool supprimerFichier(const QString &nom)
{
    Execution &e = execution();
    const QMutexLocker garde(&e.garde);
    return !e.tenu || effacerDans(*e.tenu, nom);
}

Resultat<QString> nouveauFichier(const QString &nom)
{
    Resultat<QString> dossier = obtenir();
    if (!dossier.ok())
        return dossier;
    // The folder is the run's alone: what bears the name is the run's own, left by an earlier
    // step, and a link goes as a link.
    supprimerFichier(nom);
    return *dossier.valeur + QLatin1Char('/') + nom;
}

Resultat<QString> noterBrouillon(const QString &chemin)
{
    static std::atomic<int> notes = 0;
    const Resultat<QString> dossier = obtenir();
    if (!dossier.ok())
        return dossier;
    const QString note =
        *dossier.valeur + QLatin1Char('/') + QLatin1String(Marque) + QLatin1Char('/') + QString::number(++notes);
    QString raison;
    if (!ecrireFichierSimple(note, QFileInfo(chemin).absoluteFilePath().toUtf8(), &raison))
        return Erreur::ecriture(note, raison);
    return note;
}

void oublierBrouillon(const QString &note)
{
    if (!note.isEmpty())
        QFile::remove(note);
}

void supprimer()
{
    Execution &e = execution();
    const QMutexLocker garde(&e.garde);
    e.liberer();
}

#ifndef Q_OS_WIN

void definirDossierSysteme(const QString &dossier)
{
    DossierSystemeNomme &d = dossierSystemeNomme();
    const QMutexLocker garde(&d.garde);
    d.dossier = dossier.isEmpty() ? QString() : QDir::cleanPath(dossier);
}

QString dossierSysteme()
{
    DossierSystemeNomme &d = dossierSystemeNomme();
    const QMutexLocker garde(&d.garde);
    return d.dossier.isEmpty() ? QDir::cleanPath(QStringLiteral(P_tmpdir)) : d.dossier;
}

#endif

void nettoyerAbandonnes()
{
    for (const QString &base : places())
        nettoyerDans(base);
}

} // namespace DossierExecution
