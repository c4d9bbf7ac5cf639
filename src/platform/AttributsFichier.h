#pragma once

#include <QString>

class QFileInfo;

// A file the program replaces may have been made read-only, or hidden, by the user or another
// program: before replacing it the program makes it normal, so that a read-only file is replaced
// like any other and the new file is writable. On Windows these are the file's attributes; elsewhere
// read-only is the missing write permission of the owner, and a file has no hidden attribute (a
// leading dot would change its name).
void rendreNormal(const QString &chemin);

// Whether the file exists and is read-only as the file itself says (its owner's write permission
// off; on Windows its read-only attribute), whoever runs the program: the superuser may write any
// file, yet a read-only file is refused to every user alike. The program's writers refuse it
// unless the command made it normal first.
bool enLectureSeule(const QString &chemin);
// The same, as the information already gathered on the file says.
bool enLectureSeule(const QFileInfo &fichier);

// The list files are hidden so that users do not edit them by hand (Windows only).
void cacher(const QString &chemin);
