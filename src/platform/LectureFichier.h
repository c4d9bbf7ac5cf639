#pragma once

#include "Erreur.h"
#include "VerrouFichier.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Files that come from outside are read whole only when they are regular files of a size the
// program can hold: a named pipe would block the program for good and a device such as /dev/zero
// never ends, so neither is ever opened.

// The whole file, read at once for the commands that work on files in memory, its size checked
// before anything is read. Refused: a missing file (FichierAbsent), anything but a regular file or
// a failed read (FichierIllisible), a file above tailleMax bytes (FichierEndommage). The message
// names the file and the reason, raison() is the reason alone.
Resultat<QByteArray> lireFichier(const QString &chemin, qint64 tailleMax);

// The same for a file the caller holds: read through the descriptor that holds it, with no second
// opening of the file, where the lock is one (elsewhere read by its path).
Resultat<QByteArray> lireFichier(const VerrouFichier &verrou, const QString &chemin, qint64 tailleMax);

// The first bytes of a file and its whole size, for a look at what kind of file it is without
// reading it whole.
struct DebutFichier
{
    QByteArray octets; // at most the bytes asked for; all of them for a smaller file
    qint64 taille = 0;
};

// The first `octets` bytes of a regular file, refused as lireFichier refuses (a missing file, a
// pipe, a device), whatever its size.
Resultat<DebutFichier> lireDebutFichier(const QString &chemin, qint64 octets);

// Whether the file holds exactly these bytes, as a writer checks what it has just written. It is
// read a little at a time into a buffer of its own, never whole.
Erreur relireFichier(const QString &chemin, const QByteArray &octets);

// The same for bytes lying in pieces, one after the other.
Erreur relireFichier(const QString &chemin, const QList<QByteArrayView> &morceaux);

// The failure of relireFichier for a file that holds other bytes (EcritureImpossible), naming it.
Erreur relitAutreChose(const QString &chemin);
