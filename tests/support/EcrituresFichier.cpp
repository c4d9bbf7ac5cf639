#include "EcrituresFichier.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <utility>

EcrituresFichier::EcrituresFichier(const QString &fichier)
    : m_nom(QFile::encodeName(QFileInfo(fichier).fileName()))
{
    m_descripteur = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_descripteur < 0)
        return;
    const QByteArray dossier = QFile::encodeName(QFileInfo(fichier).absolutePath());
    constexpr std::uint32_t Evenements = IN_CREATE | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE;
    if (inotify_add_watch(m_descripteur, dossier.constData(), Evenements) < 0) {
        ::close(m_descripteur);
        m_descripteur = -1;
    }
}

EcrituresFichier::~EcrituresFichier()
{
    if (m_descripteur >= 0)
        ::close(m_descripteur);
}

// The kernel queued the events as the calls were made: everything done so far is there to read.
// A file is written whole when one is renamed over it, when it is written and closed (the settings
// store also opens its file for writing to lock it, and closes it unchanged), or when it appears
// already written (a nameless temporary file given its name, as an atomic write does when there
// is no file to replace).
int EcrituresFichier::nouvelles()
{
    int nombre = 0;
    alignas(inotify_event) char tampon[8192];
    ssize_t lus;
    while ((lus = ::read(m_descripteur, tampon, sizeof tampon)) > 0) {
        for (ssize_t i = 0; i < lus;) {
            inotify_event evenement;
            std::memcpy(&evenement, tampon + i, sizeof evenement);
            const char *nom = tampon + i + sizeof evenement;
            if (evenement.len > 0 && m_nom == QByteArray(nom))
                nombre += compter(evenement.mask);
            i += ssize_t(sizeof evenement + evenement.len);
        }
    }
    return nombre + int(std::exchange(m_cree, false));
}

int EcrituresFichier::compter(std::uint32_t masque)
{
    if (masque & IN_CREATE) {
        m_cree = true;
    } else if (masque & IN_MODIFY) {
        m_cree = false;
        m_modifie = true;
    } else if (masque & IN_MOVED_TO) {
        m_cree = m_modifie = false;
        return 1;
    } else if (masque & IN_CLOSE_WRITE) {
        return int(std::exchange(m_modifie, false));
    }
    return 0;
}

#else

EcrituresFichier::EcrituresFichier(const QString &) {}
EcrituresFichier::~EcrituresFichier() = default;

int EcrituresFichier::nouvelles()
{
    return 0;
}

int EcrituresFichier::compter(std::uint32_t)
{
    return 0;
}

#endif
