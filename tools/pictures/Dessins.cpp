/*
 * Renders each picture the program needs into a white image of the requested size: dessiner sets
 * the pen width from that size and hands off to one drawer per subject. Joint and position
 * pictures go through jointEnPosition, which picks a turned section, a front view for PF and PG,
 * or a tilted tube for H- and J-. Each is recorded as a QPicture in sketch units and fitted by
 * placer into frames laid out as fractions of the image height.
 */
#include "Dessins.h"

#include "Croquis.h"
#include "Sections.h"

#include "joints/Orientation.h"
#include "joints/TypesJoint.h"

#include <QHash>
#include <QPainterPath>

using namespace Croquis;
using ImagesProgramme::Image;
using ImagesProgramme::Sujet;

namespace {

const QColor Orientation(0xa0, 0x10, 0x10);

bool vertical(const QString &cle)
{
    // PF and PG get a front view, unless the working angle is asked for.
    return cle == QLatin1String("PF") || cle == QLatin1String("PG");
}

bool incline45(const QString &cle)
{
    // H- and J- are drawn by tube45 whatever the joint type.
    return cle == QLatin1String("H-") || cle == QLatin1String("J-");
}

bool montante(const QString &cle)
{
    // Only PF and H- weld upwards; every other key gets the downward drawing.
    return cle == QLatin1String("PF") || cle == QLatin1String("H-");
}

// How far a section is turned on screen so that its weld faces the way the position wants:
// up or into the corner as drawn (PA, PB), sideways (PC), up into a ceiling corner (PD) or
// down (PE); a positive orientation turns it anticlockwise.
double rotation(const QString &cle, const QString &typeJoint, int orientation)
{
    // With face -90 (up on screen), PE wants 90, so the turn is 90 + 90 - orientation, which is
    // 180 at orientation 0. PA gutters aside, PA, PB and other keys keep the drawn face and turn
    // only by -orientation.
    const double face = Sections::directionFace(Sections::jointDe(typeJoint).famille);
    double voulue = face;
    // Gutter joints of the flat position lie like a corner weld, and their orientation (45° by
    // default) turns them until the weld faces up.
    if (cle == QLatin1String("PA") && typeJoint.contains(QStringLiteral("gouttière")))
        voulue = -45;
    else if (cle == QLatin1String("PC"))
        voulue = 0;
    else if (cle == QLatin1String("PD"))
        voulue = 45;
    else if (cle == QLatin1String("PE"))
        voulue = 90;
    return voulue - face - orientation;
}

QPointF versFace(double face, double distance)
{
    // QLineF's polar angle is anticlockwise with y up, hence -face: distance 5 at face -90 gives
    // (0, -5).
    return QLineF::fromPolar(distance, -face).p2();
}

// The section turned into the position, with the torch on its weld, optionally with the angle
// between the plate and the torch.
QPicture section(const QString &cle, const QString &typeJoint, int orientation, bool angleTravail)
{
    const Sections::Joint j = Sections::jointDe(typeJoint);
    QPicture dessin;
    QPainter p(&dessin);
    p.setRenderHint(QPainter::Antialiasing);
    // The rotation is set before any drawing, so the section, the torch and the angle mark turn as
    // one; the torch tip sits 5 out along the face.
    p.rotate(rotation(cle, typeJoint, orientation));
    Sections::dessinerSection(p, j);
    const double face = Sections::directionFace(j.famille);
    const QPointF pointe = versFace(face, 5);
    torche(p, pointe, face);
    // The mark spans from the face direction to 0°, both in the section's unturned frame.
    if (angleTravail)
        arcAngle(p, QPointF(0, 0), 26, face, 0, QStringLiteral("α"));
    return dessin;
}

// A vertical weld seen from the front, the torch at the bead's end, going up (PF) or down (PG).
QPicture elevation(const QString &cle, const Sections::Joint &j)
{
    QPicture dessin;
    QPainter p(&dessin);
    p.setRenderHint(QPainter::Antialiasing);
    // A face above -90 is drawn as a narrow strip over a wide plate with the bead beside it at x
    // 8; any other face is drawn as two plates 4 apart with the bead on the gap at x 0.
    const bool nervure = Sections::directionFace(j.famille) > -90;
    if (nervure) {
        plaque(p, QRectF(-45, -60, 90, 120));
        plaque(p, QRectF(-4, -60, 8, 120));
    } else {
        plaque(p, QRectF(-45, -60, 43, 120));
        plaque(p, QRectF(2, -60, 43, 120));
    }
    const bool monte = montante(cle);
    const double x = nervure ? 8 : 0;
    // Y grows downwards: going up, the bead runs from 52 to -8 with the torch at -8; going down,
    // it runs from -52 to 8.
    const double debut = monte ? 52 : -52;
    const double fin = monte ? -8 : 8;
    QPolygonF bande;
    bande << QPointF(x - 4, debut) << QPointF(x - 4, fin) << QPointF(x + 4, fin) << QPointF(x + 4, debut);
    cordon(p, bande);
    p.setPen(plume(Soudure.darker(160), 0.6));
    // Ripples come every 6 units: upper half-arcs shifted 2 up when going up, lower ones shifted 2
    // down otherwise, so they bulge in the direction of travel.
    for (double y = std::min(debut, fin) + 6; y < std::max(debut, fin); y += 6) {
        const double sens = monte ? -1 : 1;
        p.drawArc(QRectF(x - 4, y - 3 + sens * 2, 8, 6), monte ? 0 : 180 * 16, 180 * 16);
    }
    // The body goes off at 60° (down and right) when going up and at -60° (up and right) when
    // going down; the arrow at x -28 points the way of travel.
    torche(p, QPointF(x, fin), monte ? 60 : -60);
    fleche(p, QPointF(-28, monte ? 30 : -30), QPointF(-28, monte ? -30 : 30));
    return dessin;
}

// A tube whose axis rises at 45°, with its circumferential weld welded upwards (HL) or downwards.
QPicture tube45(const QString &cle)
{
    QPicture dessin;
    QPainter p(&dessin);
    p.setRenderHint(QPainter::Antialiasing);
    // Turning by -45 first lifts the x axis 45° to the upper right, so the tube is then drawn
    // lying flat.
    p.rotate(-45);
    plaque(p, QRectF(-60, -16, 120, 32));
    p.setPen(plume(Trait));
    p.setBrush(Metal.darker(110));
    p.drawEllipse(QRectF(52, -16, 16, 32));
    p.setPen(plume(Trait, 0.5, Qt::DashDotLine));
    p.drawLine(QPointF(-66, 0), QPointF(72, 0));
    cordon(p, QPolygonF{{-4, -17}, {4, -17}, {4, 17}, {-4, 17}});
    const bool monte = montante(cle);
    // Going up, the torch is on the upper wall at y -17 with its body at -70; going down, it is on
    // the lower wall at 17 with its body at 110.
    torche(p, QPointF(0, monte ? -17 : 17), monte ? -70 : 110);
    fleche(p, QPointF(14, monte ? 22 : -22), QPointF(14, monte ? -22 : 22));
    return dessin;
}

QPicture jointEnPosition(const QString &cle, const QString &typeJoint, int orientation, bool angleTravail = false)
{
    const Sections::Joint j = Sections::jointDe(typeJoint);
    if (incline45(cle))
        return tube45(cle);
    if (vertical(cle) && !angleTravail)
        return elevation(cle, j);
    // PF and PG asked with the working angle are drawn as PC, since only the section draws the
    // angle mark.
    return section(vertical(cle) ? QStringLiteral("PC") : cle, typeJoint, orientation, angleTravail);
}

// The joint's own section, small, beside a front view where the section cannot be seen.
QPicture encart(const QString &typeJoint)
{
    QPicture dessin;
    QPainter p(&dessin);
    p.setRenderHint(QPainter::Antialiasing);
    Sections::dessinerSection(p, Sections::jointDe(typeJoint));
    return dessin;
}

void joint(QPainter &p, QSizeF taille, const Image &image)
{
    const double h = taille.height();
    const double marge = h * 0.04;
    // A front view leaves room on its left for the joint's own section.
    const double gauche = vertical(image.cle) ? taille.width() * 0.3 : marge;
    const QRectF cadre(gauche, marge, taille.width() - gauche - marge, h - h * 0.18 - marge);
    placer(p, jointEnPosition(image.cle, image.typeJoint, image.angle), cadre);
    if (vertical(image.cle))
        placer(p, encart(image.typeJoint), QRectF(marge, h * 0.3, taille.width() * 0.3 - 2 * marge, h * 0.4));
    texte(p, QRectF(0, h * 0.8, taille.width() - marge, h * 0.2), Qt::AlignRight | Qt::AlignVCenter,
          Joint::texteOrientation(image.angle), h * 0.15, Orientation, true);
}

QString nomPosition(const QString &cle)
{
    // clang-format off
    static const QHash<QString, QString> noms = {
        {QStringLiteral("PA"), QStringLiteral("à plat")},           {QStringLiteral("PB"), QStringLiteral("angle à plat")},
        {QStringLiteral("PC"), QStringLiteral("corniche")},         {QStringLiteral("PD"), QStringLiteral("angle au plafond")},
        {QStringLiteral("PE"), QStringLiteral("plafond")},          {QStringLiteral("PF"), QStringLiteral("montante")},
        {QStringLiteral("PG"), QStringLiteral("descendante")},      {QStringLiteral("H-"), QStringLiteral("tube 45° montante")},
        {QStringLiteral("J-"), QStringLiteral("tube 45° descendante")}};
    // clang-format on
    return noms.value(cle);
}

// The joint a position is usually shown with: butt welds flat, overhead or on a wall, fillets in
// the two corner positions, a tube for the 45° positions.
QString typeRepresentatif(const QString &cle)
{
    const bool angle = cle == QLatin1String("PB") || cle == QLatin1String("PD");
    // PB and PD use an inside corner; other keys take the first type that Joint::typesJoint lists
    // for them.
    return angle ? QStringLiteral("Tôles Angle intérieur en bord vertical") : Joint::typesJoint(cle)->first();
}

void position(QPainter &p, QSizeF taille, const Image &image, bool angleTravail)
{
    const double h = taille.height();
    const double marge = h * 0.05;
    const QRectF titre(marge, marge, taille.width() - 2 * marge, h * 0.16);
    const QString code = Joint::codeFichierPosition(image.cle);
    texte(p, titre, Qt::AlignLeft | Qt::AlignVCenter, code, h * 0.14, Trait, true);
    texte(p, titre, Qt::AlignRight | Qt::AlignVCenter, nomPosition(image.cle), h * 0.09);
    const QRectF cadre(marge, h * 0.24, taille.width() - 2 * marge, h * 0.72);
    placer(p, jointEnPosition(image.cle, typeRepresentatif(image.cle), 0, angleTravail), cadre);
}

void angleAvance(QPainter &p, QSizeF taille, int angle)
{
    const double h = taille.height();
    QPicture dessin;
    {
        QPainter d(&dessin);
        d.setRenderHint(QPainter::Antialiasing);
        plaque(d, QRectF(-70, 0, 140, 10));
        cordon(d, QPolygonF{{-70, 0}, {-70, -4}, {-5, -4}, {0, 0}});
        fleche(d, QPointF(20, 22), QPointF(62, 22));
        if (angle > 0) {
            // The body goes off at angle - 180: 90 stands it straight up, 60 leans it up and left
            // over the bead, and 120 up and right toward the arrow. The arc marks the angle from
            // -180.
            torche(d, QPointF(0, -4), angle - 180, 70);
            arcAngle(d, QPointF(0, -4), 30, -180, angle - 180, QString());
        } else {
            // Zero or a negative angle draws a dashed upright frame above the tip instead of a
            // torch.
            d.setPen(plume(Trait, 0.8, Qt::DashLine));
            d.setBrush(Qt::NoBrush);
            d.drawRect(QRectF(-6, -70, 12, 56));
        }
    }
    placer(p, dessin, QRectF(h * 0.05, h * 0.2, taille.width() - h * 0.1, h * 0.76));
    QString titre = QStringLiteral("sans angle");
    if (angle > 0) {
        // Below 90 reads Poussé, above it Tiré, and at 90 Neutre, so 70 gives "Poussé 70°".
        const QString sens = angle < 90 ? QStringLiteral("Poussé")
            : angle > 90                ? QStringLiteral("Tiré")
                                        : QStringLiteral("Neutre");
        titre = QStringLiteral("%1 %2°").arg(sens).arg(angle);
    }
    texte(p, QRectF(0, 0, taille.width(), h * 0.2), Qt::AlignCenter, titre, h * 0.14, Torche.darker(130), true);
}

void impactFil(QPainter &p, QSizeF taille)
{
    QPicture dessin;
    {
        QPainter d(&dessin);
        d.setRenderHint(QPainter::Antialiasing);
        Sections::dessinerSection(d, Sections::jointDe(QStringLiteral("Tôles Angle intérieur en bord vertical")));
        const QPointF impact(9, -9);
        torche(d, impact, -45);
        d.setPen(plume(Cote, 0.6, Qt::DashLine));
        // Dashed guides run from the impact point (9, -9); the arrows measure its 9 across from x
        // 0 (I1) and its 9 up from y 0 (I2).
        d.drawLine(QPointF(9, -9), QPointF(9, 18));
        d.drawLine(QPointF(9, -9), QPointF(-20, -9));
        fleche(d, QPointF(0, 16), QPointF(9, 16), Cote);
        fleche(d, QPointF(-16, 0), QPointF(-16, -9), Cote);
        texte(d, QRectF(-6, 18, 24, 14), Qt::AlignCenter, QStringLiteral("I1"), 11, Cote, true);
        texte(d, QRectF(-40, -14, 20, 14), Qt::AlignCenter, QStringLiteral("I2"), 11, Cote, true);
    }
    // Text does not count in a drawing's extent: the labels' room is given here. The printed
    // sheet writes "I1 =" and "I2 =" with their values over the right quarter of the box.
    dessin.setBoundingRect(QRect(-42, -56, 100, 90));
    placer(p, dessin, QRectF(QPointF(0, 0), taille).adjusted(6, 6, -taille.width() * 0.27, -6));
}

void pasPhoto(QPainter &p, QSizeF taille)
{
    const double h = taille.height();
    // A camera outline spans the middle third, with a button on top and a lens 0.3 of its height,
    // struck through by a diagonal in the bead colour.
    const QRectF appareil(taille.width() * 0.33, h * 0.18, taille.width() * 0.34, h * 0.42);
    p.setPen(plume(Trait.lighter(250), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(appareil, 8, 8);
    p.drawRect(QRectF(appareil.left() + appareil.width() * 0.15, appareil.top() - h * 0.05, appareil.width() * 0.25,
                      h * 0.05));
    const double rayon = appareil.height() * 0.3;
    p.drawEllipse(appareil.center(), rayon, rayon);
    p.setPen(plume(Soudure, 2));
    p.drawLine(appareil.bottomLeft(), appareil.topRight());
    texte(p, QRectF(0, h * 0.68, taille.width(), h * 0.22), Qt::AlignCenter, QStringLiteral("Pas de photo"), h * 0.13,
          Trait.lighter(200), true);
}

void logoSR(QPainter &p, QSizeF taille)
{
    const QRectF cercle = QRectF(QPointF(0, 0), taille).adjusted(4, 4, -4, -4);
    p.setPen(plume(Soudure, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(cercle);
    const double w = cercle.width();
    // Every coordinate is a fraction of the circle's width: a downward triangle from 0.3 to 0.82,
    // with the letters in the band 0.3 to 0.6.
    const QPointF o = cercle.topLeft();
    // clang-format off
    p.drawPolygon(QPolygonF{o + QPointF(w * 0.2, w * 0.3), o + QPointF(w * 0.8, w * 0.3), o + QPointF(w * 0.5, w * 0.82)});
    texte(p, QRectF(o + QPointF(0, w * 0.3), QSizeF(w, w * 0.3)), Qt::AlignCenter, QStringLiteral("SR"), w * 0.2, Soudure, true);
    // clang-format on
}

void logoDefaut(QPainter &p, QSizeF taille)
{
    p.setPen(plume(Trait.lighter(300), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(QPointF(0, 0), taille).adjusted(2, 2, -2, -2), 6, 6);
    texte(p, QRectF(QPointF(0, 0), taille), Qt::AlignCenter, QStringLiteral("Votre logo"), taille.height() * 0.45,
          Trait.lighter(250), true);
}

} // namespace

QImage dessiner(const Image &image)
{
    QImage resultat(image.taille, QImage::Format_RGB32);
    resultat.fill(Qt::white);
    QPainter p(&resultat);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QSizeF taille = image.taille;
    // The base pen is one seventy-fifth of the shorter side, at least 1: a 300 by 150 image gets 2
    // pixels, and every pen made during this call uses it.
    definirEpaisseur(std::max(1.0, std::min(taille.width(), taille.height()) / 75.0));
    switch (image.sujet) {
    case Sujet::Joint:
    // clang-format off
    case Sujet::JointPage: joint(p, taille, image); break;
    case Sujet::Position: position(p, taille, image, false); break;
    case Sujet::AngleSoudage: position(p, taille, image, true); break;
    case Sujet::AngleAvance: angleAvance(p, taille, image.angle); break;
    case Sujet::ImpactFil: impactFil(p, taille); break;
    case Sujet::PasPhoto: pasPhoto(p, taille); break;
    case Sujet::LogoSR: logoSR(p, taille); break;
    case Sujet::LogoDefaut: logoDefaut(p, taille); break;
        // clang-format on
    }
    return resultat;
}
