#pragma once

#include "Erreur.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>

// Every file the program replaces is written here: into a temporary file beside it, then renamed
// over the old one only once every byte has reached the file and been synced to the disk, in one
// sync, each step checked; otherwise the old file stays as it was. The file keeps who may read it,
// a link stays a link; what is no plain file is refused (refuserPasUnFichier). A read-only file
// (enLectureSeule) is refused, whoever runs the program, unless the command made it normal first.
// The reason of a failure, in the user's words ("disque plein", "fichier en lecture seule"), goes
// to *erreur.
bool ecrireFichierAtomique(const QString &chemin, const QByteArray &contenu, QString *erreur = nullptr);

// The same for content written piece by piece: the writer returns false to abandon the file.
bool ecrireFichierAtomique(const QString &chemin, const std::function<bool(QIODevice &)> &ecrivain,
                           QString *erreur = nullptr);

// The same for bytes that must be on the disk as they are: the new file is read back under its
// temporary name (relireFichier) before it takes the old one's place, so a file that reads back
// changed never replaces the old one, which stays as it was, and nothing is left to remove under
// the target's name, which by then may be another program's file. The failure names the file.
Erreur ecrireFichierAtomiqueRelu(const QString &chemin, const QByteArray &contenu);

// Whether the path, through its links, names something that is there and is no plain file (a
// folder, a named pipe, a device), which no writer replaces: its reason in *erreur ("le chemin
// désigne un dossier", "ce n'est pas un fichier"). A plain file and a name not taken are not
// refused. For a command that checks its target before its work, or renames a file onto it.
bool refuserPasUnFichier(const QString &chemin, QString *erreur = nullptr);

// A scratch file that nothing relies on after a crash, written plainly: no temporary file, no
// sync. It is made new: a name already taken (a file, a link, whatever it leads to) is refused
// ("le fichier existe déjà") and left as it was, so that nothing is ever written through a link.
// A failure removes what was written and puts the reason in *erreur.
bool ecrireFichierSimple(const QString &chemin, QByteArrayView contenu, QString *erreur = nullptr);

// Tests make every write (atomic or plain) fail after this many bytes (-1: never), to show what a
// full disk does.
void simulerEchecEcritureApres(qint64 octets);
