#include "LectureFichier.h"

#include "Chemins.h"
#include "GrandesPages.h"
#include "LangueInterface.h"
#include "OuvertureOrdinaire.h"
#include "RaisonSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

Erreur tropGrand(const QString &natif)
{
    return Erreur::lecture(
        natif, LangueInterface::choisir(QStringLiteral("fichier trop grand"), QStringLiteral("file too large")),
        Erreur::Cause::FichierEndommage);
}

// The buffer a reading of the first `aLire` bytes of a file of `taille` fills.
DebutFichier aRemplir(qint64 taille, qint64 aLire)
{
    return {tamponGrandesPages(qsizetype(std::min(taille, aLire)), SeuilLectureGrandesPages), taille};
}

#ifdef Q_OS_UNIX

// The first `aLire` bytes of an open regular file of `taille` bytes, read from its start whatever
// was read of it before.
Resultat<DebutFichier> lireOuvert(int fd, qint64 taille, const QString &natif, qint64 tailleMax, qint64 aLire)
{
    if (taille > tailleMax)
        return tropGrand(natif);
    DebutFichier lu = aRemplir(taille, aLire);
    QByteArray &octets = lu.octets;
    for (qsizetype lus = 0; lus < octets.size();) {
        const ssize_t n = ::pread(fd, octets.data() + lus, size_t(octets.size() - lus), off_t(lus));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) // a failure, or a file that shrank since
            return Erreur::lecture(natif, raisonSysteme(n < 0 ? errno : 0, QFileDevice::ReadError));
        lus += n;
    }
    return lu;
}

// Through the system's calls: QFile looks at the open file twice (on opening and for its size),
// these calls once, and some files are read many times over (the PDF writer reads its picture
// file for every page). Opened without waiting, so that a file turned into a pipe since it was
// looked at cannot block; its kind is checked again. At most `aLire` bytes are read.
Resultat<DebutFichier> lireOrdinaire(const QString &natif, qint64 tailleMax, qint64 aLire)
{
    const Resultat<FichierOrdinaire> ouvert = FichierOrdinaire::ouvrir(natif);
    if (!ouvert.ok())
        return ouvert.erreur;
    return lireOuvert(ouvert.valeur->descripteur(), ouvert.valeur->taille(), natif, tailleMax, aLire);
}

#else

Resultat<DebutFichier> lireOrdinaire(const QString &natif, qint64 tailleMax, qint64 aLire)
{
    QFile fichier(natif);
    errno = 0;
    // Read whole in one go into its own buffer: the device's read-ahead buffer would only add a copy.
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Erreur::lecture(natif, raisonSysteme(errno, fichier.error()));
    const qint64 taille = fichier.size();
    if (taille > tailleMax)
        return tropGrand(natif);
    DebutFichier lu = aRemplir(taille, aLire);
    QByteArray &octets = lu.octets;
    errno = 0;
    if (!octets.isEmpty() && fichier.read(octets.data(), octets.size()) != octets.size())
        return Erreur::lecture(natif, raisonSysteme(errno, fichier.error()));
    return lu;
}

#endif

// A file read back slice by slice into a small buffer that stays in the processor's cache, rather
// than into fresh memory as large as the file: a run that checks thousands of files of megabytes
// spent more time faulting that memory in than comparing.
constexpr qint64 TailleTranche = qint64(64) << 10;

// The bytes a file should hold, in pieces, met slice by slice as it is read back.
class Attendus
{
public:
    explicit Attendus(const QList<QByteArrayView> &morceaux)
        : m_morceaux(morceaux)
    {}

    // Whether the slice is the next bytes expected.
    bool suite(QByteArrayView tranche)
    {
        while (!tranche.isEmpty()) {
            while (m_k < m_morceaux.size() && m_pos == m_morceaux[m_k].size()) {
                ++m_k;
                m_pos = 0;
            }
            if (m_k == m_morceaux.size())
                return false;
            const qsizetype n = std::min(tranche.size(), m_morceaux[m_k].size() - m_pos);
            if (std::memcmp(tranche.data(), m_morceaux[m_k].data() + m_pos, size_t(n)) != 0)
                return false;
            tranche = tranche.sliced(n);
            m_pos += n;
        }
        return true;
    }

private:
    const QList<QByteArrayView> &m_morceaux;
    qsizetype m_k = 0;
    qsizetype m_pos = 0;
};

using Tranche = std::function<bool(QByteArrayView)>;

#ifdef Q_OS_UNIX

// Reads a file of exactly `taille` bytes slice by slice; FichierEndommage when it has another size
// or `tranche` refuses a slice.
Erreur lireParTranches(const QString &natif, qint64 taille, const Tranche &tranche)
{
    const Resultat<FichierOrdinaire> ouvert = FichierOrdinaire::ouvrir(natif);
    if (!ouvert.ok())
        return ouvert.erreur;
    if (ouvert.valeur->taille() != taille)
        return Erreur::endommage(natif);
    char tampon[TailleTranche];
    for (qint64 lus = 0; lus < taille;) {
        const ssize_t n = ::read(ouvert.valeur->descripteur(), tampon, size_t(std::min(TailleTranche, taille - lus)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) // a failure, or a file that shrank since
            return Erreur::lecture(natif, raisonSysteme(n < 0 ? errno : 0, QFileDevice::ReadError));
        if (!tranche(QByteArrayView(tampon, n)))
            return Erreur::endommage(natif);
        lus += n;
    }
    return {};
}

#else

Erreur lireParTranches(const QString &natif, qint64 taille, const Tranche &tranche)
{
    QFile fichier(natif);
    errno = 0;
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Erreur::lecture(natif, raisonSysteme(errno, fichier.error()));
    if (fichier.size() != taille)
        return Erreur::endommage(natif);
    QByteArray tampon(qsizetype(TailleTranche), Qt::Uninitialized);
    for (qint64 lus = 0; lus < taille;) {
        errno = 0;
        const qint64 n = fichier.read(tampon.data(), std::min(TailleTranche, taille - lus));
        if (n <= 0)
            return Erreur::lecture(natif, raisonSysteme(errno, fichier.error()));
        if (!tranche(QByteArrayView(tampon.data(), n)))
            return Erreur::endommage(natif);
        lus += n;
    }
    return {};
}

#endif

// Whether the path names a regular file: the reason it cannot be read when it does not.
Erreur pasOrdinaire(const QString &natif)
{
    const QFileInfo info(natif);
    if (!info.isFile() && !info.exists()) // one look at the file when it is there
        return Erreur::fichierAbsent(natif);
    if (!info.isFile())
        return erreurPasUnFichier(natif);
    return {};
}

} // namespace

Erreur relitAutreChose(const QString &chemin)
{
    return {Erreur::Cause::EcritureImpossible, QStringLiteral("Le fichier %1 ne relit pas ce qui y a été écrit."),
            QStringLiteral("The file %1 does not read back what was written."), QDir::toNativeSeparators(chemin)};
}

Resultat<QByteArray> lireFichier(const QString &chemin, qint64 tailleMax)
{
    const QString natif = cheminNatif(chemin);
    if (Erreur erreur = pasOrdinaire(natif))
        return erreur;
    Resultat<DebutFichier> lu = lireOrdinaire(natif, tailleMax, tailleMax);
    if (!lu.ok())
        return lu.erreur;
    return std::move(lu.valeur->octets);
}

Resultat<QByteArray> lireFichier(const VerrouFichier &verrou, const QString &chemin, qint64 tailleMax)
{
#ifdef Q_OS_UNIX
    if (verrou.tenu()) {
        // Held, so opened as a regular file; its size is taken now.
        const QString natif = cheminNatif(chemin);
        const int fd = int(verrou.poignee());
        struct stat etat = {};
        if (::fstat(fd, &etat) != 0)
            return Erreur::lecture(natif, raisonSysteme(errno, QFileDevice::ReadError));
        Resultat<DebutFichier> lu = lireOuvert(fd, etat.st_size, natif, tailleMax, tailleMax);
        if (!lu.ok())
            return lu.erreur;
        return std::move(lu.valeur->octets);
    }
#endif
    return lireFichier(chemin, tailleMax);
}

Resultat<DebutFichier> lireDebutFichier(const QString &chemin, qint64 octets)
{
    const QString natif = cheminNatif(chemin);
    if (Erreur erreur = pasOrdinaire(natif))
        return erreur;
    return lireOrdinaire(natif, std::numeric_limits<qint64>::max(), octets);
}

Erreur relireFichier(const QString &chemin, const QByteArray &octets)
{
    return relireFichier(chemin, QList<QByteArrayView>{octets});
}

Erreur relireFichier(const QString &chemin, const QList<QByteArrayView> &morceaux)
{
    const QString natif = cheminNatif(chemin);
    if (Erreur erreur = pasOrdinaire(natif))
        return erreur;
    qint64 total = 0;
    for (const QByteArrayView morceau : morceaux)
        total += morceau.size();
    Attendus attendus(morceaux);
    const Erreur erreur =
        lireParTranches(natif, total, [&attendus](QByteArrayView tranche) { return attendus.suite(tranche); });
    if (erreur.cause() == Erreur::Cause::FichierEndommage)
        return relitAutreChose(chemin);
    return erreur;
}
