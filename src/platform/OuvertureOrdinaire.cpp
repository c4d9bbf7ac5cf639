/*
 * Opens a path read-only and without blocking, then keeps it only when fstat shows a regular file,
 * and records its size. FichierOrdinaire owns the descriptor and closes it on destruction unless
 * ceder has handed it out; a move leaves the source holding -1.
 */
#include "OuvertureOrdinaire.h"

#include "RaisonSysteme.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

Erreur erreurPasUnFichier(const QString &natif)
{
    return Erreur::lecture(natif, raisonPasUnFichier());
}

#ifdef Q_OS_UNIX

Resultat<FichierOrdinaire> FichierOrdinaire::ouvrir(const QString &natif)
{
    const int fd = ::open(QFile::encodeName(natif).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT)
            return Erreur::fichierAbsent(natif);
        return Erreur::lecture(natif, raisonSysteme(code, QFileDevice::OpenError));
    }
    // Owned from here on, so each early return below closes the descriptor; the size is set only
    // once the file is known to be regular.
    FichierOrdinaire fichier(fd, 0);
    struct stat etat = {};
    if (::fstat(fd, &etat) != 0)
        return Erreur::lecture(natif, raisonSysteme(errno, QFileDevice::OpenError));
    if (!S_ISREG(etat.st_mode))
        return erreurPasUnFichier(natif);
    fichier.m_taille = etat.st_size;
    return fichier;
}

FichierOrdinaire::FichierOrdinaire(FichierOrdinaire &&autre) noexcept
    : m_fd(autre.ceder())
    , m_taille(autre.m_taille)
{}

FichierOrdinaire::~FichierOrdinaire()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int FichierOrdinaire::ceder()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

#endif
