#pragma once

#include "platform/Langue.h"

#include <QString>

// The main window's caption names the sheet it holds. The sheet PDF recognises a new sheet by the
// two new-sheet captions and takes the file name back from the others by cutting the suffix and
// the extension, so these texts must stay exactly as they are.
namespace TitreFenetre {
inline const QString Suffixe = QStringLiteral(" - VORN International");
inline const QString NouvelleFiche = QStringLiteral("Nouvelle Fiche - VORN International");
inline const QString NewSheet = QStringLiteral("New Sheet - VORN International");
inline const QString Conception = QStringLiteral("Fiche paramètres");

// The new-sheet caption of the language; the design's caption for any other language.
QString nouvelleFiche(Langue langue);
} // namespace TitreFenetre

// The caption for a sheet file: its file name followed by the suffix. The file name goes to
// *nomFichierEnCours (emptied first), which the archive question shows.
QString NomFichierEnCours(const QString &fichier, QString *nomFichierEnCours);
