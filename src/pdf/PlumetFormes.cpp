/*
 * Writes lines, rectangles, ellipses and polygons into the page content as PDF path operators.
 * Each user coordinate is multiplied by d_Unit, and each y is subtracted from the page height, so
 * y grows downward for the caller. Each shape writes its style, colour and width operators first,
 * then its path, then a painting operator that peinture picks from the draw mode. Rectangles and
 * ellipses then attach a link and set the text colour to white. Every shape but the polygon leaves
 * d_X and d_Y at a point of the shape.
 */
#include "Plumet.h"

#include "EcriturePdf.h"

#include <cmath>

namespace {

// The draw colour in the fill form of a stroke colour: "1.000 0.000 0.000 RG" gives
// "1.000 0.000 0.000 rg", "0 G" gives "0 g".
QByteArray enRemplissage(const QByteArray &trait)
{
    // Any colour not ending in RG loses only its last character, so the space before it stays: "0
    // G" chops to "0 " and becomes "0 g".
    return trait.endsWith("RG") ? trait.chopped(2) + "rg" : trait.chopped(1) + "g";
}

// The painting operator of a closed shape in the draw mode: outline, fill, both.
const char *peinture(const QByteArray &mode, const char *remplir)
{
    // The empty mode closes and strokes ("s"). "D" paints with the given fill operator. Any other
    // mode, such as "DB", fills and strokes ("B").
    return mode.isEmpty() ? "s" : mode == "D" ? remplir : "B";
}

// White in the blue, green, red numbering that couleur reads.
constexpr int kBlanc = 0xFFFFFF;

} // namespace

// Every state operator comes before the path it governs: inside a path only path operators
// are allowed.
void Plumet::trait(const char *etiquette, double x1, double y1, double x2, double y2)
{
    const double k = d_Unit;
    const double H = hauteurPage();
    // '%' opens a PDF comment, so these markers frame the shape in the stream without drawing
    // anything.
    AppendLine(str_Content, "%DEBUT_", etiquette, "/%");
    AppendLine(str_Content, str_LineStyle);
    AppendLine(str_Content, str_LineColor);
    AppendLine(str_Content, epaisseur(), " w");
    AppendLine(str_Content, Nb{x1 * k}, ' ', Nb{H - y1 * k}, " m");
    AppendLine(str_Content, Nb{x2 * k}, ' ', Nb{H - y2 * k}, " l");
    AppendLine(str_Content, "S");
    AppendLine(str_Content, "%FIN_", etiquette, "/%");
}

void Plumet::PDFDrawLineHor(double x, double y, double w)
{
    // Only the horizontal and vertical lines copy the line colour into the draw colour;
    // PDFDrawLine leaves the draw colour as it was.
    str_DrawColor = enRemplissage(str_LineColor);
    trait("LNH", x, y, x + w, y);
    d_X = x + w;
    d_Y = y;
}

void Plumet::PDFDrawLineVer(double x, double y, double h)
{
    str_DrawColor = enRemplissage(str_LineColor);
    trait("LNV", x, y, x, y + h);
    d_X = x;
    d_Y = y + h;
}

void Plumet::PDFDrawLine(double x1, double y1, double x2, double y2)
{
    trait("LN", x1, y1, x2, y2);
    // The larger of each coordinate is the lower right corner of the line's bounding box, since y
    // grows downward here.
    d_X = std::max(x1, x2);
    d_Y = std::max(y1, y2);
}

void Plumet::PDFDrawRectangle(double x, double y, double w, double h, const QString &URLLink)
{
    // The link's width, refused before anything is drawn when no whole number holds it.
    l_LinkWidth = Entier32(w);
    const double k = d_Unit;
    AppendLine(str_Content, "%DEBUT_RECT/%");
    couleursDuMode();
    AppendLine(str_Content, str_LineStyle);
    AppendLine(str_Content, epaisseur(), " w");
    // The height is negative because the corner given is the top one in PDF space, and the box
    // extends down from it.
    AppendLine(str_Content, Nb{x * k}, ' ', Nb{hauteurPage() - y * k}, ' ', Nb{w * k}, ' ', Nb{-h * k}, " re ",
               peinture(str_DrawMode, "f"));
    PDFSetTextColor(kBlanc);
    str_LinkText = "LINK";
    str_LinkShape = "RECTANGLE";
    // The link is anchored 5 units in from the left edge, at the vertical middle, both floored.
    AttachLink(URLLink, false, std::floor(x + 5), std::floor(y + h / 2));
    AppendLine(str_Content, "%FIN_RECT/%");
    str_LinkShape.clear();
    d_X = x;
    d_Y = y + h;
}

void Plumet::PDFDrawEllipse(double x, double y, double rx, double ry, const QString &URLLink)
{
    // A zero ry draws a circle. rx and ry span the whole box: rx = 40 gives a = 20 and cx = x +
    // 20, so (x, y) is the box's top left corner.
    if (ry == 0)
        ry = rx;
    const double k = d_Unit;
    const double H = hauteurPage();
    const double a = rx / 2;
    const double b = ry / 2;
    const double cx = x + a;
    const double cy = y + b;
    // The control points of each quarter lie 0.55 of the half-axis from its ends.
    const double ka = a * 11 / 20;
    const double kb = b * 11 / 20;
    auto courbe = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        AppendLine(str_Content, Nb{x1 * k}, ' ', Nb{H - y1 * k}, ' ', Nb{x2 * k}, ' ', Nb{H - y2 * k}, ' ', Nb{x3 * k},
                   ' ', Nb{H - y3 * k}, " c");
    };
    couleursDuMode();
    AppendLine(str_Content, str_LineStyle);
    AppendLine(str_Content, epaisseur(), " w");
    // The path starts at the leftmost point. The four curves then pass through the top, the right
    // and the bottom, and return to the left.
    AppendLine(str_Content, Nb{x * k}, ' ', Nb{H - cy * k}, " m");
    courbe(x, cy - kb, cx - ka, y, cx, y);
    courbe(cx + ka, y, x + rx, cy - kb, x + rx, cy);
    courbe(x + rx, cy + kb, cx + ka, y + ry, cx, y + ry);
    courbe(cx - ka, y + ry, x, cy + kb, x, cy);
    AppendLine(str_Content, peinture(str_DrawMode, "h f"));
    PDFSetTextColor(kBlanc);
    str_LinkText = "LINK";
    str_LinkShape = "ELLIPSE";
    AttachLink(URLLink, false, std::floor(x - a), std::floor(cy - kb));
    str_LinkShape.clear();
    d_X = x;
    d_Y = cy;
}

void Plumet::PDFDrawPolygon(const QList<double> &pParam)
{
    // A list of two values passes the check: the path then moves to one point and draws a line
    // back to it.
    if (pParam.isEmpty() || pParam.size() % 2 != 0)
        throw ErreurPlumet(QStringLiteral("Polygone refusé : %1 coordonnées au lieu d'un nombre pair, au moins deux.")
                               .arg(pParam.size()));
    const double k = d_Unit;
    const double H = hauteurPage();
    couleursDuMode();
    AppendLine(str_Content, "%DEBUT_POLY/%");
    AppendLine(str_Content, str_LineStyle);
    AppendLine(str_Content, epaisseur(), " w");
    AppendLine(str_Content, Nb{pParam[0] * k}, ' ', Nb{H - pParam[1] * k}, " m");
    for (qsizetype i = 2; i < pParam.size(); i += 2)
        AppendLine(str_Content, Nb{pParam[i] * k}, ' ', Nb{H - pParam[i + 1] * k}, " l");
    // The first point is repeated so the outline is closed by a line segment whatever the painting
    // operator.
    AppendLine(str_Content, Nb{pParam[0] * k}, ' ', Nb{H - pParam[1] * k}, " l");
    AppendLine(str_Content, peinture(str_DrawMode, "h f"));
    AppendLine(str_Content, "%FIN_POLY/%");
}
