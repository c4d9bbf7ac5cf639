#pragma once

#include <QByteArray>
#include <QImage>

// A picture of the page as the bytes of a JPEG file at full quality (100), made in memory, its
// transparent parts on white; empty for a null picture or one the encoder refuses. Memory refused
// throws std::bad_alloc, the encoder's included.
QByteArray jpegPage(const QImage &image);
