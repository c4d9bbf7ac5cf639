#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>

// Every file the program replaces is written here: into a temporary file beside it, then renamed
// over the old one only once every byte has reached the file and been synced to the disk, each
// step checked; otherwise the old file stays as it was. A read-only file (enLectureSeule) is
// refused, whoever runs the program, unless the command made it normal first. The reason of a
// failure, in the user's words ("disque plein", "fichier en lecture seule"), goes to *erreur.
bool ecrireFichierAtomique(const QString &chemin, const QByteArray &contenu, QString *erreur = nullptr);

// The same for content written piece by piece: the writer returns false to abandon the file.
// `avantRemplacement`, when given, is asked once the file is written and synced, before it
// replaces the old one: false abandons it too (the caller knows why).
bool ecrireFichierAtomique(const QString &chemin, const std::function<bool(QIODevice &)> &ecrivain,
                           QString *erreur = nullptr, const std::function<bool()> &avantRemplacement = {});

// For a small file written often (the settings): the same replacement, but the caller does not
// wait for the disk. The new file takes the old one's place as soon as its bytes are written, so
// the program killed after the call leaves it there; syncing it and its folder is left to a
// thread of its own, once the replacements pause (a tenth of a second), and at the latest a
// second after, and the program waits for it when it ends. A power cut before that sync may give
// back the old file or, on file systems that do not write a file renamed over another before the
// rename (ext4 does), an empty one. A link stays a link: the file it names is replaced. A failure
// leaves the old file as it was, with the reason in *erreur.
bool remplacerFichierSansAttendre(const QString &chemin, const QByteArray &contenu, QString *erreur = nullptr);

// A working file that nothing relies on after a crash, written plainly: no temporary file, no
// sync; a read-only file is refused as above. A failure removes what was written and puts the
// reason in *erreur.
bool ecrireFichierSimple(const QString &chemin, QByteArrayView contenu, QString *erreur = nullptr);

// Tests make every write (atomic or plain) fail after this many bytes (-1: never), to show what a
// full disk does.
void simulerEchecEcritureApres(qint64 octets);
