#pragma once

#include <QImage>

// The pictures of the settings window, drawn rather than shipped.
namespace ImagesOptions {

// A miniature of the PDF sheet page (123 x 179) with its bands in the sheet colour, the preview of
// a colour option. `couleur` is a sheet colour value (&H00BBGGRR).
QImage apercuFiche(long couleur);

// The built-in safety-bead emblem (29 x 30): a white circle holding an inverted triangle on red.
QImage emblemeCordon();

// The window's decoration (255 x 382): a welding torch at work over a plate.
QImage soudeur();

// The flags beside the language items (14 x 14): pictures 10 and 11 of the main window's menu
// pictures.
QImage drapeauFrancais();
QImage drapeauBritannique();

} // namespace ImagesOptions
