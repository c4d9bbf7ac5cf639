/*
 * Turns a joint-type text into a family and three flags, then draws that family's cross-section
 * with the Croquis helpers: plates with plaque, weld metal with cordon, round tube walls with
 * sectionTube. jointDe reads the text, directionFace gives the angle the weld face points, and
 * dessinerSection picks the drawing routine for the family. Every routine draws around the weld
 * root at (0, 0), with negative y above it on screen, so each sketch can be placed and turned the
 * same way.
 */
#include "Sections.h"

#include "Croquis.h"

#include <QPainterPath>

namespace Sections {

using namespace Croquis;

namespace {

// The word is read as UTF-8, so accented keywords such as "rayonné" match Qt strings of any case.
bool contient(const QString &texte, const char *mot)
{
    return texte.contains(QString::fromUtf8(mot), Qt::CaseInsensitive);
}

// A fillet in the corner between a face going up and a face going right from the root.
void conge(QPainter &p, double taille)
{
    // The face point sits at 0.55 of the size rather than 0.5, so the fillet bulges slightly
    // outwards. With size 10 it is at (5.5, -5.5) instead of (5, -5).
    cordon(p, QPolygonF{{0, 0}, {0, -taille}, {taille * 0.55, -taille * 0.55}, {taille, 0}});
}

// A butt bead filling a gap of the given half-width in plates of the given thickness, with its
// crown above the face.
void cordonBout(QPainter &p, double demiJeu, double epaisseur)
{
    // clang-format off
    cordon(p, QPolygonF{{-demiJeu - 3, 0}, {-demiJeu * 0.6, -3.5}, {demiJeu * 0.6, -3.5}, {demiJeu + 3, 0},
                        {demiJeu, epaisseur}, {-demiJeu, epaisseur}});
    // clang-format on
}

// Each plate stops 2 units short of the root, which leaves a 4-unit gap. The bead's half-gap of 2
// and depth of 10 fill that gap and the plates' full thickness.
void boutABout(QPainter &p)
{
    plaque(p, QRectF(-45, 0, 43, 10));
    plaque(p, QRectF(2, 0, 43, 10));
    cordonBout(p, 2, 10);
}

void clin(QPainter &p, bool bordVertical)
{
    // The upper plate ends at the root; seen "edge vertical", the lap stands on end.
    plaque(p, QRectF(-45, 0, 90, 8));
    // The upper plate runs only from -45 to the root, so the fillet sits in the corner between its
    // end and the lower plate's top face.
    plaque(p, QRectF(-45, -8, 45, 8));
    conge(p, 8);
    if (bordVertical) {
        // A dashed line below the plates marks the edge-vertical view.
        p.setPen(plume(Trait, 0.6, Qt::DashLine));
        p.drawLine(QPointF(-45, 14), QPointF(45, 14));
    }
}

void bordReleve(QPainter &p)
{
    plaque(p, QPolygonF{{-45, 22}, {-6, 22}, {-6, 0}, {0, 0}, {0, 28}, {-45, 28}});
    plaque(p, QPolygonF{{45, 22}, {6, 22}, {6, 0}, {0, 0}, {0, 28}, {45, 28}});
    cordon(p, QPolygonF{{-6, 0}, {-5, -4}, {0, -6}, {5, -4}, {6, 0}});
}

void angleInterieur(QPainter &p, const Joint &j)
{
    if (j.rayonne) {
        // The bend is one closed path: the outer wall goes down x = -8 and along y = 8, and the
        // inner wall comes back along y = 0 and up x = 0. Because of this the bead lies in the
        // inner corner at the root.
        QPainterPath coude;
        coude.moveTo(-8, -45);
        coude.lineTo(-8, 8);
        coude.quadTo(-8, 8, 0, 8);
        coude.lineTo(45, 8);
        coude.lineTo(45, 0);
        coude.lineTo(8, 0);
        coude.quadTo(0, 0, 0, -8);
        coude.lineTo(0, -45);
        coude.closeSubpath();
        p.setPen(plume(Trait));
        p.setBrush(Metal);
        p.drawPath(coude);
        cordon(p, QPolygonF{{0, -8}, {0, -12}, {6, -6}, {12, 0}, {8, 0}, {2, -2}});
        return;
    }
    // The flat plate starts at -30 here but the upright plate ends at y = 0. Otherwise the upright
    // plate runs down to y = 15, past the flat plate's underside.
    if (j.bordVertical) {
        plaque(p, QRectF(-30, 0, 75, 8));
        if (j.incline)
            plaque(p, QPolygonF{{-8, 0}, {0, 0}, {-14, -43}, {-22, -43}});
        else
            plaque(p, QRectF(-8, -45, 8, 45));
    } else {
        plaque(p, QRectF(-8, -45, 8, 60));
        if (j.incline)
            plaque(p, QPolygonF{{0, 0}, {45, -12}, {45, -4}, {0, 8}});
        else
            plaque(p, QRectF(0, 0, 45, 8));
    }
    conge(p, 10);
}

void tubeSurTole(QPainter &p, bool bordVertical)
{
    // The tube stands on the plate, seen cut along its axis: two walls either side of the axis.
    const double bas = bordVertical ? 0 : 14;
    plaque(p, QRectF(-45, 0, 90, 8));
    plaque(p, QRectF(-6, -45, 6, 45 + bas));
    plaque(p, QRectF(-40, -45, 6, 45 + bas));
    p.setPen(plume(Trait, 0.5, Qt::DashDotLine));
    p.drawLine(QPointF(-20, -50), QPointF(-20, 12));
    conge(p, 9);
}

void tubesBout(QPainter &p)
{
    // The butt drawing serves as the upper tube wall. A second pair of walls sits at y = 34, and
    // the dash-dot axis at y = 22 runs between them.
    boutABout(p);
    plaque(p, QRectF(-45, 34, 43, 10));
    plaque(p, QRectF(2, 34, 43, 10));
    p.setPen(plume(Trait, 0.5, Qt::DashDotLine));
    p.drawLine(QPointF(-50, 22), QPointF(50, 22));
}

void tubeTube(QPainter &p)
{
    plaque(p, QRectF(-6, -45, 6, 51));
    plaque(p, QRectF(-36, -45, 6, 51));
    plaque(p, QRectF(0, 0, 45, 6));
    plaque(p, QRectF(-36, 30, 81, 6));
    p.setPen(plume(Trait, 0.5, Qt::DashDotLine));
    p.drawLine(QPointF(-18, -50), QPointF(-18, 14));
    p.drawLine(QPointF(-10, 18), QPointF(50, 18));
    conge(p, 8);
}

void tubePerpendiculaire(QPainter &p)
{
    sectionTube(p, QPointF(-16, 27), 27, 6);
    plaque(p, QRectF(-6, -45, 6, 45));
    plaque(p, QRectF(-32, -45, 6, 45));
    conge(p, 8);
}

void bordReleveTube(QPainter &p)
{
    sectionTube(p, QPointF(-22, 22), 22, 6);
    plaque(p, QPolygonF{{45, 22}, {6, 22}, {6, 0}, {0, 0}, {0, 28}, {45, 28}});
    cordon(p, QPolygonF{{-6, 0}, {-4, -5}, {0, -6}, {5, -4}, {6, 0}, {0, 1}});
}

void entaille(QPainter &p, double demiLargeur)
{
    plaque(p, QRectF(-45, 0, 45 - demiLargeur, 8));
    plaque(p, QRectF(demiLargeur, 0, 45 - demiLargeur, 8));
    plaque(p, QRectF(-45, 8, 90, 8));
    // clang-format off
    cordon(p, QPolygonF{{-demiLargeur - 2, 0}, {-demiLargeur, -3}, {demiLargeur, -3}, {demiLargeur + 2, 0},
                        {demiLargeur, 8}, {demiLargeur - 1, 11}, {-demiLargeur + 1, 11}, {-demiLargeur, 8}});
    // clang-format on
}

} // namespace

// The order of tests matters. Text containing "Tubes bout à bout" also contains "Tubes" and "bout
// à bout", so it must be tested before both. Tests with "bord relevé" and "Tube" must also come
// before the plain flange test. Text that matches no keyword stays AngleInterieur.
Joint jointDe(const QString &t)
{
    Joint j{Famille::AngleInterieur};
    j.bordVertical = contient(t, "bord vertical");
    j.rayonne = contient(t, "rayonné");
    j.incline = contient(t, "incliné");
    if (contient(t, "entaille"))
        j.famille = Famille::Entaille;
    else if (contient(t, "bouchon"))
        j.famille = Famille::Bouchon;
    else if (contient(t, "Perpendiculaire"))
        j.famille = Famille::TubePerpendiculaire;
    else if (contient(t, "bord relevé") && contient(t, "Tube"))
        j.famille = Famille::BordReleveTube;
    else if (contient(t, "bord relevé"))
        j.famille = Famille::BordReleve;
    else if (contient(t, "clin"))
        j.famille = Famille::Clin;
    else if (contient(t, "Tôle/Tube") || contient(t, "Tube/Tôle"))
        j.famille = Famille::TubeSurTole;
    else if (contient(t, "Tubes bout à bout"))
        j.famille = Famille::TubesBout;
    else if (contient(t, "Tubes"))
        j.famille = Famille::TubeTube;
    else if (contient(t, "bout à bout"))
        j.famille = Famille::BoutABout;
    return j;
}

double directionFace(Famille famille)
{
    // Corner families weld between an upward face and a rightward face, so the face points
    // diagonally up-right at -45. The others face straight up at -90.
    switch (famille) {
    case Famille::Clin:
    case Famille::AngleInterieur:
    case Famille::TubeSurTole:
    case Famille::TubeTube:
    case Famille::TubePerpendiculaire:
        return -45;
    default:
        return -90;
    }
}

void dessinerSection(QPainter &p, const Joint &j)
{
    switch (j.famille) {
    // clang-format off
    case Famille::BoutABout: boutABout(p); break;
    case Famille::Clin: clin(p, j.bordVertical); break;
    case Famille::BordReleve: bordReleve(p); break;
    case Famille::AngleInterieur: angleInterieur(p, j); break;
    case Famille::TubeSurTole: tubeSurTole(p, j.bordVertical); break;
    case Famille::TubesBout: tubesBout(p); break;
    case Famille::TubeTube: tubeTube(p); break;
    case Famille::TubePerpendiculaire: tubePerpendiculaire(p); break;
    case Famille::BordReleveTube: bordReleveTube(p); break;
    // The same slot drawing serves both families: the slot weld uses a half-width of 6 and the
    // plug weld a narrower 3.
    case Famille::Entaille: entaille(p, 6); break;
    case Famille::Bouchon: entaille(p, 3); break;
        // clang-format on
    }
}

} // namespace Sections
