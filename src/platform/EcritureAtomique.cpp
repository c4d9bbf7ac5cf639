#include "EcritureAtomique.h"

#include "AttributsFichier.h"
#include "Chemins.h"
#include "LectureFichier.h"
#include "LienFichier.h"
#include "RaisonSysteme.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

qint64 g_limite = -1;

// The first failure of a write, as the system gave it: its code (errno) is read at once, before
// anything else can change it.
struct Echec
{
    bool survenu = false;
    int code = 0;
    QFileDevice::FileError erreur = QFileDevice::NoError;

    void noter(int c, QFileDevice::FileError e)
    {
        if (survenu)
            return;
        survenu = true;
        code = c;
        erreur = e;
    }

    void noter(const QFileDevice &f, int c) { noter(c, f.error()); }

    QString raison() const { return raisonSysteme(code, erreur); }
};

// Passes writes on to the file and notes the first that fails, also one that writes only part of
// its bytes (the system then said why, in errno). Tests make writes fail after a limit, as a full
// disk does.
class AppareilLimite final : public QIODevice
{
public:
    AppareilLimite(QFileDevice &cible, qint64 limite, Echec &echec)
        : m_cible(cible)
        , m_reste(limite)
        , m_echec(echec)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *donnees, qint64 taille) override
    {
        if (m_reste >= 0 && taille > m_reste) {
            m_echec.noter(ENOSPC, QFileDevice::ResourceError);
            return -1;
        }
        errno = 0;
        const qint64 ecrit = m_cible.write(donnees, taille);
        const int code = errno;
        if (ecrit != taille) {
            m_echec.noter(m_cible, code);
            return -1;
        }
        if (m_reste >= 0)
            m_reste -= ecrit;
        return ecrit;
    }

private:
    QFileDevice &m_cible;
    qint64 m_reste;
    Echec &m_echec;
};

int synchroniser(int descripteur)
{
#if defined(Q_OS_WIN)
    return ::_commit(descripteur);
#elif defined(Q_OS_LINUX)
    return ::fdatasync(descripteur);
#else
    return ::fsync(descripteur);
#endif
}

// Every byte out of Qt's buffer and onto the disk, each step checked, before the file may take the
// old one's place. This is the write's only sync: the system says here whether the bytes reached
// the disk, a network share included, and a sync that fails keeps the old file.
void viderSurDisque(QFileDevice &fichier, Echec &echec)
{
    errno = 0;
    if (!fichier.flush()) {
        echec.noter(fichier, errno);
        return;
    }
    if (synchroniser(fichier.handle()) != 0)
        echec.noter(errno, QFileDevice::WriteError);
}

bool echouer(const Echec &echec, QString *erreur)
{
    if (erreur)
        *erreur = echec.raison();
    return false;
}

// A read-only file is replaced only once the command has made it normal (rendreNormal), whoever
// runs the program.
bool refuserLectureSeule(const QFileInfo &fichier, QString *erreur)
{
    if (!enLectureSeule(fichier))
        return false;
    if (erreur)
        *erreur = raisonLectureSeule();
    return true;
}

// Where the bytes go: through links, also one naming a file not there yet, to the file they lead
// to, so that a link stays a link; links that never end are replaced as they stand.
QFileInfo destination(const QString &chemin)
{
    QFileInfo fichier(chemin);
    for (int sauts = 0; sauts < MaxLiens && fichier.isSymLink(); ++sauts)
        fichier.setFile(fichier.symLinkTarget());
    return fichier.isSymLink() ? QFileInfo(chemin) : fichier;
}

// Only a plain file is replaced: a folder, a named pipe or a device where the bytes would go
// (through links too) is said, naming what it is, before anything is written. The rename would
// otherwise put a plain file in its place, the user's pipe or the system's device gone.
bool refuserPasUnFichier(const QFileInfo &cible, QString *erreur)
{
    if (!cible.exists() || cible.isFile())
        return false;
    if (erreur)
        *erreur = cible.isDir() ? raisonSysteme(EISDIR) : raisonPasUnFichier();
    return true;
}

// Why the user may not write an existing file, as the system says it (0 when he may): a volume
// mounted read-only refuses it for that reason, whatever the user's rights.
int refusEcriture(const QFileInfo &cible)
{
#ifdef Q_OS_WIN
    return cible.isWritable() ? 0 : EACCES;
#else
    return ::access(QFile::encodeName(cible.filePath()).constData(), W_OK) == 0 ? 0 : errno;
#endif
}

// The process's file creation mask (umask). Linux says it without changing it; elsewhere reading
// it means changing it for every thread for a moment, so the strictest one stands for it. Windows
// has none.
unsigned masqueCreation()
{
#if defined(Q_OS_LINUX)
    QFile statut(QStringLiteral("/proc/self/status"));
    if (statut.open(QIODevice::ReadOnly)) {
        for (const QByteArray &ligne : statut.readAll().split('\n')) {
            bool lu = false;
            const unsigned masque = ligne.startsWith("Umask:") ? ligne.mid(6).trimmed().toUInt(&lu, 8) : 0;
            if (lu)
                return masque;
        }
    }
    return 077;
#elif defined(Q_OS_WIN)
    return 0;
#else
    return 077;
#endif
}

// What a file made anew is given, as by a plain QFile: reading and writing for all, less the
// creation mask.
QFile::Permissions droitsNouveauFichier()
{
    struct Droit
    {
        unsigned bit;
        QFile::Permissions droit;
    };
    // clang-format off
    static const Droit droits[] = {
        {0400, QFile::ReadOwner | QFile::ReadUser}, {0200, QFile::WriteOwner | QFile::WriteUser},
        {0040, QFile::ReadGroup},                   {0020, QFile::WriteGroup},
        {0004, QFile::ReadOther},                   {0002, QFile::WriteOther},
    };
    // clang-format on
    const unsigned masque = masqueCreation();
    QFile::Permissions resultat;
    for (const Droit &d : droits) {
        if (!(masque & d.bit))
            resultat |= d.droit;
    }
    return resultat;
}

// The new bytes in a file beside the target, synced, under a temporary name; nothing, and no
// file, when a step fails, the reason in *erreur. Beside it, so that the rename stays on one
// volume; without a name until it is complete where the system allows it, so that a crash while
// it is written leaves nothing behind.
std::optional<QString> ecrireProvisoire(const QFileInfo &cible, const std::function<bool(QIODevice &)> &ecrivain,
                                        QString *erreur)
{
    QTemporaryFile fichier(cible.filePath());
    Echec echec;
    errno = 0;
    if (!fichier.open()) {
        echec.noter(fichier, errno);
        echouer(echec, erreur);
        return std::nullopt;
    }
    fichier.setPermissions(cible.exists() ? cible.permissions() : droitsNouveauFichier());
    AppareilLimite appareil(fichier, g_limite, echec);
    const bool ecrit = ecrivain(appareil);
    if (ecrit && !echec.survenu)
        viderSurDisque(fichier, echec);
    if (!ecrit || echec.survenu || fichier.error() != QFileDevice::NoError) {
        echec.noter(fichier, 0);
        echouer(echec, erreur);
        return std::nullopt;
    }
    // A file without a name is given its temporary one here, and the file is closed for good when
    // it goes, before the rename: Windows refuses to rename a file still open.
    errno = 0;
    QString nom = fichier.fileName();
    if (nom.isEmpty()) {
        echec.noter(errno, QFileDevice::RenameError);
        echouer(echec, erreur);
        return std::nullopt;
    }
    fichier.setAutoRemove(false);
    return nom;
}

// The atomic write, the new file checked under its temporary name by `verifier` (when given)
// before it takes the target's place; a check that fails removes it and keeps the old file.
bool ecrireEtRemplacer(const QString &chemin, const std::function<bool(QIODevice &)> &ecrivain,
                       const std::function<bool(const QString &)> &verifier, QString *erreur)
{
    const QString natif = cheminNatif(chemin);
    const QFileInfo cible = destination(natif);
    if (refuserPasUnFichier(cible, erreur) || refuserLectureSeule(QFileInfo(natif), erreur))
        return false;
    if (const int refus = cible.exists() ? refusEcriture(cible) : 0)
        return echouer(Echec{true, refus, QFileDevice::PermissionsError}, erreur);
    const std::optional<QString> provisoire = ecrireProvisoire(cible, ecrivain, erreur);
    if (!provisoire)
        return false;
    // The folder is not synced after the rename: a power cut in the next moments may bring the old
    // file back, whole, never an empty or partial one, and that sync would cost the disk's flush
    // again.
    if ((!verifier || verifier(*provisoire)) && renommerSur(*provisoire, cible.filePath(), erreur))
        return true;
    // The temporary file this write just made under a name of its own.
    QFile::remove(*provisoire);
    return false;
}

} // namespace

bool refuserPasUnFichier(const QString &chemin, QString *erreur)
{
    return refuserPasUnFichier(destination(cheminNatif(chemin)), erreur);
}

bool ecrireFichierAtomique(const QString &chemin, const QByteArray &contenu, QString *erreur)
{
    return ecrireFichierAtomique(
        chemin, [&contenu](QIODevice &d) { return d.write(contenu) == contenu.size(); }, erreur);
}

bool ecrireFichierAtomique(const QString &chemin, const std::function<bool(QIODevice &)> &ecrivain, QString *erreur)
{
    return ecrireEtRemplacer(chemin, ecrivain, {}, erreur);
}

Erreur ecrireFichierAtomiqueRelu(const QString &chemin, const QByteArray &contenu)
{
    Erreur relue;
    QString raison;
    const bool ecrit = ecrireEtRemplacer(
        chemin, [&contenu](QIODevice &d) { return d.write(contenu) == contenu.size(); },
        [&](const QString &provisoire) {
            relue = relireFichier(provisoire, contenu);
            return !relue;
        },
        &raison);
    if (ecrit)
        return {};
    // Named after the file it is meant for: the temporary name is gone.
    if (relue.cause() == Erreur::Cause::EcritureImpossible)
        return relitAutreChose(chemin);
    return Erreur::ecriture(chemin, relue ? relue.raison() : raison);
}

bool ecrireFichierSimple(const QString &chemin, QByteArrayView contenu, QString *erreur)
{
    const QString natif = cheminNatif(chemin);
    QFile fichier(natif);
    Echec echec;
    errno = 0;
    // Unbuffered: the bytes go out in the one write below, which reports a full disk itself.
    // Made new (O_CREAT | O_EXCL): a name already taken, a link included, is refused, never
    // written through.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        echec.noter(fichier, errno);
        return echouer(echec, erreur);
    }
    AppareilLimite appareil(fichier, g_limite, echec);
    if (appareil.write(contenu.data(), contenu.size()) != contenu.size()) {
        echec.noter(fichier, 0);
        fichier.close();
        // By its name: QFile::remove() gives up on a file whose closing reported an error.
        QFile::remove(natif);
        return echouer(echec, erreur);
    }
    return true;
}

void simulerEchecEcritureApres(qint64 octets)
{
    g_limite = octets;
}
