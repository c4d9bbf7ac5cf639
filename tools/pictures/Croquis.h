#pragma once

#include <QColor>
#include <QPainter>
#include <QPicture>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// The few shapes every sketch is made of. Shapes are drawn in the sketch's own units (a joint is
// about 100 wide) and the finished drawing is then fitted into the picture, so the same shapes
// serve every picture size. Lines are cosmetic: their width is in pixels of the picture.
namespace Croquis {

inline const QColor Trait(0x20, 0x20, 0x20);
inline const QColor Metal(0xe4, 0xe8, 0xee);
inline const QColor Soudure(0xc0, 0x3a, 0x1c);
inline const QColor Torche(0x2c, 0x5a, 0xa0);
inline const QColor Cote(0x1a, 0x7a, 0x3a);

// The pen of the outlines, in pixels.
void definirEpaisseur(double pixels);
QPen plume(const QColor &couleur, double facteur = 1.0, Qt::PenStyle style = Qt::SolidLine);

// A plate seen in section: a light polygon with a dark outline.
void plaque(QPainter &p, const QPolygonF &contour);
void plaque(QPainter &p, const QRectF &rect);

// A tube seen across its axis (a ring), or a tube wall seen along it (a strip).
void sectionTube(QPainter &p, QPointF centre, double rayon, double epaisseur);

// The weld bead: a filled dark red shape.
void cordon(QPainter &p, const QPolygonF &forme);

// A welding torch whose wire ends at the tip and whose body goes off in the given direction
// (degrees on screen, 0 to the right, 90 downwards).
void torche(QPainter &p, QPointF pointe, double direction, double longueur = 62);

// An arrow from one point to another.
void fleche(QPainter &p, QPointF de, QPointF a, const QColor &couleur = Trait);

// An angle mark between two directions (degrees on screen) around a point, with its label.
void arcAngle(QPainter &p, QPointF centre, double rayon, double de, double a, const QString &etiquette);

// Text of the given pixel height, drawn in the picture's own coordinates.
void texte(QPainter &p, const QRectF &cadre, int alignement, const QString &contenu, double hauteur,
           const QColor &couleur = Trait, bool gras = false);

// Replays a drawing made in sketch units, scaled and centred into a frame of the picture.
void placer(QPainter &p, const QPicture &dessin, const QRectF &cadre);

} // namespace Croquis
