#pragma once

#include "Erreur.h"

#include <QString>

// Every file from outside that is opened (to be read, or held against other copies of the
// program) is opened here or after its kind was checked: only a regular file is kept. A named
// pipe opened the usual way holds the program until something writes into it, and a device such
// as /dev/zero never ends.

// The reason a path that is not a regular file (a folder, a named pipe, a device) is refused,
// naming it: "ce n'est pas un fichier".
Erreur erreurPasUnFichier(const QString &natif);

#ifdef Q_OS_UNIX

// A file opened for reading without waiting on it (O_NONBLOCK, so that a named pipe does not
// block), then kept only when the open file is a regular file. Closed when it goes.
class FichierOrdinaire
{
public:
    // Refused, naming the file: missing (FichierAbsent), not a regular file or not opened
    // (FichierIllisible, with the system's reason).
    static Resultat<FichierOrdinaire> ouvrir(const QString &natif);

    FichierOrdinaire(FichierOrdinaire &&autre) noexcept;
    FichierOrdinaire &operator=(FichierOrdinaire &&) = delete;
    ~FichierOrdinaire();

    int descripteur() const { return m_fd; }
    qint64 taille() const { return m_taille; }
    // The descriptor, from now on the caller's to close.
    int ceder();

private:
    FichierOrdinaire(int fd, qint64 taille)
        : m_fd(fd)
        , m_taille(taille)
    {}

    int m_fd;
    qint64 m_taille;
};

#endif
