#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// A picture whose every pixel differs from its neighbours, as in a photo.
QImage degrade(QSize taille);

// The bytes of a picture file in a format Qt writes ("bmp", "png", "jpeg", "ico"...).
QByteArray imageEncodee(const QImage &image, const char *format);

// A JPEG of the picture with this Exif segment's data (TiffExif::segment), standing first, or
// after an XMP segment as some editors write them.
QByteArray jpegAvecExif(const QImage &image, const QByteArray &exif, bool apresXmp = false);

// A JPEG of the picture whose Exif segment (big-endian) notes this orientation in its first
// directory.
QByteArray jpegOriente(const QImage &image, int orientation, bool apresXmp = false);

// A progressive JPEG of the picture, its scans written one after the other as Qt's writer makes
// them.
QByteArray jpegProgressif(const QImage &image);

// A progressive JPEG without its last scan, closed by its end marker where that scan began: its
// coefficients short of their last bits.
QByteArray sansDernierScan(const QByteArray &jpeg);

// Appends to a JPEG a segment of this marker around these bytes, their length before them.
void ajouterSegmentJpeg(QByteArray &jpeg, int marqueur, const QByteArray &contenu);

// A PNG's chunk of this type around these bytes: their length before them, their checksum after.
QByteArray morceauPng(const char *type, const QByteArray &donnees);

// A GIF of the picture (Qt reads GIF but does not write it), coded as GIF writers code it: its
// colours in a table of 256 (Qt's nearest indexed picture), its pixels in LZW codes growing from 9
// to 12 bits, a clear code whenever the table is full. `entrelacee`: its rows in the four passes
// of an interlaced GIF; `images`: that many frames of the picture, one after the other.
QByteArray imageGif(const QImage &image, bool entrelacee = false, int images = 1);

// A GIF of these indices (a byte a pixel, row after row from the top) under a global table of
// these colours, filled with black to a power of two; the same codes and frames as imageGif. An
// index past the table stands as it is, as in a damaged GIF.
QByteArray gifIndices(QSize taille, const QList<QRgb> &couleurs, const QByteArray &indices, bool entrelacee = false,
                      int images = 1);

// A PNG of a palette of these colours and of these indices (8 bits each, row after row from the
// top), which may name colours past the palette, as a damaged PNG's do.
QByteArray pngIndices(QSize taille, const QList<QRgb> &couleurs, const QByteArray &indices);

// Rows of a PNG of `pas` bytes each (a filter's byte, then the row's bytes as they stand) filtered
// by each filter in turn, None to Paeth (0 to 4), the first row by `premier`, the rows above each
// included.
QByteArray lignesFiltrees(const QByteArray &bruts, qsizetype pas, int premier = 0);

// A PNG of one bit a pixel of this size, grey (`couleur` 0) or of a palette of two colours (3),
// whose rows' bytes (each 0 to 4 or 255, in an order that changes from row to row) meet every case
// of the filters' predictors, each of Paeth's ties included (among them the byte before 0, the one
// above 3, the one above before 1: above and above before equally near, above taken), filtered as
// lignesFiltrees does from `premier` and packed at zlib's `niveau` (0: stored, each byte of the
// rows as it stands in the file).
QByteArray pngBitsFiltres(QSize taille, int couleur, int niveau, int premier = 0);

// An icon holding the picture as a PNG, as icons of 256 pixels and more hold theirs.
QByteArray icoDePng(const QImage &image);

// An icon, or a cursor, holding the picture of this bitmap file (its headers, colour table and
// pixels as they stand), every pixel shown by its mask.
QByteArray icoDeBmp(const QByteArray &bmp, bool curseur = false);

// An OS/2 bitmap (its header of 12 bytes, its colour table of three bytes a colour) of `bits` a
// pixel (1, 8 or 24), of the picture's colours.
QByteArray bmpOs2(const QImage &image, int bits);

// A grey baseline JPEG of any size that costs the test little: one component, every block of
// 8 by 8 pixels mid grey, coded in two bits by Huffman tables of one code each. A photo's size
// (48 mega-pixels in 188 kB) that decodes as fast as the decoder can skip through it.
QByteArray jpegGris(QSize taille);

// A PNG of any size all black, transparent where it has alpha, whose rows are packed as they are
// made, so that a picture of a hundred megabytes costs the test little: `bits` a channel (1, 8 or
// 16), `couleur` PNG's colour type (0: grey; 2: red, green and blue; 6: with alpha).
QByteArray pngNoir(QSize taille, int bits, int couleur);

// A plain 24-bit bitmap of one colour, its rows made here: a photo's size costs the test its bytes
// only.
QByteArray bmpUni(QSize taille, QRgb couleur);

// A photo of one colour, made by the makers above: for tables of cases, which hold the format and
// make each photo's bytes in their turn (a photo's bitmap is a hundred megabytes).
// Png1: a page scanned in one bit a pixel.
enum class FormatPhoto { Jpeg, Bmp, Png, Png16, Png1 };
QByteArray photoUnie(FormatPhoto format, QSize taille);
// Its colour, as it decodes.
QRgb couleurPhotoUnie(FormatPhoto format);
