/*
 * Draws the sheet page's texts, field values, rules and filled rectangles on a Plumet. Each
 * drawing call first sets the writer's font, colour or pen, so no call relies on what an earlier
 * one left behind. Field values are printed only on numbered sheets, and a value too wide for its
 * cell is shrunk to fit.
 */
#include "DessinPage.h"

#include "pdf/Plumet.h"
#include "sheetmodel/NomsChamps.h"

namespace DessinPage {

namespace {

// The font passed to every PDFSetFont call.
constexpr int Helvetica = 0;
// The floor in points for ecrireDans's shrinking; a text still too wide at this size is printed at
// it anyway.
constexpr int TailleMinimale = 6;
// Room kept between a text and the rule on its right, beyond the writer's left margin.
constexpr double Jeu = 2;

void plume(Plumet &p, Plume plume)
{
    p.PDFSetLineColor(double(plume.couleur));
    p.PDFSetLineWidth(plume.epaisseur);
    p.PDFSetLineStyle(plume.style);
}

} // namespace

void ecrire(Plumet &p, const QString &texte, double x, double y, Police police, long couleur)
{
    p.PDFSetFont(Helvetica, police.taille, police.style);
    p.PDFSetTextColor(double(couleur));
    p.PDFTextOut(texte, x, y);
}

void ecrireDans(Plumet &p, const QString &texte, double x, double y, double droite, Police police, long couleur)
{
    // Room left for the text, e.g. a cell from x 100 to a rule at 200 with the writer's 1-point
    // margin and Jeu 2 leaves 200 − 100 − 1 − 2 = 97 points.
    const double largeur = droite - x - p.PDFGetLeftMargin() - Jeu;
    // The face and style must be set before measuring, so that PDFGetStringWidth measures the
    // glyphs that will be drawn.
    p.PDFSetFont(Helvetica, police.taille, police.style); // the widths of the face
    int taille = police.taille;
    // Sizes step down one point at a time, so a 10-point text can end at 9, 8, 7 or 6.
    while (taille > TailleMinimale && p.PDFGetStringWidth(texte, {}, taille) > largeur)
        --taille;
    ecrire(p, texte, x, y, {taille, police.style}, couleur);
}

void ecrire(Plumet &p, std::span<const Texte> textes)
{
    for (const Texte &t : textes)
        ecrire(p, t.texte.toString(), t.x, t.y, t.police, t.couleur);
}

const QString &texteChamp(const FicheParametres &fiche, Champ champ)
{
    return champ.tableau == Tableau::Combo ? fiche.combo[std::size_t(champ.index)]
                                           : fiche.comboMAG[std::size_t(champ.index)];
}

bool numerotee(const FicheParametres &fiche)
{
    return !fiche.comboMAG[ChampMAG::NumeroParam].isEmpty();
}

void ecrire(Plumet &p, const FicheParametres &fiche, std::span<const Valeur> valeurs)
{
    // An unnumbered sheet is a blank form, so none of its values are written.
    if (!numerotee(fiche))
        return;
    for (const Valeur &v : valeurs) {
        const QString &texte = texteChamp(fiche, v.champ);
        // Only empty fields are skipped; a field holding spaces is written along with its suffix.
        if (!texte.isEmpty())
            ecrireDans(p, texte + v.suffixe.toString(), v.x, v.y, v.droite, v.police, v.couleur);
    }
}

void tracer(Plumet &p, Plume plume, std::span<const Trait> traits)
{
    // The pen is set once and applies to every rule in the span.
    DessinPage::plume(p, plume);
    for (const Trait &t : traits) {
        if (t.sens == Trait::H)
            p.PDFDrawLineHor(t.x, t.y, t.longueur);
        else
            p.PDFDrawLineVer(t.x, t.y, t.longueur);
    }
}

void remplir(Plumet &p, Plume plume, std::span<const Rectangle> rectangles)
{
    DessinPage::plume(p, plume);
    // The draw colour also takes the plume's colour, so each rectangle's fill matches its outline.
    p.PDFSetDrawColor(double(plume.couleur));
    p.PDFSetDrawMode(2);
    for (const Rectangle &r : rectangles)
        p.PDFDrawRectangle(r.x, r.y, r.largeur, r.hauteur);
}

} // namespace DessinPage
