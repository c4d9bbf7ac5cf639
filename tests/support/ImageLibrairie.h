#pragma once

#include <QByteArray>
#include <QImage>

// Pictures written by the format libraries themselves, in the forms Qt's writers do not make.

// A baseline JPEG of the picture (in red, green and blue) with a restart marker after every row of
// blocks, as cameras write them.
QByteArray jpegAvecRedemarrages(const QImage &image);

// An interlaced PNG of the picture, in red, green and blue of 8 bits.
QByteArray pngEntrelace(const QImage &image);
