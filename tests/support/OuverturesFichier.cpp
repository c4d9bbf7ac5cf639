#include "OuverturesFichier.h"

#include <QFile>

#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

OuverturesFichier::OuverturesFichier(const QString &chemin)
    : m_inotify(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    // The closings are watched too: the system merges identical events that follow each other
    // unread, and an opening, then a closing, then an opening are not.
    if (m_inotify >= 0 && inotify_add_watch(m_inotify, QFile::encodeName(chemin).constData(), IN_OPEN | IN_CLOSE) < 0) {
        ::close(m_inotify);
        m_inotify = -1;
    }
}

OuverturesFichier::~OuverturesFichier()
{
    if (m_inotify >= 0)
        ::close(m_inotify);
}

int OuverturesFichier::nombre()
{
    if (m_inotify < 0)
        return -1;
    alignas(inotify_event) char tampon[4096];
    ssize_t lus = 0;
    while ((lus = ::read(m_inotify, tampon, sizeof tampon)) > 0) {
        for (ssize_t p = 0; p < lus;) {
            inotify_event evenement;
            std::memcpy(&evenement, tampon + p, sizeof evenement);
            if (evenement.mask & IN_OPEN)
                ++m_nombre;
            p += ssize_t(sizeof evenement) + evenement.len;
        }
    }
    return m_nombre;
}
