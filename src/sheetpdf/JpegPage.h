#pragma once

#include <QByteArray>
#include <QImage>

// A picture of the page as the bytes of a JPEG file at full quality (100), made in memory, its
// transparent parts on white; empty for a null picture or one the encoder refuses.
QByteArray jpegPage(const QImage &image);
