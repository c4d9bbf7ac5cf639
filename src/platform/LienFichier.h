#pragma once

#include <QString>

// Names of files, changed without copying a byte.

// A second name for an existing file (a hard link): the file keeps its content under the new name
// when the first name later goes to another file. The new name must be free. Where the first name
// is a symbolic link, the new name is the link, not the file it leads to. False, with the system's
// reason, where the volume has no such links (FAT drives, some network shares) or the name is
// taken.
bool lierFichier(const QString &existant, const QString &nom, QString *erreur = nullptr);

// Gives a file the name of another, which it replaces at once: the other stays whole until then.
// When both names already stand for one file the system changes nothing; the first name is then
// removed, so that in every case only the second one remains. False, with the system's reason,
// when the name cannot be given; nothing has changed then.
bool renommerSur(const QString &source, const QString &cible, QString *erreur = nullptr);

// Tests make every link fail while this is set, as on a volume without links.
void simulerLiensImpossibles(bool impossibles);
