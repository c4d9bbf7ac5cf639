#include "FichierReglages.h"

#include "EcritureAtomique.h"
#include "EtatFichier.h"
#include "Horloge.h"
#include "LectureFichier.h"
#include "RaisonSysteme.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

// The text last read or written, and the state of the file it came from.
struct Memoire
{
    QString chemin;
    std::optional<EtatFichier> etat;
    TexteIni texte;
};

Memoire &memoire()
{
    static Memoire m;
    return m;
}

// A settings file is a few hundred bytes; one of megabytes is no settings file of this program.
constexpr qint64 TailleMax = 16 << 20;

// The file's bytes, empty for a file that is not there; the reason when it exists but cannot be
// read, so that no write replaces values that could not be read.
Resultat<QByteArray> lire(const QString &chemin)
{
    Resultat<QByteArray> lu = lireFichier(chemin, TailleMax);
    if (!lu.ok() && lu.erreur.cause() == Erreur::Cause::FichierAbsent)
        return QByteArray();
    return lu;
}

// The file's text: the one kept while the file is still the one it was read from or written as,
// read again and kept otherwise. The reason when it cannot be read, and then nothing is kept: a
// failed reading is no text of the file that a write could add its values to.
Resultat<const TexteIni *> texteSuivi(const QString &chemin)
{
    Memoire &m = memoire();
    const auto actuel = etatFichier(chemin);
    if (m.chemin == chemin && m.etat == actuel)
        return &m.texte;
    const Resultat<QByteArray> octets = lire(chemin);
    if (!octets.ok()) {
        m.chemin.clear();
        return octets.erreur;
    }
    m = {chemin, actuel, TexteIni(*octets.valeur)};
    return &m.texte;
}

// The folder opened to be locked; made first when it is not there.
int ouvrirDossier(const QString &dossier)
{
    const QByteArray nom = QFile::encodeName(dossier);
    const int ouvert = ::open(nom.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ouvert >= 0 || errno != ENOENT || !QDir().mkpath(dossier))
        return ouvert;
    return ::open(nom.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// How long a lock another program holds is waited for. A copy of this program holds it while it
// reads and rewrites a file of a few hundred bytes; a lock held longer is another program's, and
// the settings are then not written, which is said.
constexpr int AttenteVerrouMs = 5000;
constexpr int PasAttenteMs = 10;

// Once a wait ran out, the next changes try the lock once without waiting, each command of the
// user otherwise held that long, until a lock is taken again; the run's last write waits again.
bool &attenteEpuisee()
{
    static bool epuisee = false;
    return epuisee;
}

// Runs `essai` until it says it is done (the lock taken, or refused for another reason than being
// held) or the wait runs out, the windows repainting meanwhile (Horloge::attendre); false when the
// wait ran out.
template <typename Essai>
bool essayerAvantDelai(FichierReglages::Attente attente, Essai essai)
{
    const bool essaiSeul = attenteEpuisee() && attente == FichierReglages::Attente::Habituelle;
    const QDeadlineTimer fin(essaiSeul ? 0 : Horloge::duree(AttenteVerrouMs));
    while (!essai()) {
        if (fin.hasExpired()) {
            attenteEpuisee() = true;
            return false;
        }
        Horloge::attendre(PasAttenteMs);
    }
    attenteEpuisee() = false;
    return true;
}

// The store changed by one copy of the program at a time, held from the reading of the file to
// its replacement: an exclusive lock of the file's folder, which stays when the file is replaced
// and is there before the file is. Where the folder cannot be locked (some network file systems
// lock only files open for writing), the lock file Qt's settings class takes beside the file.
// The file is read again only when it is no longer the one last read or written: the lock is
// held by then, so no other copy can change it before the replacement. A lock another program
// keeps is waited for a bounded time, never for good.
class FichierTenu
{
public:
    FichierTenu(const QString &chemin, FichierReglages::Attente attente)
        : m_dossier(ouvrirDossier(QFileInfo(chemin).absolutePath()))
    {
        erreur = verrouiller(chemin, attente);
        if (erreur)
            return;
        const Resultat<const TexteIni *> suivi = texteSuivi(chemin);
        if (suivi.ok())
            texte = **suivi.valeur;
        else
            erreur = suivi.erreur;
    }
    ~FichierTenu()
    {
        if (m_dossier >= 0)
            ::close(m_dossier); // closing lets the lock go
    }
    FichierTenu(const FichierTenu &) = delete;
    FichierTenu &operator=(const FichierTenu &) = delete;

    TexteIni texte;
    Erreur erreur; // why the file is not held, or cannot be read

private:
    // The lock, or why it is not held: in use by another program past the wait, naming the file.
    Erreur verrouiller(const QString &chemin, FichierReglages::Attente attente)
    {
        int code = m_dossier < 0 ? errno : 0;
        if (m_dossier >= 0) {
            const bool fini = essayerAvantDelai(attente, [&] {
                code = ::flock(m_dossier, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
                return code != EWOULDBLOCK;
            });
            if (!fini)
                return Erreur::enUsage(chemin);
            if (code == 0)
                return {};
        }
        m_verrou.emplace(chemin + QStringLiteral(".lock"));
        // Taken for left behind only when its record names a process of this machine that is gone
        // (a copy killed while it held it): by its age alone, as Qt would after half a minute, it
        // may be a live program's lock or a file merely named so.
        m_verrou->setStaleLockTime(0);
        const bool fini = essayerAvantDelai(
            attente, [this] { return m_verrou->tryLock(0) || m_verrou->error() != QLockFile::LockFailedError; });
        if (m_verrou->error() == QLockFile::NoError)
            return {};
        return fini ? Erreur::ecriture(chemin, raisonSysteme(code, QFileDevice::OpenError)) : Erreur::enUsage(chemin);
    }

    int m_dossier;
    std::optional<QLockFile> m_verrou;
};

// The values the text does not hold yet; an empty value still makes a key that is missing.
QHash<QString, QString> nonTenues(const TexteIni &texte, QHash<QString, QString> valeurs)
{
    valeurs.removeIf(
        [&texte](const std::pair<const QString &, QString &> &v) { return texte.valeur(v.first) == v.second; });
    return valeurs;
}

} // namespace

namespace FichierReglages {

const TexteIni &texte(const QString &chemin)
{
    static const TexteIni illisible;
    const Resultat<const TexteIni *> suivi = texteSuivi(chemin);
    return suivi.ok() ? **suivi.valeur : illisible;
}

Erreur ecrire(const QString &chemin, const Valeurs &valeurs, Attente attente)
{
    // Nothing to set over the text as last read: no lock is waited for, and a change that finds
    // its values there already is done.
    if (const Resultat<const TexteIni *> suivi = texteSuivi(chemin);
        suivi.ok() && nonTenues(**suivi.valeur, valeurs(**suivi.valeur)).isEmpty())
        return {};
    FichierTenu tenu(chemin, attente);
    if (tenu.erreur)
        return tenu.erreur;
    TexteIni &texte = tenu.texte;
    const QHash<QString, QString> nouvelles = nonTenues(texte, valeurs(texte));
    if (nouvelles.isEmpty())
        return {};
    for (auto v = nouvelles.cbegin(); v != nouvelles.cend(); ++v)
        texte.poser(v.key(), v.value());
    QString raison;
    if (!ecrireFichierAtomique(chemin, texte.octets(), &raison))
        return Erreur::ecriture(chemin, raison);
    memoire() = {chemin, etatFichier(chemin), std::move(texte)};
    return {};
}

} // namespace FichierReglages
