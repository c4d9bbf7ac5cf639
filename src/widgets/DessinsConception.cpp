/*
 * Draws the design's built-in pictures (emblem, PDF page, magnifier, cross) into a transparent
 * image of any requested size. dessinConception makes the image and calls the drawing for the
 * requested picture. Each drawing measures everything in u, a tenth of the image's shorter side,
 * from the image's centre, so it scales with the size and stays centred.
 */
#include "DessinsConception.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

void embleme(QPainter &p, const QRectF &r)
{
    // For a 40 by 30 image, u is 3, so the plate below is 27 pixels wide and 4.8 high.
    const double u = std::min(r.width(), r.height()) / 10.0;
    const QPointF c = r.center();
    // The plate and the bead.
    p.setPen(QPen(QColor(60, 60, 60), u * 0.4));
    p.setBrush(QColor(170, 170, 180));
    p.drawRect(QRectF(c.x() - 4.5 * u, c.y() + 2.5 * u, 9 * u, 1.6 * u));
    p.setBrush(QColor(120, 120, 130));
    // Angles are in sixteenths of a degree: 0 to 180*16 draws the upper half of the ellipse, a
    // dome over the plate.
    p.drawChord(QRectF(c.x() - 3 * u, c.y() + 1.6 * u, 6 * u, 1.8 * u), 0, 180 * 16);
    // The torch, slanted over the bead.
    QPainterPath torche;
    torche.moveTo(c.x() + 0.2 * u, c.y() + 0.6 * u);
    torche.lineTo(c.x() + 3.6 * u, c.y() - 3.8 * u);
    torche.lineTo(c.x() + 4.6 * u, c.y() - 3.0 * u);
    torche.lineTo(c.x() + 1.2 * u, c.y() + 1.2 * u);
    torche.closeSubpath();
    p.setBrush(QColor(30, 70, 150));
    p.drawPath(torche);
    // The arc.
    p.setPen(QPen(QColor(255, 170, 0), u * 0.5));
    const QPointF arc(c.x() + 0.1 * u, c.y() + 1.5 * u);
    // Six strokes at angles from pi (k = 0) to 2*pi (k = 5) in steps of pi/5. The sine is negative
    // in between, so the sparks fan upward on screen, 1.6u wide and 1.2u high.
    for (int k = 0; k < 6; ++k) {
        const double a = k * 3.14159 / 5 + 3.14159;
        p.drawLine(arc, arc + QPointF(std::cos(a) * 1.6 * u, std::sin(a) * 1.2 * u));
    }
}

void documentPdf(QPainter &p, const QRectF &r)
{
    const double u = std::min(r.width(), r.height()) / 10.0;
    const QRectF page(r.center().x() - 3.2 * u, r.center().y() - 4.4 * u, 6.4 * u, 8.8 * u);
    p.setPen(QPen(QColor(90, 90, 90), u * 0.3));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setBrush(QColor(200, 20, 20));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(page.left(), page.top() + 5 * u, page.width(), 2.4 * u));
    QFont f;
    f.setBold(true);
    // The pixel size never falls below 6, so small icons still get a readable label.
    f.setPixelSize(std::max(6, int(2 * u)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(page.left(), page.top() + 5 * u, page.width(), 2.4 * u), Qt::AlignCenter, QStringLiteral("PDF"));
}

void loupe(QPainter &p, const QRectF &r)
{
    const double u = std::min(r.width(), r.height()) / 10.0;
    p.setPen(QPen(QColor(40, 40, 40), u * 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(200, 230, 255));
    // The lens centre is moved up and left by u, leaving room for the handle that runs 4.6u toward
    // the bottom right.
    const QPointF c = r.center() - QPointF(u, u);
    p.drawEllipse(c, 2.8 * u, 2.8 * u);
    p.drawLine(c + QPointF(2 * u, 2 * u), c + QPointF(4.6 * u, 4.6 * u));
}

void suppression(QPainter &p, const QRectF &r)
{
    const double u = std::min(r.width(), r.height()) / 10.0;
    p.setPen(QPen(QColor(200, 20, 20), u * 1.4, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = r.center();
    p.drawLine(c + QPointF(-3 * u, -3 * u), c + QPointF(3 * u, 3 * u));
    p.drawLine(c + QPointF(3 * u, -3 * u), c + QPointF(-3 * u, 3 * u));
}

} // namespace

QImage dessinConception(DessinConception dessin, QSize taille)
{
    // Filling with transparent first leaves every pixel a drawing does not touch see-through. An
    // unlisted picture value returns a fully transparent image.
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, taille.width(), taille.height());
    switch (dessin) {
    case DessinConception::Embleme:
        embleme(p, r);
        break;
    case DessinConception::DocumentPdf:
        documentPdf(p, r);
        break;
    case DessinConception::Loupe:
        loupe(p, r);
        break;
    case DessinConception::Suppression:
        suppression(p, r);
        break;
    }
    return image;
}
