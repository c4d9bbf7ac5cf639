#include "Plumet.h"

#include "EcriturePdf.h"

#include "platform/Cp1252.h"

#include <array>
#include <cmath>

namespace {

const QByteArray kAlignements[] = {"C", "L", "R", "FJ"};

// std::rint for a line's width, never negative and far below 2^52, without a call: once 2^52 is
// added no bit below the unit is left, and the addition rounds halves to even as rint does.
double arrondiLargeur(double v)
{
    constexpr double kDeuxPuissance52 = 4503599627370496.0;
    return (v + kDeuxPuissance52) - kDeuxPuissance52;
}

} // namespace

void Plumet::PDFSetAlignement(int gAlignement)
{
    if (gAlignement < 0 || gAlignement >= int(std::size(kAlignements))) {
        signaler(QStringLiteral("Code Alignement de Cellule - "),
                 QStringLiteral("Code alignement incorrect : %1.\r\nL'alignement utilisé sera l'alignement à gauche.")
                     .arg(gAlignement));
        gAlignement = 1;
    }
    str_Alignement = kAlignements[gAlignement];
}

QString Plumet::PDFGetAlignement() const
{
    if (str_Alignement == "C")
        return QStringLiteral("Center");
    if (str_Alignement == "R")
        return QStringLiteral("Right");
    return QStringLiteral("Left");
}

void Plumet::PDFSetBorder(int gBorder)
{
    static const QByteArray kBords[] = {"0", "1", "T", "B", "L", "R"};
    if (gBorder >= 0 && gBorder < int(std::size(kBords))) {
        str_Border = kBords[gBorder];
        return;
    }
    // Other codes are read by their digits: 2345 gives every side, 24 the left and the top.
    const QByteArray chiffres = QByteArray::number(gBorder);
    str_Border.clear();
    if (chiffres.contains('4'))
        str_Border += 'L';
    if (chiffres.contains('5'))
        str_Border += 'R';
    if (chiffres.contains('2'))
        str_Border += 'T';
    if (chiffres.contains('3'))
        str_Border += 'B';
}

void Plumet::PDFCell(const QString &str_Text, double x, double y, double w, double h)
{
    const LargeursPolice &table = largeursCourantes();
    if (i_FontSize == 0)
        i_FontSize = 10;
    const QByteArray texte = Cp1252::encode(str_Text);
    const qsizetype nb = texte.size();
    const int taille = i_FontSize;
    // The inner width scaled by 10 / size: it equals the inner width at size 10 only.
    const double largeurMaxi = (w - 2 * i_CellMargin) * 10.0 / taille;

    // Sides of the first line, then of the lines after it; the last line closes the bottom.
    const QByteArray bord = str_Border.toUpper();
    QByteArray cotes;
    QByteArray cotesSuivants;
    if (bord == "1") {
        cotes = "LRT";
        cotesSuivants = "LR";
    } else {
        if (bord.contains('L'))
            cotesSuivants += 'L';
        if (bord.contains('R'))
            cotesSuivants += 'R';
        cotes = cotesSuivants;
        if (bord.contains('T'))
            cotes += 'T';
    }

    AppendLine(str_Content, "%DEBUT_CELL/%");
    bool premiere = true;
    double yLigne = y;
    auto dessiner = [&](qsizetype debut, qsizetype fin, double xLigne, const QByteArray &code) {
        DrawCellLine(QByteArrayView(texte).sliced(debut, fin - debut), xLigne, yLigne, w, h, code);
        yLigne = d_Y;
        premiere = false;
    };

    const std::array<double, 256> &largeurs = largeursCellule(table, taille);

    qsizetype i = 0;
    qsizetype j = 0;
    qsizetype coupure = -1;
    double largeur = 0;
    while (i < nb) {
        if (texte[i] == '\r' && i + 1 < nb && texte[i + 1] == '\n') {
            dessiner(j, i, x, premiere ? cotes : cotesSuivants);
            i += 2;
            j = i;
            coupure = -1;
            largeur = 0;
            continue;
        }
        const auto c = static_cast<unsigned char>(texte[i]);
        if (c == ' ')
            coupure = i;
        largeur = arrondiLargeur(largeur + largeurs[c]);
        if (largeur <= largeurMaxi) {
            ++i;
            continue;
        }
        if (coupure < 0) {
            if (i == j)
                ++i; // a line holds at least one character
            dessiner(j, i, x, premiere ? cotes : cotesSuivants);
        } else {
            dessiner(j, coupure, x - i_CellMargin, premiere ? cotes : cotesSuivants);
            i = coupure + 1;
        }
        j = i;
        coupure = -1;
        largeur = 0;
    }
    QByteArray derniers = premiere ? cotes : cotesSuivants;
    if (bord == "1" || bord.contains('B'))
        derniers += 'B';
    if (bord == "0")
        derniers = "0";
    dessiner(j, nb, x - i_CellMargin, derniers);

    str_Border = "0"; // a border lasts one cell
    boUnderline = false;
    if (str_Alignement == "FJ") {
        AppendLine(str_Content, "0 Tw");
        d_WordSpacing = 0;
    }
    AppendLine(str_Content, "%FIN_CELL/%");
}

// Each character's width in points at the size, worked out once for a run of cells in one font
// and size: a line's width is added up character by character, rounded at each step, and a
// division per character would be most of the time a long cell takes.
const std::array<double, 256> &Plumet::largeursCellule(const LargeursPolice &table, int taille)
{
    if (m_largeursCellule.police != &table || m_largeursCellule.taille != taille) {
        for (std::size_t c = 0; c < table.size(); ++c)
            m_largeursCellule.points[c] = double(table[c]) * taille / 1000;
        m_largeursCellule.police = &table;
        m_largeursCellule.taille = taille;
    }
    return m_largeursCellule.points;
}

// One line of a cell with the sides `code` names (upper case; "0" and "1" draw none).
void Plumet::DrawCellLine(QByteArrayView octets, double x, double y, double w, double h, QByteArrayView code)
{
    const int police = numeroPolice();
    const double k = d_Unit;
    const double H = hauteurPage();
    const int cm = i_CellMargin;
    const int taille = i_FontSize;
    const bool cotesTraces = code != "0" && code != "1";
    if (str_Alignement.isEmpty())
        str_Alignement = "L";

    const double largeurTxt = largeurTexte(octets, taille);
    const bool justifie = str_Alignement == "FJ";
    double decalage = 0; // in points
    if (str_Alignement == "R") {
        decalage = std::nearbyint(k * w - cm - std::nearbyint(largeurTxt));
    } else if (str_Alignement == "C") {
        decalage = std::nearbyint((k * w - std::nearbyint(largeurTxt)) / 2);
    } else if (str_Alignement == "L") {
        decalage = 2 * cm;
    } else if (justifie) {
        const auto blancs = octets.count(' ');
        d_WordSpacing = (k * w - (blancs + 1) * cm - largeurTxt) / double(blancs > 0 ? blancs : 1);
        decalage = 2 * cm;
    }
    // The baseline lies at the middle of the box, lowered by three tenths of the font size.
    const double ligneDeBase = H - (y * k + h * k / 2 + 0.3 * taille);

    TamponPdf &m = str_Content;
    m.ligne(QByteArrayView(str_LineColor).trimmed());
    m.ligne(QByteArrayView(str_DrawColor).trimmed());
    if (cotesTraces)
        m.ligne(epaisseur(), " w");
    if (justifie)
        m.ligne(Nb{k * d_WordSpacing, 3}, " Tw");

    // The box and its sides, each operator ended by a CR, go out as one line.
    bool dessin = false;
    if (boFill) {
        m.ajouterPieces(Nb{x * k}, ' ', Nb{H - y * k}, ' ', Nb{w * k}, ' ', Nb{-h * k}, " re f\r");
        dessin = true;
    }
    auto cote = [&](char lettre, double x1, double y1, double x2, double y2, const char *fin) {
        if (!cotesTraces || !code.contains(lettre))
            return;
        m.ajouterPieces(Nb{x1 * k}, ' ', Nb{H - y1 * k}, " m ", Nb{x2 * k}, ' ', Nb{H - y2 * k}, fin, '\r');
        dessin = true;
    };
    cote('L', x, y, x, y + h, " l S");
    cote('T', x, y, x + w, y, " l S ");
    cote('R', x + w, y, x + w, y + h, " l S ");
    cote('B', x, y + h, x + w, y + h, " l S ");
    if (dessin)
        m.ligne();

    m.ligne("q ", str_TextColor, ' ');
    if (boUnderline)
        UnderlineBar(-1, octets.count(' '), largeurTxt, decalage + x * k, ligneDeBase);
    m.ligne("BT");
    m.ligne("/F", police, ' ', taille, " Tf");
    m.ligne(Nb{decalage + x * k}, ' ', Nb{ligneDeBase}, " Td");
    m.ajouter('(');
    m.ajouterEchappe(octets);
    m.ligne(") Tj");
    m.ligne("ET");
    m.ligne("Q");
    d_X = x + w;
    d_Y = y + h;
}
