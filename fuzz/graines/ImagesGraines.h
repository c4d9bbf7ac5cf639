#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>

// The picture files of the seeds, by file name: what a sheet's members hold (bitmaps as the
// program writes them, one of a photo's size, PNG, JPEG, GIF, an icon) and what a user brings in
// from a phone (a photo above twice the work canvas, turned by its Exif orientation), a scanner
// (grey, CMYK and 16-bit pictures, palettes) or a screenshot (palette and interlaced PNG, RLE and
// 32-bit bitmaps).
namespace ImagesGraines {

// A plain picture of one colour.
QImage photo(QSize taille, QImage::Format format = QImage::Format_RGB32);

// The bytes Qt's writer of that format makes of the picture; empty when it cannot.
QByteArray encoder(const QImage &image, const char *format, bool progressive = false);

// The JPEG with an Exif segment, right after the start of the file, asking to be turned a
// quarter clockwise.
QByteArray tournee(QByteArray jpeg);

// Every picture kind, each checked to decode at the size it was made: a seed the decoder refuses
// would only test the refusal. Empty when one is not.
QMap<QString, QByteArray> toutes();

// The picture files a user brings in that are larger than any member of a sheet: above twice the
// work canvas, PNG of each depth, a scanned page of one bit a pixel, plain and RLE bitmaps and a
// phone's photo of real content (its DCT not flat), each checked to be read reduced as a photo
// is; and headers announcing more than the caps (the pixels a picture may announce, the memory of
// a decoder that fills the whole picture), checksums valid, each checked to be refused as too
// large. Empty when one is not.
QMap<QString, QByteArray> grandes();

} // namespace ImagesGraines
