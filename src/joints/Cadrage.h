#pragma once

#include "widgets/Twips.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// The arithmetic of fitting pictures into their boxes. Places and sizes are in twips, 15 to a
// pixel at 96 dots per inch, as the windows are designed.
namespace Cadrage {

inline constexpr double TwipsParPixel = Twips::ParPixel;

// The work canvas on which photos are reduced before the sheet keeps them (4:3).
inline constexpr double LargeurToile = 10900;
inline constexpr double HauteurToile = 8175;
// A picture higher than wide is reduced only when it is wider than this.
inline constexpr double LargeurMaxPortrait = 10095;

// The box on the printed page into which the header logo is fitted, in points.
inline constexpr int LargeurLogoPage = 109;
inline constexpr int HauteurLogoPage = 70;

QSizeF enTwips(QSize pixels);

// A picture of the given proportions fitted into a box, touching two opposite sides with its
// proportions kept; with it the size of the header logo on the printed page, which follows the
// same steps inside 109 by 70 points. An empty picture is the box's width by 0 high and a logo
// of 109 by 0.
struct Ajustement
{
    QSizeF taille;
    QSize logo;
};
Ajustement ajuster(QSizeF boite, QSize image);

// Where a fitted picture goes in its box: centred, or at the top-left corner (the header logo).
QPointF centre(QSizeF boite, QSizeF taille);

// How a photo of the given size in twips lies on the work canvas: large photos are reduced onto
// the 10900 by 8175 canvas with white bands (or onto a canvas 8175 high for a wide portrait);
// smaller ones keep their own size.
struct Toile
{
    QSizeF taille;
    QRectF dessin;
};
Toile toile(QSizeF photo);

// The photo as the sheet keeps it: drawn on the white canvas of the size above, in pixels. Memory
// refused for the canvas throws std::bad_alloc.
QImage photoSurToile(const QImage &photo);
// The same for a photo decoded smaller than its file's size `taille`, which places it: the
// canvas is the one of the file's picture.
QImage photoSurToile(const QImage &photo, QSize taille);

// The size in pixels a photo of the given size is drawn at on the canvas, rounded up: the most of
// it the sheet keeps.
QSize tailleSurToile(QSize photo);

// The zoom window: its photo box at a zoom percentage, in twips inside the window.
QRectF dispositionZoom(int pourcent);

} // namespace Cadrage
