#include "MiseEnPageGuide.h"

#include "pdf/Plumet.h"

#include <QStringList>

namespace {

constexpr double PointsParMm = 72.0 / 25.4;
constexpr double Marge = 20;        // mm, all four sides
constexpr double Retrait = 6;       // mm, text of a list item
constexpr double Interligne = 1.45; // line height / font size

struct Style
{
    int taille;
    int graisse;  // the writer's style digit: 0 regular, 2 bold
    double avant; // mm of space above
};

Style styleDe(BlocGuide::Sorte sorte)
{
    switch (sorte) {
    // clang-format off
    case BlocGuide::Sorte::Titre: return {18, 2, 0};
    case BlocGuide::Sorte::Chapitre: return {14, 2, 7};
    case BlocGuide::Sorte::Section: return {11, 2, 4};
    case BlocGuide::Sorte::Paragraphe: return {10, 0, 2};
    case BlocGuide::Sorte::Puce: return {10, 0, 1};
        // clang-format on
    }
    return {10, 0, 2};
}

class Mise
{
public:
    Mise(Plumet &pdf, QString pied)
        // clang-format off
        : m_pdf(pdf), m_pied(std::move(pied)), m_y(Marge)
    {
    }
    // clang-format on

    void bloc(const BlocGuide &b)
    {
        const Style s = styleDe(b.sorte);
        const double retrait = b.sorte == BlocGuide::Sorte::Puce ? Retrait : 0;
        police(s.taille, s.graisse);
        const double hauteur = s.taille * Interligne / PointsParMm;
        const QStringList lignes = couper(b.texte, largeurTexte() - retrait);
        // A heading never stays alone at the foot of a page.
        const int gardees = b.sorte == BlocGuide::Sorte::Chapitre || b.sorte == BlocGuide::Sorte::Section ? 3 : 1;
        reserver(s.avant + hauteur * std::min<qsizetype>(gardees, lignes.size()));
        if (m_y > Marge)
            m_y += s.avant;
        signet(b);
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            reserver(hauteur);
            m_y += hauteur;
            if (i == 0 && b.sorte == BlocGuide::Sorte::Puce)
                m_pdf.PDFTextOut(QStringLiteral("•"), Marge + 1.5, m_y);
            m_pdf.PDFTextOut(lignes[i], Marge + retrait, m_y);
        }
    }

    void terminer()
    {
        piedDePage();
        m_pdf.PDFEndPage();
    }

private:
    // The writer gives the page in points and text widths in points for a size it is told.
    double largeurPage() const { return m_pdf.PDFGetPageWidth() / PointsParMm; }
    double hauteurPage() const { return m_pdf.PDFGetPageHeight() / PointsParMm; }
    double largeurTexte() const { return largeurPage() - 2 * Marge; }
    double basDePage() const { return hauteurPage() - Marge; }
    double largeur(const QString &texte) { return m_pdf.PDFGetStringWidth(texte, {}, m_taille) / PointsParMm; }

    void police(int taille, int graisse)
    {
        m_pdf.PDFSetFont(0, taille, graisse);
        m_taille = taille;
        m_graisse = graisse;
    }

    void signet(const BlocGuide &b)
    {
        if (b.sorte == BlocGuide::Sorte::Chapitre)
            m_pdf.PDFSetBookmark(b.texte, 0, m_y);
        else if (b.sorte == BlocGuide::Sorte::Section)
            m_pdf.PDFSetBookmark(b.texte, 1, m_y);
    }

    // Starts a new page when the height does not fit on this one.
    void reserver(double hauteur)
    {
        if (m_y + hauteur <= basDePage())
            return;
        // The footer is set in its own size; the flow goes on in its own on the next page.
        const int taille = m_taille;
        const int graisse = m_graisse;
        piedDePage();
        m_pdf.PDFEndPage();
        m_pdf.PDFNewPage();
        police(taille, graisse);
        m_y = Marge;
    }

    void piedDePage()
    {
        police(8, 0);
        const QString texte = m_pied + QStringLiteral(" - ") + QString::number(m_pdf.PDFPageNumber());
        m_pdf.PDFTextOut(texte, (largeurPage() - largeur(texte)) / 2, hauteurPage() - Marge / 2);
    }

    // The words of the text in lines no wider than the width, in the current font.
    QStringList couper(const QString &texte, double largeurMaxi)
    {
        QStringList lignes;
        QString ligne;
        const QStringList mots = texte.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &mot : mots) {
            const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
            if (!ligne.isEmpty() && largeur(essai) > largeurMaxi) {
                lignes.append(ligne);
                ligne = mot;
            } else {
                ligne = essai;
            }
        }
        if (!ligne.isEmpty())
            lignes.append(ligne);
        return lignes;
    }

    Plumet &m_pdf;
    QString m_pied;
    double m_y;
    int m_taille = 10;
    int m_graisse = 0;
};

} // namespace

void mettreEnPageGuide(Plumet &pdf, const QList<BlocGuide> &blocs, const QString &piedDePage)
{
    Mise mise(pdf, piedDePage);
    for (const BlocGuide &b : blocs)
        mise.bloc(b);
    mise.terminer();
}
