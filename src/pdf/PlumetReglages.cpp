/*
 * Validates and stores the PDF writer's page settings: unit, page format, orientation, margins and
 * layout mode. A code out of range is reported through signaler and then replaced by a default:
 * centimetre, A4, portrait or the simple layout. Page width, height and orientation are kept per
 * format slot, at index i_FormatSlot - 1, so every setter and getter here acts on the current
 * slot. PDFOrientation reads the slot's current size, so it must come after the format is set.
 */
#include "Plumet.h"

#include "EcriturePdf.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcAvis, "trevolux.messages")

struct Unite
{
    double points;
    const char *nom;
};
// Points per unit, where the position is the code given to PDFSetUnit; for example "mm" is 72 /
// 25.4, about 2.835 points. kCentimetre is the position of "cm".
constexpr Unite kUnites[] = {{1, "pt"}, {72 / 25.4, "mm"}, {72 / 2.54, "cm"}};
constexpr int kCentimetre = 2;

struct Format
{
    double largeur, hauteur;
};
// Width then height in points, where the position is the code given to PDFFormatPage; position 0
// is the fallback the messages call A4.
constexpr Format kFormats[] = {{595.28, 841.89}, {841.89, 1190.55}, {420.94, 595.28}, {612, 792}, {612, 1008}};

QString message(const char *refus, const QString &valeur, const char *remplacement)
{
    // For example, a refusal, the value 7 and a replacement give "<refusal>7.\r\n<replacement>",
    // with the value on the first line and the fallback on the second.
    return QString::fromUtf8(refus) + valeur + QStringLiteral(".\r\n") + QString::fromUtf8(remplacement);
}

} // namespace

void Plumet::signaler(const QString &contexte, const QString &texte) const
{
    // The title is the context followed by kVersionPlumet, so every report names the writer's
    // version.
    aviser({texte, contexte + QLatin1String(kVersionPlumet), Boutons::OK, Icone::Critique});
}

void Plumet::aviser(const Message &message) const
{
    // When no callback is installed, the title and text are written to the "trevolux.messages" log
    // category at info level.
    if (m_avis)
        m_avis(message);
    else
        qCInfo(lcAvis).noquote() << message.titre << ':' << message.texte;
}

void Plumet::PDFSetUnit(int str_Unite)
{
    if (str_Unite < 0 || str_Unite >= int(std::size(kUnites))) {
        signaler(QStringLiteral("Code Unité de Mesure - "),
                 message("Code unité de mesure incorrect : ", QString::number(str_Unite),
                         "L'Unité de Mesure utilisée sera le centimètre."));
        str_Unite = kCentimetre;
    }
    // d_Unit holds points per user unit; code 2 gives 72 / 2.54, about 28.35.
    d_Unit = kUnites[str_Unite].points;
}

QString Plumet::PDFGetUnit() const
{
    for (const Unite &u : kUnites) {
        // The comparison is exact, so only a value taken unchanged from kUnites finds a name; any
        // other d_Unit gives an empty string.
        if (d_Unit == u.points)
            return QLatin1String(u.nom);
    }
    return {};
}

void Plumet::PDFFormatPage(int str_FormatPage)
{
    // A negative code or one of 5 or more falls back to position 0.
    if (str_FormatPage < 0 || str_FormatPage >= int(std::size(kFormats))) {
        signaler(QStringLiteral("Format de Page - "),
                 message("Code format de page incorrect : ", QString::number(str_FormatPage),
                         "Le Format de page utilisé sera le format A4."));
        str_FormatPage = 0;
    }
    PDFPageWidth(kFormats[str_FormatPage].largeur);
    PDFPageHeight(kFormats[str_FormatPage].hauteur);
}

void Plumet::PDFFormatPage(const QList<double> &str_FormatPage)
{
    // With fewer than two values, the values given are listed in the message and the integer
    // overload sets position 0. Values after the second are ignored.
    if (str_FormatPage.size() < 2) {
        QStringList valeurs;
        for (double v : str_FormatPage)
            valeurs << QString::number(v);
        signaler(QStringLiteral("Format de Page - "),
                 message("Code format de page incorrect : ", valeurs.join(QStringLiteral(", ")),
                         "Le Format de page utilisé sera le format A4"));
        PDFFormatPage(0);
        return;
    }
    PDFPageWidth(str_FormatPage.at(0));
    PDFPageHeight(str_FormatPage.at(1));
}

void Plumet::PDFOrientation(int str_Orientation)
{
    // Both sides are read before either is written, so the swap below uses the old width and
    // height.
    const qint16 largeur = Entier16(PDFGetPageWidth());
    const qint16 hauteur = Entier16(PDFGetPageHeight());
    if (str_Orientation != 0 && str_Orientation != 1) {
        signaler(QStringLiteral("Type d'Orientation de Page - "),
                 message("Code orientation de page incorrect : ", QString::number(str_Orientation),
                         "L'Orientation de la page sera le mode portrait."));
        // Only 0 (landscape) and 1 (portrait) are accepted; any other code becomes portrait.
        str_Orientation = 1;
    }
    // Landscape swaps whatever shape the page has; portrait keeps it and only rounds it.
    const bool paysage = str_Orientation == 0;
    PDFPageWidth(paysage ? hauteur : largeur);
    PDFPageHeight(paysage ? largeur : hauteur);
    // Records 'l' or 'p' for the current slot alongside its size.
    a_FormatOrientation[i_FormatSlot - 1] = paysage ? 'l' : 'p';
}

void Plumet::PDFPageWidth(double in_PageWidth)
{
    // i_FormatSlot counts from 1, so it must be at least 1 before any of these accessors is
    // called.
    a_FormatWidth[i_FormatSlot - 1] = in_PageWidth;
}

void Plumet::PDFPageHeight(double in_PageHeight)
{
    a_FormatHeight[i_FormatSlot - 1] = in_PageHeight;
}

double Plumet::PDFGetPageWidth() const
{
    return a_FormatWidth.at(i_FormatSlot - 1);
}

double Plumet::PDFGetPageHeight() const
{
    return a_FormatHeight.at(i_FormatSlot - 1);
}

void Plumet::PDFSetMargins(int in_left, int in_top, int in_right, int in_bottom)
{
    // -1 repeats the opposite side: PDFSetMargins(20, 10, -1, -1) gives left 20, top 10, right 20
    // and bottom 10.
    if (in_right == -1)
        in_right = in_left;
    if (in_bottom == -1)
        in_bottom = in_top;
    const qint16 gauche = Entier16(in_left);
    const qint16 haut = Entier16(in_top);
    const qint16 droite = Entier16(in_right);
    const qint16 bas = Entier16(in_bottom);
    i_LeftMargin = gauche;
    i_TopMargin = haut;
    i_RightMargin = droite;
    i_BottomMargin = bas;
}

void Plumet::PDFSetLayoutMode(int pLayoutMode)
{
    // Codes 0 to 3 are kept; any other code becomes 0.
    if (pLayoutMode < 0 || pLayoutMode > 3) {
        // clang-format off
        signaler(QStringLiteral("Layout Mode - "),
                 message("Layout incorrect : ", QString::number(pLayoutMode), "Le Layout utilisé sera le layout simple."));
        // clang-format on
        pLayoutMode = 0;
    }
    v_LayoutMode = pLayoutMode;
}
