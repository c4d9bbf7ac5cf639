#pragma once

#include "Erreur.h"

#include <QByteArray>
#include <QString>

// Files that come from outside are read whole only when they are regular files of a size the
// program can hold: a named pipe would block the program for good and a device such as /dev/zero
// never ends, so neither is ever opened.

// The whole file, read at once for the commands that work on files in memory, its size checked
// before anything is read. Refused: a missing file (FichierAbsent), anything but a regular file or
// a failed read (FichierIllisible), a file above tailleMax bytes (FichierEndommage). The message
// names the file and the reason, raison() is the reason alone.
Resultat<QByteArray> lireFichier(const QString &chemin, qint64 tailleMax);

// Whether the file holds exactly these bytes, as a writer checks what it has just written.
Erreur relireFichier(const QString &chemin, const QByteArray &octets);
