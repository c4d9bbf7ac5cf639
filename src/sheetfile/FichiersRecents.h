#pragma once

#include <QString>

#include <array>

// The four sheet files most recently saved or read, newest first, kept in the settings
// (RecentFiles/Recent1 to Recent4), with the path the Open dialog starts from (RecentFiles/Ouvrir).

// The list as stored; a value never stored is empty text.
std::array<QString, 4> LireFichiersRecents();

// Enters a file at the head of the list, pushing the oldest out, and remembers it for the Open
// dialog. A file already listed (compared exactly, letter case included) changes nothing, not
// even its place.
void AffectFichierRecent(const QString &fichier);
