/*
 * Turns colour numbers, HTML codes and RGB lists into PDF colour operators, and keeps the line
 * style, draw mode and line width that the shape code writes before each path. Text and draw
 * colours use the fill operator "rg"; line colours use the stroke operator "RG". A bad style code,
 * draw mode or HTML prefix is reported and replaced by a default. An out-of-range colour number, a
 * bad hex digit or a short list throws ErreurPlumet instead.
 */
#include "Plumet.h"

#include "EcriturePdf.h"

#include <cmath>

namespace {

// The dash patterns of the line styles, in user units.
const QList<int> kTirets[] = {{}, {16, 8}, {8, 7, 2, 7}, {8, 4, 2, 4, 2, 4}};

QByteArray ColorOperator(int rouge, int vert, int bleu, const char *operateur)
{
    QByteArray texte;
    // Each component is divided by 255 and formatted with 3 as FormatNumber's precision, so 255
    // gives 1, 0 gives 0 and 128 gives about 0.502.
    FormatNumber(texte, rouge / 255.0, 3);
    texte.append(' ');
    FormatNumber(texte, vert / 255.0, 3);
    texte.append(' ');
    FormatNumber(texte, bleu / 255.0, 3);
    texte.append(' ');
    texte.append(operateur);
    return texte;
}

// This only builds the error; the callers throw it.
ErreurPlumet couleurInvalide(const QString &valeur)
{
    return ErreurPlumet(QStringLiteral("Couleur invalide : %1.").arg(valeur));
}

} // namespace

// blue × 65536 + green × 256 + red
QByteArray Plumet::couleur(double numero, const char *operateur)
{
    // The value is floored before the test, so 12.7 counts as 12. Written as a negation, the test
    // also rejects NaN, since every comparison with NaN is false.
    const double entier = std::floor(numero);
    if (!(entier >= 0 && entier <= 0xFFFFFF))
        throw ErreurPlumet(
            QStringLiteral("Dépassement de capacité : la couleur %1 n'est pas entre 0 et 16777215.").arg(numero));
    const int c = int(entier);
    // So 255 is pure red and 65536 pure blue.
    return ColorOperator(c & 0xFF, (c >> 8) & 0xFF, c >> 16, operateur);
}

// "#RRGGBB"; of a longer text only the last six digits count.
QByteArray Plumet::couleur(const QString &html, const char *operateur) const
{
    if (!html.startsWith(QLatin1Char('#'))) {
        // clang-format off
        signaler(QStringLiteral("Couleur HTMl - "), QStringLiteral("Code couleur HTMl invalide %1.\r\n"
                                                                  "La couleur utilisée sera le noir.").arg(html));
        // clang-format on
        return ColorOperator(0, 0, 0, operateur);
    }
    // A code shorter than six digits keeps its '#' among the six and throws: "#F00" pads to
    // "000000#F00" and keeps "00#F00".
    const QString chiffres = (QStringLiteral("000000") + html).right(6);
    int valeur = 0;
    for (QChar c : chiffres) {
        // Letter digits are accepted in either case through toLower.
        const int chiffre = QStringView(u"0123456789abcdef").indexOf(c.toLower());
        if (chiffre < 0)
            throw couleurInvalide(html);
        valeur = valeur * 16 + chiffre;
    }
    // Here red is the high byte, the reverse of the numeric form.
    return ColorOperator(valeur >> 16, (valeur >> 8) & 0xFF, valeur & 0xFF, operateur);
}

// Red, green, blue: written as given, even outside 0 to 255.
QByteArray Plumet::couleur(const QList<double> &rvb, const char *operateur)
{
    if (rvb.size() < 3)
        throw couleurInvalide(QStringLiteral("liste de %1 valeurs au lieu de 3").arg(rvb.size()));
    return ColorOperator(Entier16(rvb.at(0)), Entier16(rvb.at(1)), Entier16(rvb.at(2)), operateur);
}

// clang-format off
void Plumet::PDFSetTextColor(double gColor) { str_TextColor = couleur(gColor, "rg"); }
void Plumet::PDFSetTextColor(const QString &gColor) { str_TextColor = couleur(gColor, "rg"); }
void Plumet::PDFSetTextColor(const QList<double> &gColor) { str_TextColor = couleur(gColor, "rg"); }
void Plumet::PDFSetLineColor(double gColor) { str_LineColor = couleur(gColor, "RG"); }
void Plumet::PDFSetLineColor(const QString &gColor) { str_LineColor = couleur(gColor, "RG"); }
void Plumet::PDFSetLineColor(const QList<double> &gColor) { str_LineColor = couleur(gColor, "RG"); }
void Plumet::PDFSetDrawColor(double gColor) { str_DrawColor = couleur(gColor, "rg"); }
void Plumet::PDFSetDrawColor(const QString &gColor) { str_DrawColor = couleur(gColor, "rg"); }
void Plumet::PDFSetDrawColor(const QList<double> &gColor) { str_DrawColor = couleur(gColor, "rg"); }
// clang-format on

// The dash lengths are whole points at the unit in force now; a later change of unit keeps them.
QByteArray Plumet::LineStyleOperator(int code) const
{
    // code must lie from 0 to 3; PDFSetLineStyle enforces this before calling.
    const QList<int> &tirets = kTirets[code];
    QByteArray texte("[");
    for (qsizetype i = 0; i < tirets.size(); ++i) {
        if (i > 0)
            texte.append(' ');
        // With style 1 and d_Unit 2 this gives "[32 16 ] 0 d"; the solid style gives "[] 0 d".
        ajouterEntier(texte, qint64(std::floor(tirets[i] * d_Unit)));
    }
    texte.append(tirets.isEmpty() ? "] 0 d" : " ] 0 d");
    return texte;
}

void Plumet::PDFSetLineStyle(int pLineStyle)
{
    if (pLineStyle < 0 || pLineStyle >= int(std::size(kTirets))) {
        // clang-format off
        signaler(QStringLiteral("Style de Ligne - "), QStringLiteral("Code style de ligne incorrect : %1.\r\n"
                                                                   "Le style de ligne utilisé sera pSolid.").arg(pLineStyle));
        // clang-format on
        pLineStyle = 0;
    }
    str_LineStyle = LineStyleOperator(pLineStyle);
}

void Plumet::PDFSetDrawMode(int pDrawMode)
{
    static const QByteArray kModes[] = {"", "D", "DB"};
    if (pDrawMode < 0 || pDrawMode > 2) {
        signaler(QStringLiteral("Objet Rectangle - "),
                 QStringLiteral("Code type de traçage incorrect : %1.\r\n"
                                "Le type de traçage utilisé sera bordure et remplissage.")
                     .arg(pDrawMode));
        // An invalid code falls back to "DB", which both outlines and fills.
        pDrawMode = 2;
    }
    str_DrawMode = kModes[pDrawMode];
}

// The colours a closed shape needs in the current draw mode: the line colour to outline, the draw
// colour to fill, both for both.
void Plumet::couleursDuMode()
{
    // "D" and "DB" write the draw colour; "" and "DB" write the line colour.
    if (str_DrawMode.startsWith('D'))
        AppendLine(str_Content, str_DrawColor);
    if (str_DrawMode != "D")
        AppendLine(str_Content, str_LineColor);
}

Nb Plumet::epaisseur() const
{
    // The width is kept in user units and converted to points on each use, so it follows the unit
    // in force when drawing.
    return Nb{d_LineWidth * d_Unit};
}
