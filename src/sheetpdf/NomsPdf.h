#pragma once

#include "platform/Langue.h"

#include <QString>

// The names the sheet PDF gives its files.
namespace NomsPdf {

// The name the save dialog proposes, without extension: for a sheet never saved (the window's
// caption is the new-sheet one) "Trevolux_" and the parameter number in capitals, or
// "Trevolux_Vierge" ("Trevolux_Blank" in English) without one; otherwise the sheet file's name
// without its extension.
QString nomPropose(const QString &titreFenetre, const QString &cheminFiche, const QString &numeroParametre,
                   Langue langue);

// The PDF of a sheet file in a run over many sheets: beside it, its extension (in any letter
// case) replaced by ".pdf"; ".pdf" added to a name without extension.
QString cheminPdf(const QString &cheminFiche);

// Whether the sheet file already bears its PDF's name (its extension is ".pdf" in some letter
// case): where names ignore letter case its PDF would replace it.
bool porteNomPdf(const QString &cheminFiche);

} // namespace NomsPdf
