#pragma once

#include <QString>

// A second name for an existing file (a hard link), which replaces whatever file bore that name
// at once: no byte is copied, and the file keeps its content under the new name when the first
// name later goes to another file. False, with the system's reason, where the volume has no such
// links (FAT drives, some network shares) or the name cannot be replaced; nothing is left then.
bool lierFichier(const QString &existant, const QString &nom, QString *erreur = nullptr);

// Tests make every link fail while this is set, as on a volume without links.
void simulerLiensImpossibles(bool impossibles);
