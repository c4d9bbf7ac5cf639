#pragma once

#include <QImage>

// Whether each pixel of a palette picture names a colour of its table: the painter reads the table
// at each pixel's index, past its end where a damaged file's index is beyond it. Any other picture
// does.
inline bool indicesDansLaTable(const QImage &image)
{
    if (image.pixelFormat().colorModel() != QPixelFormat::Indexed)
        return true;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelIndex(x, y) >= image.colorCount())
                return false;
        }
    }
    return true;
}
