#pragma once

#include <QImage>

class OctetsImage;

// The rows of a PNG of one bit a pixel, not interlaced (a scanned page, grey or of a palette of
// two), read without the PNG library once it has read the chunks before the image data: the image
// data chunks walked and checked by their CRC, inflated in one call by libdeflate straight into
// the picture's memory, and the rows unfiltered there. Taken only where the PNG library would take
// them whole, as it takes them: every image data chunk it reads sound and no longer than it allows,
// one stream that gives exactly the rows and ends with the last of those chunks, each row's filter
// one it knows. Anything else (a chunk cut short, a CRC or a stream's checksum that does not hold,
// data past the rows or short of them, another chunk among the image data, a filter it refuses) is
// left to the PNG library, which judges it as it judges every PNG.
namespace LecturePngBits {

// What the PNG library read before the image data, which the rows are read from.
struct Debut
{
    qint64 position = 0;   // where the first image data chunk's data begin
    qint64 longueur = 0;   // their length
    qint64 donneesMax = 0; // the most bytes the image data may take, all chunks together
    qint64 chunkMax = 0;   // the longest image data chunk the PNG library takes
    bool inverser = false; // grey: the picture's table is white first, the file's black first
};

// Fills every row of `image` (Format_Mono, of the PNG's size) from the image data: true when they
// were read so, false when the picture is the PNG library's to read (its rows may then hold
// anything, which the library overwrites). Memory refused throws std::bad_alloc.
bool lire(OctetsImage &octets, const Debut &debut, QImage &image);

} // namespace LecturePngBits
