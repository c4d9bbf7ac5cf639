#pragma once

#include <QByteArray>
#include <QImage>

// The picture of these bytes as its format's library alone reads it, with its defaults, from
// memory: a JPEG by the JPEG library, in grey or in red, green and blue; a PNG by the PNG library,
// every kind expanded to red, green, blue and alpha of 16 bits, read to its end chunk; any other
// format by the image library's reader, not turned. A null picture where the library refuses the
// bytes.
QImage lueParSaBibliotheque(const QByteArray &octets);

// The picture as it shows where its Exif orientation (1 to 8; 0 where it has none) says how its
// rows stand, each pixel put where the orientation's meaning puts it: 2 mirrors it left to right,
// 3 turns it half a turn, 4 mirrors it top to bottom, 5 swaps its rows and columns, 6 turns it a
// quarter clockwise, 7 swaps them across the other diagonal, 8 turns it a quarter anticlockwise.
QImage montreeSelonExif(const QImage &image, int orientation);
