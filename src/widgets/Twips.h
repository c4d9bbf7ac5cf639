#pragma once

#include <QRect>
#include <QRectF>

#include <cmath>

// The windows' designs give places and sizes in twips, 15 to a pixel at 96 dots per inch. Pure
// arithmetic, so the design tables of the core use it too.
namespace Twips {

inline constexpr int ParPixel = 15;

// A length of a fixed window's design, cut down to whole pixels.
constexpr int enPixels(int twips)
{
    return twips / ParPixel;
}

// A length of the main window's design and of its layout, to the nearest pixel.
inline int enPixelsArrondis(double twips)
{
    return int(std::lround(twips / ParPixel));
}

// A place of the zoom's picture, which moves by fractions of a twip, to the nearest pixel.
inline QRect enPixelsArrondis(const QRectF &twips)
{
    return QRectF(twips.topLeft() / ParPixel, twips.size() / ParPixel).toRect();
}

constexpr int enTwips(int pixels)
{
    return pixels * ParPixel;
}

} // namespace Twips

// A place of a fixed window's design, cut down to whole pixels.
inline QRect enPixels(int gauche, int haut, int largeur, int hauteur)
{
    return {Twips::enPixels(gauche), Twips::enPixels(haut), Twips::enPixels(largeur), Twips::enPixels(hauteur)};
}
