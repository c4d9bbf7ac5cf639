#pragma once

#include "EntreePage.h"
#include "ImagesPage.h"

#include "platform/Erreur.h"

#include <QString>

// The one-page PDF document of a sheet.

// "Fiche Paramètre JOB 12"; "Fiche Paramètre VIERGE" for a sheet without parameter number or one
// written as "Trevolux_Vierge.pdf".
QString titreDocument(const FicheParametres &fiche, const QString &cible);

// The last modifier's name, or the author's when there is none.
QString auteurDocument(const FicheParametres &fiche);

// Writes the sheet's page as a PDF file at `cible` with the program folder's fonts. The file is
// replaced only by a complete document: a failure (a file in use, a folder that cannot be written,
// missing fonts, memory the system refuses, a picture's encoding's included) leaves the previous
// file whole, or none, and says why, naming the file.
Erreur ecrireFichePdf(const QString &cible, const EntreePage &entree, const ImagesPage &images);
