#pragma once

#include <QImage>
#include <QSize>

// The memory of decoded pictures, given back here when the last copy of a picture goes and handed
// to the next picture decoded. A sheet's photos are megabytes, and memory fresh from the system is
// faulted in page by page: opening one sheet after another paid that for every photo, where the
// photos of the sheet before had just let the same amount go. A few blocks are kept, never more.
namespace MemoireImages {

// A picture of this size and format whose pixels are those the memory last held (or anything):
// for a decoder that writes every pixel. Null for a size or format that holds no picture; memory
// the system refuses throws std::bad_alloc, as Qt's containers do.
QImage prendre(QSize taille, QImage::Format format);

// Gives the blocks kept back to the system: the fuzz targets do after each input, so that what an
// input leaves behind is a leak their leak checker sees.
void vider();

} // namespace MemoireImages
