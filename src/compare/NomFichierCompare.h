#pragma once

#include <QString>

// The title of a column of the comparison window: "...\" and the file name, the text after the
// last separator ("\" or "/"); "...\" and the whole text when it has none.
// "C:\Fiches\Poste 12.trvx" gives "...\Poste 12.trvx".
QString NomFichierCompare(const QString &fichier);
