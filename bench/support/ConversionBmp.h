#pragma once

#include <QByteArrayView>
#include <QImage>

// The least conversion of a plain bitmap, the kind a sheet file holds (24 bits a pixel,
// uncompressed, rows from the bottom up right after its 54 bytes of headers), into the picture
// the program shows: Format_RGB32, with the bitmap's resolution. The floors' own loop over the
// rows, never the program's decoder nor the image library's reader, whose cost or saving would
// otherwise not show.
namespace ConversionBmp {

// Whether the bytes are such a bitmap, all its rows there.
bool bmpSimple(QByteArrayView octets);

// The picture of such a bitmap, in the memory of `image` where that is already a picture of its
// size and format that nothing else shares (the floor keeps its pictures from turn to turn, as the
// program keeps the memory of pictures let go); false, `image` untouched, for any other bytes.
bool convertir(QByteArrayView octets, QImage &image);

} // namespace ConversionBmp
