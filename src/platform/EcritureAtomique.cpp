#include "EcritureAtomique.h"

#include "AttributsFichier.h"
#include "Chemins.h"
#include "RaisonSysteme.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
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

// The new name's entry in its folder reaches the disk with the folder (where the system has
// folders to sync).
void synchroniserDossier([[maybe_unused]] const QString &dossier)
{
#ifndef Q_OS_WIN
    const int d = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
#endif
}

// The syncs left by remplacerFichierSansAttendre, on a thread of their own. Each sync makes the
// file system commit its journal, which holds up every other write of the program meanwhile:
// opening sheets one after the other, each opening's working files waited on the settings file's
// sync of the one before. So a burst of replacements is synced once it pauses (PauseAvantSynchro),
// or at the latest SynchroAuPlusTard after the first replacement left unsynced; only the newest
// file of a path is synced. When the program ends, what is left is synced at once.
class Synchronisations
{
public:
    Synchronisations() { m_pool.setMaxThreadCount(1); }

    ~Synchronisations()
    {
        {
            const QMutexLocker garde(&m_garde);
            m_fin = true;
        }
        m_reveil.wakeAll();
        m_pool.waitForDone();
    }

    void demander(const QString &natif, std::shared_ptr<QFile> fichier)
    {
        const QMutexLocker garde(&m_garde);
        // The file it replaces needs no sync, but closing it frees its space on the disk, which
        // is work of its own: the thread does it at once.
        if (auto remplace = m_enAttente.find(natif); remplace != m_enAttente.end()) {
            m_remplaces.append(std::move(remplace.value()));
            m_reveil.wakeAll();
        }
        m_enAttente.insert(natif, std::move(fichier));
        m_derniere.start();
        if (m_premiere.isValid())
            return;
        m_premiere.start();
        m_pool.start([this] { synchroniserApresPause(); });
    }

private:
    static constexpr qint64 PauseAvantSynchro = 100;  // ms
    static constexpr qint64 SynchroAuPlusTard = 1000; // ms

    void synchroniserApresPause()
    {
        QMutexLocker garde(&m_garde);
        for (;;) {
            fermerRemplaces(garde);
            const qint64 reste =
                std::min(PauseAvantSynchro - m_derniere.elapsed(), SynchroAuPlusTard - m_premiere.elapsed());
            if (m_fin || reste <= 0)
                break;
            m_reveil.wait(&m_garde, QDeadlineTimer(reste));
        }
        const QHash<QString, std::shared_ptr<QFile>> fichiers = std::exchange(m_enAttente, {});
        m_premiere.invalidate();
        garde.unlock();
        QSet<QString> dossiers;
        for (auto f = fichiers.cbegin(); f != fichiers.cend(); ++f) {
            synchroniser(int(f.value()->handle()));
            f.value()->close();
            dossiers.insert(QFileInfo(f.key()).absolutePath());
        }
        for (const QString &dossier : dossiers)
            synchroniserDossier(dossier);
    }

    // Closes the files replaced before their sync, the lock let go meanwhile.
    void fermerRemplaces(QMutexLocker<QMutex> &garde)
    {
        while (!m_remplaces.isEmpty()) {
            QList<std::shared_ptr<QFile>> remplaces = std::exchange(m_remplaces, {});
            garde.unlock();
            remplaces.clear();
            garde.relock();
        }
    }

    QMutex m_garde;
    QWaitCondition m_reveil;
    bool m_fin = false;
    QElapsedTimer m_premiere; // invalid while nothing waits for its sync
    QElapsedTimer m_derniere;
    QHash<QString, std::shared_ptr<QFile>> m_enAttente;
    QList<std::shared_ptr<QFile>> m_remplaces; // replaced before their sync: to close only
    QThreadPool m_pool;                        // last, so that it waits for the syncs before the rest goes
};

Synchronisations &synchronisations()
{
    static Synchronisations s;
    return s;
}

QString nomTemporaire(const QString &natif)
{
    return natif + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36);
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

bool ecrireFichierAtomique(const QString &chemin, const std::function<bool(QIODevice &)> &ecrivain, QString *erreur,
                           const std::function<bool()> &avantRemplacement)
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
    if (!complet || (avantRemplacement && !avantRemplacement())) {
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

bool remplacerFichierSansAttendre(const QString &chemin, const QByteArray &contenu, QString *erreur)
{
    // A link to a file kept elsewhere stays a link: the file it names is replaced, as QSaveFile
    // replaces it for the other writers.
    const QFileInfo lien(cheminNatif(chemin));
    const QFileInfo ancien = !lien.isSymLink() ? lien
        : lien.exists()                        ? QFileInfo(lien.canonicalFilePath())
                                               : QFileInfo(lien.symLinkTarget());
    const QString natif = ancien.filePath();
    if (refuserLectureSeule(ancien, erreur))
        return false;
    auto fichier = std::make_shared<QFile>(nomTemporaire(natif));
    Echec echec;
    errno = 0;
    if (!fichier->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        echec.noter(*fichier, errno);
        return echouer(echec, erreur);
    }
    // The file replaced keeps who may read it.
    if (ancien.exists())
        fichier->setPermissions(ancien.permissions());
    AppareilLimite appareil(*fichier, g_limite, echec);
    std::error_code code;
    if (appareil.write(contenu) == contenu.size())
        std::filesystem::rename(fichier->fileName().toStdU16String(), natif.toStdU16String(), code);
    if (echec.survenu || code) {
        echec.noter(code.value(), QFileDevice::RenameError);
        fichier->close();
        QFile::remove(fichier->fileName());
        return echouer(echec, erreur);
    }
    synchronisations().demander(natif, std::move(fichier));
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
