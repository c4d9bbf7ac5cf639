/*
 * Draws every picture of the settings window with QPainter into a new RGB32 image of fixed size
 * and returns it by value, so no picture file is read and the calls share no state. Only the sheet
 * preview takes an argument: the sheet colour, which CouleurFiche turns into a QColor.
 */
#include "ImagesOptions.h"

#include "sheetmodel/CouleurFiche.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

QImage ImagesOptions::apercuFiche(long couleur)
{
    QImage image(123, 179, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QColor bande = CouleurFiche::couleur(couleur);
    p.setPen(QColor(90, 90, 90));
    // Shrinking the rectangle by one pixel keeps the outline inside the image: drawRect on the
    // full 123 x 179 rectangle would cover 124 x 180 pixels.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    // Title band, then the sheet's blocks: a coloured heading over grey lines of values.
    p.fillRect(QRect(6, 6, 111, 14), bande);
    p.drawRect(QRect(6, 6, 111, 14));
    const int hauts[] = {26, 64, 110};
    const int hauteurs[] = {32, 40, 60};
    for (int i = 0; i < 3; ++i) {
        const QRect bloc(6, hauts[i], 111, hauteurs[i]);
        p.fillRect(QRect(bloc.left(), bloc.top(), bloc.width(), 7), bande);
        p.drawRect(bloc);
        p.setPen(QColor(180, 180, 180));
        // The grey lines start 12 pixels under a block's top, one every 6 pixels, and stop 2
        // pixels above its bottom, so the first block (rows 26 to 57) gets lines at 38, 44 and 50.
        // A line's length is 40 plus (y × 37) mod 50, which stays between 40 and 89 with no
        // randomness. At y = 38 it is 46, and even the longest line ends at x = 99, inside the
        // block.
        for (int y = bloc.top() + 12; y < bloc.bottom() - 2; y += 6)
            p.drawLine(bloc.left() + 4, y, bloc.left() + 4 + (y * 37 % 50) + 40, y);
        // Restores the outline pen, which the next block's drawRect uses.
        p.setPen(QColor(90, 90, 90));
    }
    return image;
}

QImage ImagesOptions::emblemeCordon()
{
    QImage image(29, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 0, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The circle is centred on (14.5, 15), and so is the triangle's width; the triangle's apex
    // points down to y = 23.
    p.drawEllipse(QRectF(2.5, 3, 24, 24));
    QPainterPath triangle;
    triangle.moveTo(7.5, 10);
    triangle.lineTo(21.5, 10);
    triangle.lineTo(14.5, 23);
    triangle.closeSubpath();
    p.setBrush(QColor(200, 0, 0));
    p.drawPath(triangle);
    return image;
}

QImage ImagesOptions::soudeur()
{
    QImage image(255, 382, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 0, 382);
    fond.setColorAt(0, QColor(28, 34, 44));
    fond.setColorAt(1, QColor(8, 10, 14));
    p.fillRect(image.rect(), fond);

    // The plate and its bead.
    p.fillRect(QRect(0, 300, 255, 82), QColor(70, 74, 80));
    p.fillRect(QRect(0, 300, 255, 4), QColor(120, 126, 134));
    p.setPen(QPen(QColor(150, 120, 90), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(20, 302, 120, 302);

    // The glow of the arc.
    const QPointF arc(128, 298);
    QRadialGradient lueur(arc, 120);
    lueur.setColorAt(0, QColor(255, 255, 255, 255));
    lueur.setColorAt(0.08, QColor(170, 220, 255, 230));
    lueur.setColorAt(0.35, QColor(60, 120, 255, 90));
    lueur.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(lueur);
    p.drawEllipse(arc, 120, 120);

    // Sparks.
    p.setPen(QPen(QColor(255, 200, 90), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {
        // The 14 sparks fan out between 1.05π and 1.95π, angles that point upward because y grows
        // downward. Each spark starts 10 pixels from the arc and is 30 + (i × 23) mod 40 long: 30,
        // 53 and 36 for i = 0, 1 and 2.
        const double angle = std::numbers::pi * (1.05 + 0.9 * i / 13.0);
        const double longueur = 30 + (i * 23 % 40);
        p.drawLine(arc + QPointF(std::cos(angle) * 10, std::sin(angle) * 10),
                   arc + QPointF(std::cos(angle) * longueur, std::sin(angle) * longueur));
    }

    // The torch: neck, nozzle and hose, coming down from the upper right.
    p.setPen(QPen(QColor(40, 40, 44), 18, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(240, 60), QPointF(170, 210));
    p.setPen(QPen(QColor(175, 150, 70), 14, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(170, 210), QPointF(140, 275));
    p.setPen(QPen(QColor(20, 20, 22), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(240, 60), QPointF(255, 0));
    return image;
}

QImage ImagesOptions::drapeauFrancais()
{
    QImage image(14, 14, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(0, 2, 5, 10), QColor(0, 35, 149));
    p.fillRect(QRect(9, 2, 5, 10), QColor(237, 41, 57));
    p.setPen(QColor(120, 120, 120));
    // The 13 x 9 outline covers the whole 14 x 10 flag, because drawRect adds one pixel in each
    // direction.
    p.drawRect(QRect(0, 2, 13, 9));
    return image;
}

QImage ImagesOptions::drapeauBritannique()
{
    QImage image(14, 14, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QRect drapeau(0, 2, 14, 10);
    p.fillRect(drapeau, QColor(1, 33, 105));
    // Clipping keeps the 2.5-pixel diagonals off the white rows above and below the flag.
    // bottomRight() is the last pixel inside, (13, 11), so adding (1, 1) reaches the outer corner
    // (14, 12).
    p.setClipRect(drapeau);
    // The diagonal crosses, then the white cross under the red one.
    p.setPen(QPen(Qt::white, 2.5));
    p.drawLine(drapeau.topLeft(), drapeau.bottomRight() + QPoint(1, 1));
    p.drawLine(drapeau.bottomLeft() + QPoint(0, 1), drapeau.topRight() + QPoint(1, 0));
    p.setPen(QPen(QColor(200, 16, 46), 1));
    p.drawLine(drapeau.topLeft(), drapeau.bottomRight() + QPoint(1, 1));
    p.drawLine(drapeau.bottomLeft() + QPoint(0, 1), drapeau.topRight() + QPoint(1, 0));
    p.fillRect(QRect(5, 2, 4, 10), Qt::white);
    p.fillRect(QRect(0, 5, 14, 4), Qt::white);
    p.fillRect(QRect(6, 2, 2, 10), QColor(200, 16, 46));
    p.fillRect(QRect(0, 6, 14, 2), QColor(200, 16, 46));
    return image;
}
