#pragma once

#include <QImage>
#include <QString>

// The first pixel where the picture read is not the one expected, told; empty where each one is:
// the same alpha, and the same colour wherever it shows, not premultiplied, whatever their formats,
// at the depth of the deeper of the two (8 bits a channel, or 16).
QString premierPixelFaux(const QImage &lue, const QImage &attendue);
