#pragma once

#include <QImage>

#include <algorithm>

// Whether each pixel of a palette picture names a colour of its table: the painter reads the table
// at each pixel's index, past its end where a damaged file's index is beyond it. Any other picture
// does.
inline bool indicesDansLaTable(const QImage &image)
{
    if (image.pixelFormat().colorModel() != QPixelFormat::Indexed)
        return true;
    // A byte a pixel, read from the rows themselves: asked of the picture pixel by pixel, the check
    // took longer than the reading it checks.
    if (image.format() == QImage::Format_Indexed8) {
        const int couleurs = image.colorCount();
        for (int y = 0; y < image.height(); ++y) {
            const uchar *ligne = image.constScanLine(y);
            if (std::any_of(ligne, ligne + image.width(), [couleurs](uchar i) { return i >= couleurs; }))
                return false;
        }
        return true;
    }
    // A bit a pixel: a table of two colours holds every index.
    if (image.colorCount() >= 2)
        return true;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelIndex(x, y) >= image.colorCount())
                return false;
        }
    }
    return true;
}
