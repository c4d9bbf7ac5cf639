#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The bytes of a picture file in a format Qt writes ("bmp", "png", "jpeg", "ico"...).
QByteArray imageEncodee(const QImage &image, const char *format);

// A grey baseline JPEG of any size that costs the test little: one component, every block of
// 8 by 8 pixels mid grey, coded in two bits by Huffman tables of one code each. A photo's size
// (48 mega-pixels in 188 kB) that decodes as fast as the decoder can skip through it.
QByteArray jpegGris(QSize taille);
