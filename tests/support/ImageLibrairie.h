#pragma once

#include <QByteArray>
#include <QImage>

// Pictures written by the format libraries themselves, in the forms Qt's writers do not make.

// A sequential JPEG of the picture (in red, green and blue) in a coding Qt's writer does not make:
// a restart marker after every row of blocks, as cameras write them, or its blocks coded
// arithmetically.
enum class CodageJpeg { Redemarrages, Arithmetique };
QByteArray jpegLibrairie(const QImage &image, CodageJpeg codage);

// An interlaced PNG of the picture, in red, green and blue of 8 bits.
QByteArray pngEntrelace(const QImage &image);

// A PNG of any kind the format allows, written by the PNG library from samples of its own: its
// colour type (0 grey, 2 red, green and blue, 3 a palette, 4 grey with alpha, 6 colour with
// alpha), its bits a sample, a transparency chunk where `transparence` (a colour key for grey and
// colour, an alpha for half the palette's entries), interlaced or not. Where a key is, it stands
// in a fifth of the pixels.
struct PngDeSorte
{
    QByteArray octets;
    // The pixels it holds, not premultiplied, 16 bits a channel, as they are meant: each sample
    // scaled from its depth, the key's pixels transparent.
    QImage pixels;
};
PngDeSorte pngDeSorte(int couleur, int profondeur, bool transparence, bool entrelacee);
