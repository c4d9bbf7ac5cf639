/*
 * Draws the pieces every sketch is built from, in sketch units under the painter's current
 * transform. The one shared state is the base pen width that definirEpaisseur stores and that
 * plume scales by its factor at each call, so it is set before a picture is drawn. placer then
 * fits a finished QPicture into a frame.
 */
#include "Croquis.h"

#include <QPainterPath>
#include <QtMath>

namespace Croquis {

namespace {

double g_epaisseur = 1.5;

QPointF direction(double degres, double longueur)
{
    const double r = qDegreesToRadians(degres);
    return QPointF(std::cos(r) * longueur, std::sin(r) * longueur);
}

} // namespace

void definirEpaisseur(double pixels)
{
    g_epaisseur = pixels;
}

QPen plume(const QColor &couleur, double facteur, Qt::PenStyle style)
{
    QPen pen(couleur, g_epaisseur * facteur, style, Qt::RoundCap, Qt::RoundJoin);
    // A cosmetic pen keeps its width in pixels however far placer scales the drawing.
    pen.setCosmetic(true);
    return pen;
}

void plaque(QPainter &p, const QPolygonF &contour)
{
    p.setPen(plume(Trait));
    p.setBrush(Metal);
    p.drawPolygon(contour);
}

void plaque(QPainter &p, const QRectF &rect)
{
    plaque(p, QPolygonF(rect));
}

void sectionTube(QPainter &p, QPointF centre, double rayon, double epaisseur)
{
    QPainterPath anneau;
    // The two circles in one path, under the path's default odd-even fill, leave the inner disc
    // unfilled.
    anneau.addEllipse(centre, rayon, rayon);
    anneau.addEllipse(centre, rayon - epaisseur, rayon - epaisseur);
    p.setPen(plume(Trait));
    p.setBrush(Metal);
    p.drawPath(anneau);
    p.setPen(plume(Trait, 0.5, Qt::DashDotLine));
    p.drawLine(centre - QPointF(rayon * 0.4, 0), centre + QPointF(rayon * 0.4, 0));
    p.drawLine(centre - QPointF(0, rayon * 0.4), centre + QPointF(0, rayon * 0.4));
}

void cordon(QPainter &p, const QPolygonF &forme)
{
    p.setPen(plume(Soudure.darker(140)));
    p.setBrush(Soudure);
    p.drawPolygon(forme);
}

void torche(QPainter &p, QPointF pointe, double direction_, double longueur)
{
    // Along the torch's axis: the wire, the contact tip, the gas nozzle, then the body.
    const auto point = [&](double le_long, double de_cote) {
        // A point le_long along the torch from the tip and de_cote across it: direction 0 and
        // point(24, 7) give pointe + (24, 7).
        return pointe + direction(direction_, le_long) + direction(direction_ + 90, de_cote);
    };
    p.setPen(plume(Trait, 0.8));
    p.drawLine(pointe, point(9, 0));
    const QPolygonF buse = {point(9, -4), point(9, 4), point(24, 7), point(24, -7)};
    const QPolygonF corps = {point(24, -5), point(24, 5), point(longueur, 5), point(longueur, -5)};
    p.setPen(plume(Torche.darker(150)));
    p.setBrush(Torche.lighter(150));
    p.drawPolygon(corps);
    p.setBrush(Torche);
    p.drawPolygon(buse);
    // The arc at the wire's end.
    p.setPen(plume(QColor(0xf0, 0xa0, 0x00), 1.2));
    // Three strokes of length 4 fan out at 150° to 210° from the torch direction, on the side away
    // from the body.
    for (int rayon = 0; rayon < 3; ++rayon)
        p.drawLine(pointe, pointe + direction(direction_ + 150 + 30 * rayon, 4));
}

void fleche(QPainter &p, QPointF de, QPointF a, const QColor &couleur)
{
    p.setPen(plume(couleur, 1.2));
    p.drawLine(de, a);
    const QLineF ligne(a, de);
    // QLineF counts angles anticlockwise with y up, so the negation points from the tip back along
    // the shaft. The head is 8 long, and shorter on arrows under 20.
    const double angle = -ligne.angle();
    const double taille = std::min(8.0, ligne.length() * 0.4);
    p.setBrush(couleur);
    p.drawPolygon(QPolygonF{a, a + direction(angle - 25, taille), a + direction(angle + 25, taille)});
}

void arcAngle(QPainter &p, QPointF centre, double rayon, double de, double a, const QString &etiquette)
{
    const QRectF cercle(centre - QPointF(rayon, rayon), QSizeF(2 * rayon, 2 * rayon));
    p.setPen(plume(Cote, 1.0));
    p.setBrush(Qt::NoBrush);
    // Qt counts angles anticlockwise in sixteenths; screen degrees run clockwise.
    p.drawArc(cercle, int(-de * 16), int(-(a - de) * 16));
    if (etiquette.isEmpty())
        return;
    // The label stays upright however the sketch is turned.
    const QPointF ou = p.transform().map(centre + direction((de + a) / 2, rayon + 11));
    p.save();
    p.resetTransform();
    texte(p, QRectF(ou - QPointF(20, 8), QSizeF(40, 16)), Qt::AlignCenter, etiquette, 13, Cote, true);
    p.restore();
}

void texte(QPainter &p, const QRectF &cadre, int alignement, const QString &contenu, double hauteur,
           const QColor &couleur, bool gras)
{
    QFont police(QStringLiteral("DejaVu Sans"));
    // The size is rounded and kept at least 1, so a height of 0.4 still gives 1 pixel.
    police.setPixelSize(std::max(1, int(std::lround(hauteur))));
    police.setBold(gras);
    p.setFont(police);
    p.setPen(couleur);
    p.drawText(cadre, alignement, contenu);
}

void placer(QPainter &p, const QPicture &dessin, const QRectF &cadre)
{
    const QRectF etendue = dessin.boundingRect();
    if (etendue.isEmpty())
        return;
    // The smaller ratio keeps the proportions, and the extent is then centred on the frame: an
    // extent 200 by 100 in a 100 by 100 frame scales by 0.5. An empty extent draws nothing.
    const double echelle = std::min(cadre.width() / etendue.width(), cadre.height() / etendue.height());
    p.save();
    p.translate(cadre.center());
    p.scale(echelle, echelle);
    p.translate(-etendue.center());
    p.drawPicture(0, 0, dessin);
    p.restore();
}

} // namespace Croquis
