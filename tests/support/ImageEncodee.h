#pragma once

#include <QByteArray>
#include <QImage>

// The bytes of a picture file in a format Qt writes ("bmp", "png", "jpeg", "ico"...).
QByteArray imageEncodee(const QImage &image, const char *format);
