#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// What the compiler said as it preprocessed one unit (-E -dI -H -v): the lines of its output that
// begin with '#', its line marks and the include directives it ran, each with the name it read; its
// list of the files it entered, ". name" with a dot a level; its messages, which hold that list and
// the folders it searches; and whether it succeeded.
struct Preprocesseur
{
    QByteArrayList lignes;
    QByteArrayList liste;
    QByteArray messages;
    bool reussi = false;
};

// The account of the includes of unite, a file under racine (its path as the compiler was given it,
// relative names taken from dossier, where it ran), a line each, its fields apart by tabs:
//   U <unit>                          the unit, where it really stands
//   E <depth> <system> <file> <line>  a file the compiler entered, where it really stands (links
//                                     followed), from the last file entered at depth - 1 (the unit
//                                     is at 0), by the include line as the compiler read it
//   S <depth> <system> <file> <line>  an include the compiler ran without entering its file, read
//                                     already in the unit (#pragma once, an include guard), as E
//   M <depth> <line>                  an include whose file the compiler did not find
//   X <message>                       what the compiler said when the unit did not preprocess, or
//                                     why its output could not be read
// A system header (<system> 1) is one the compiler marks so that stands outside racine; what it
// includes is left out: it is the system's, never the project's.
QByteArray compteIncludes(const QString &unite, const QString &racine, const QString &dossier,
                          const Preprocesseur &preprocesseur);
