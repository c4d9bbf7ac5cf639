#pragma once

#include "EtatFichier.h"

#include <QString>
#include <QStringList>

#include <optional>

// Paths of the product's own settings and files may be written the Windows way; off Windows the
// backslash becomes the separator, so "D:\Fiches\a.trvx" and "/home/u/a.trvx" both work.
QString cheminNatif(const QString &chemin);

// The path as it exists on disk when its components differ from it only in letter case (the
// product spells some of its own names two ways); the path unchanged when nothing matches.
QString resoudreSansCasse(const QString &chemin);

// A path as resoudreSansCasse finds it, with the state of what is there from the same look, so
// that a cache checking its file looks at it once; no state where nothing is.
struct CheminTrouve
{
    QString chemin;
    std::optional<EtatFichier> etat;
};
CheminTrouve trouverSansCasse(const QString &chemin);

// Where the last "\" or "/" of the text stands; -1 when it has neither.
qsizetype dernierSeparateur(QStringView chemin);

// As many links in a row as the system follows before it gives up (Linux's limit).
inline constexpr int MaxLiens = 40;

// Whether two paths name one existing file: the same file for the system, whatever the form of
// the paths ("." or "..", letter case where the file system ignores it, a symbolic link, a hard
// link). A missing file is no match.
bool memeFichier(const QString &a, const QString &b);

// The path as the system reaches it: its last part's symbolic links followed, also one that names
// a file not there yet, then "." and ".." gone. Empty when a link of it cannot be read.
QString cheminAtteint(const QString &chemin);

// Whether the path, as the system reaches it (its symbolic links followed, also a last one that
// names a file not there yet, "." and ".." gone), is the folder or lies anywhere below it,
// whatever the form of the folder's path (letter case where the file system ignores it, a link to
// it). The part of the path not there yet is taken as written.
bool dansDossier(const QString &chemin, const QString &dossier);

// The names of the path below the folder, as dansDossier finds it there, the outermost first:
// empty for the folder itself; nothing when the path does not lie in it.
std::optional<QStringList> partiesDansDossier(const QString &chemin, const QString &dossier);
