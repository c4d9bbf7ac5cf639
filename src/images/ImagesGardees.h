#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Pictures read from files, the last few kept while their file stays as it was (one look at the
// file, EtatFichier): the window shows the same sketches and default logo at every opening of a
// sheet, each a JPEG to decode. Only small pictures are kept; a photo is read every time.
namespace ImagesGardees {

// The picture as LectureImage::depuisFichier(chemin) gives it; nothing when it cannot be
// read, its memory refused included: these are the program's pictures and the logos the windows
// show, which a window shows none of then.
std::optional<QImage> lire(const QString &chemin);

// Lets every picture kept go: the fuzz targets do after each input, so that what an input leaves
// behind is a leak their leak checker sees.
void vider();

} // namespace ImagesGardees
