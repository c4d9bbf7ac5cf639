#include "Plumet.h"

#include "EcriturePdf.h"

#include "platform/Cp1252.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kBleu = 0xFF0000;

// Most text is made of characters that are their own byte and need no escape: eight of them at a
// time are checked and written at once. False, and nothing written, when one of them is not.
bool huitOctetsSimples(const QChar *texte, char *sortie)
{
#if defined(__SSE2__)
    const __m128i caracteres = _mm_loadu_si128(reinterpret_cast<const __m128i *>(texte));
    // Above U+00FF the table decides.
    const __m128i hauts = _mm_and_si128(caracteres, _mm_set1_epi16(short(0xFF00)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(hauts, _mm_setzero_si128())) != 0xFFFF)
        return false;
    const __m128i octets = _mm_packus_epi16(caracteres, caracteres);
    // So it does from U+0080 to U+009F; "(", ")" and "\" are escaped.
    const __m128i c1 = _mm_cmpeq_epi8(_mm_and_si128(octets, _mm_set1_epi8(char(0xE0))), _mm_set1_epi8(char(0x80)));
    const __m128i parentheses =
        _mm_or_si128(_mm_cmpeq_epi8(octets, _mm_set1_epi8('(')), _mm_cmpeq_epi8(octets, _mm_set1_epi8(')')));
    const __m128i barre = _mm_cmpeq_epi8(octets, _mm_set1_epi8('\\'));
    if ((_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(c1, parentheses), barre)) & 0xFF) != 0)
        return false;
    _mm_storel_epi64(reinterpret_cast<__m128i *>(sortie), octets);
    return true;
#else
    Q_UNUSED(texte)
    Q_UNUSED(sortie)
    return false;
#endif
}

// The text as the inside of a literal string: each character encoded, escaped and measured in
// one pass, straight into the content. Gives back its width in thousandths of the font size.
qint64 ecrireChaine(TamponPdf &sortie, QStringView texte, const LargeursPolice &largeurs)
{
    qint64 milliemes = 0;
    char *p = sortie.place(2 * texte.size());
    const auto unCaractere = [&](QChar c) {
        const char octet = Cp1252::octet(c);
        p = echapper(p, octet);
        milliemes += largeurs[static_cast<unsigned char>(octet)];
    };
    const QChar *c = texte.data();
    const QChar *const fin = c + texte.size();
    while (fin - c >= 8) {
        if (huitOctetsSimples(c, p)) {
            for (int i = 0; i < 8; ++i)
                milliemes += largeurs[static_cast<unsigned char>(p[i])];
            p += 8;
            c += 8;
            continue;
        }
        for (const QChar *bloc = c + 8; c != bloc; ++c)
            unCaractere(*c);
    }
    for (; c != fin; ++c)
        unCaractere(*c);
    sortie.avancer(p);
    return milliemes;
}

} // namespace

void Plumet::PDFTextOut(const QString &str_Text, double x, double y)
{
    ecrireTexte(str_Text, x, y);
}

// x and y of 0 stand for the current position; both come back as used.
void Plumet::ecrireTexte(QStringView texte, double &x, double &y)
{
    const LargeursPolice &largeurs = largeursCourantes();
    const int police = numeroPolice();
    if (x == 0)
        x = d_X;
    if (y == 0)
        y = d_Y;
    if (i_FontSize == 0)
        i_FontSize = 10;
    const double k = d_Unit;
    TamponPdf &m = str_Content;
    m.ligne("q ", str_TextColor, ' ');
    m.ligne("%DEBUT_TEXT/%");
    m.ligne("BT");
    if (d_Rotation == 0) {
        m.ligne(Nb{(i_LeftMargin + x) * k}, ' ', Nb{hauteurPage() - y * k}, " Td");
    } else {
        matriceDeTexte(d_Rotation, x, y);
        d_Rotation = 0;
    }
    m.ligne("/F", police, ' ', Nb{double(i_FontSize)}, " Tf");
    m.ajouter('(');
    const qsizetype debutChaine = m.size();
    const double largeur = enPoints(ecrireChaine(m, texte, largeurs), i_FontSize);
    const qsizetype blancs = boUnderline ? m.octets().sliced(debutChaine).count(' ') : 0; // escapes add none
    m.ligne(") Tj");
    m.ligne("ET");
    if (boUnderline)
        UnderlineBar(0, blancs, largeur, x * k, y * k);
    m.ligne("Q");
    m.ligne("%FIN_TEXT/%");
    boUnderline = false;
    // Widths and sizes are in points; the position is in user units.
    d_X = x + largeur / k;
    d_Y = y + i_FontSize / k;
}

// Turned text starts at x itself: the left margin is not added.
void Plumet::matriceDeTexte(double angle, double x, double y)
{
    const double radians = angle * 3.1416 / 180;
    const double k = d_Unit;
    AppendLine(str_Content, Nb{std::cos(radians), 5}, ' ', Nb{-std::sin(radians), 5}, ' ', Nb{std::sin(radians), 5},
               ' ', Nb{std::cos(radians), 5}, ' ', Nb{x * k}, ' ', Nb{hauteurPage() - y * k}, " Tm");
}

// A thin filled bar under a text of `blancs` spaces and `largeurTxt` points, in the text colour, as
// a line of the content. Mode 0 is a line of text, -1 a cell line.
void Plumet::UnderlineBar(int mode, qsizetype blancs, double largeurTxt, double x0, double y0)
{
    const int taille = i_FontSize;
    const int cm = i_CellMargin;
    const double u = std::nearbyint(largeurTexte("up", taille));
    const double largeurBlanc = largeurTexte(" ", taille);
    const double ws = d_WordSpacing;
    double largeur = blancs * largeurBlanc + largeurTxt + blancs * ws;
    if (ws != 0)
        largeur -= (blancs + 1) * cm;
    const double epaisseurBarre = largeur * (-2.0 / 1000);
    double x = x0;
    double y = y0 - 3;
    if (mode == 0) {
        x = std::nearbyint(i_LeftMargin * d_Unit + x0);
        y = hauteurPage() - (y0 - u * taille / 1000) - 2;
    } else {
        largeur -= cm;
    }
    AppendLine(str_Content, Nb{x}, ' ', Nb{y}, ' ', Nb{largeur}, ' ', Nb{epaisseurBarre}, " re f");
}

void Plumet::PDFLink(double x, double y, const QString &str_Text, const QString &str_Link)
{
    largeursCourantes(); // a font that cannot be measured fails before anything is drawn
    if (i_FontSize == 0)
        i_FontSize = 10;
    AppendLine(str_Content, "%DEBUT_LINK/%");
    boUnderline = true;
    const QByteArray octets = Cp1252::encode(str_Text);
    // The area: the image just placed, the text that sized the shape, the rectangle's width, or
    // the text itself, which is then the only one drawn.
    double largeur = 0;
    double hauteur = i_FontSize;
    QStringView dessine;
    if (boImageLink) {
        PDFSetTextColor(kBleu);
        largeur = std::floor(d_ImageWidth);
        hauteur = std::floor(d_ImageHeight);
    } else if (str_LinkShape == "ELLIPSE" || str_LinkShape == "CELL") {
        largeur = std::floor(largeurTexte(str_LinkText, i_FontSize));
    } else if (str_LinkShape == "RECTANGLE") {
        largeur = Entier16(l_LinkWidth);
    } else {
        largeur = std::floor(largeurTexte(octets, i_FontSize));
        dessine = str_Text;
    }
    ecrireTexte(dessine, x, y);
    boImageLink = false;
    boUnderline = false;
    str_LinkShape.clear();
    AddLinkRecord(x, y, largeur, hauteur, str_Link.isEmpty() ? str_Text : str_Link);
    AppendLine(str_Content, "%FIN_LINK/%");
}

void Plumet::AttachLink(const QString &url, bool surImage, double x, double y)
{
    boImageLink = surImage;
    if (!url.isEmpty())
        PDFLink(x, y, url);
    str_LinkText.clear();
    boImageLink = false;
}

// The area's top edge is at y, in points up from the bottom of the page; it reaches down.
void Plumet::AddLinkRecord(double x, double y, double largeur, double hauteur, const QString &cible)
{
    if (i_PageCount < 1)
        return; // drawn before the document began: dropped with the rest of that content
    const double k = d_Unit;
    if (a_Links.size() < i_PageCount)
        a_Links.resize(i_PageCount);
    a_Links[i_PageCount - 1].append(
        Lien{x * k, hauteurPage() - y * k, largeur * k, hauteur * k, Cp1252::encode(cible)});
}
