#include "EcritureAtomique.h"

#include "AttributsFichier.h"
#include "Chemins.h"
#include "RaisonSysteme.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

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
// old one's place: commit() of some Qt versions renames even when its own last flush failed, and a
// full disk then left an empty file where the old one was.
void viderSurDisque(QSaveFile &fichier, Echec &echec)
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

} // namespace

bool ecrireFichierAtomique(const QString &chemin, const QByteArray &contenu, QString *erreur)
{
    return ecrireFichierAtomique(
        chemin, [&contenu](QIODevice &d) { return d.write(contenu) == contenu.size(); }, erreur);
}

bool ecrireFichierAtomique(const QString &chemin, const std::function<bool(QIODevice &)> &ecrivain, QString *erreur)
{
    const QString natif = cheminNatif(chemin);
    if (refuserLectureSeule(QFileInfo(natif), erreur))
        return false;
    QSaveFile fichier(natif);
    Echec echec;
    errno = 0;
    if (!fichier.open(QIODevice::WriteOnly)) {
        echec.noter(fichier, errno);
        return echouer(echec, erreur);
    }
    AppareilLimite appareil(fichier, g_limite, echec);
    const bool ecrit = ecrivain(appareil);
    if (ecrit && !echec.survenu)
        viderSurDisque(fichier, echec);
    const bool complet = ecrit && !echec.survenu && fichier.error() == QFileDevice::NoError;
    if (!complet) {
        echec.noter(fichier, 0);
        fichier.cancelWriting();
        return echouer(echec, erreur);
    }
    errno = 0;
    if (!fichier.commit()) {
        echec.noter(fichier, errno);
        return echouer(echec, erreur);
    }
    return true;
}

bool ecrireFichierSimple(const QString &chemin, QByteArrayView contenu, QString *erreur)
{
    const QString natif = cheminNatif(chemin);
    QFile fichier(natif);
    Echec echec;
    errno = 0;
    // Unbuffered: the bytes go out in the one write below, which reports a full disk itself. A
    // new file needs no look first; a name already taken is written over unless read-only.
    bool ouvert = fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
    if (!ouvert) {
        if (refuserLectureSeule(QFileInfo(natif), erreur))
            return false;
        errno = 0;
        ouvert = fichier.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    }
    if (!ouvert) {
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
