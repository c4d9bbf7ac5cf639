#pragma once

#include <QString>

// List files are hidden so that users do not edit them by hand: before the program rewrites one it
// makes it normal, afterwards hidden alone. Only Windows has such an attribute; elsewhere these do
// nothing, and the files keep their names (a leading dot would change the names other copies of
// the program look for).
void rendreNormal(const QString &chemin);
void cacher(const QString &chemin);
