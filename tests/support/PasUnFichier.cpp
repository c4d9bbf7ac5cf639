/*
 * Replaces whatever stands at a path with a named pipe, a folder or a character device node, and
 * says whether the system made it.
 */
#include "PasUnFichier.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <sys/sysmacros.h>

bool fairePasUnFichier(const QString &chemin, PasUnFichier sorte)
{
    // A plain file there is removed first, so that mkfifo or mknod can take its name.
    QFile::remove(chemin);
    const QByteArray nom = QFile::encodeName(chemin);
    switch (sorte) {
    case PasUnFichier::Tube:
        return ::mkfifo(nom.constData(), 0600) == 0;
    case PasUnFichier::Dossier:
        return QDir().mkpath(chemin);
    case PasUnFichier::Peripherique:
        // The numbers of /dev/null: a node nothing comes to harm through.
        return ::mknod(nom.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    }
    return false;
}
