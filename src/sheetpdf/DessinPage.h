#pragma once

#include "picklists/Champ.h"
#include "sheetmodel/FicheParametres.h"

#include <QString>
#include <QStringView>

#include <span>

class Plumet;

// What the blocks of the sheet page are drawn with. Positions are points from the top-left corner
// of the A4 page, y downwards; a text's position is the left end of its baseline as the writer
// takes it (the writer adds its left margin of 1 point). The page uses Helvetica only.
namespace DessinPage {

// Helvetica in a size and a style: 0 regular, 1 italic, 2 bold.
struct Police
{
    int taille;
    int style = 0;
};

// Colours as the writer takes them: red + 256 × green + 65536 × blue.
namespace Couleur {
inline constexpr long Noir = 0;
inline constexpr long Rouge = 255;
inline constexpr long GrisClair = 14737632;
} // namespace Couleur

struct Texte
{
    QStringView texte;
    double x;
    double y;
    Police police;
    long couleur = Couleur::Noir;
};

void ecrire(Plumet &p, const QString &texte, double x, double y, Police police, long couleur = Couleur::Noir);
void ecrire(Plumet &p, std::span<const Texte> textes);

// A text the user typed, in the cell whose right rule stands at `droite`: one too wide for the
// cell is set a size smaller, down to 6 points, so that it stays inside its frame.
void ecrireDans(Plumet &p, const QString &texte, double x, double y, double droite, Police police,
                long couleur = Couleur::Noir);

// A field of the sheet printed as it stands, followed by a suffix, in its cell; drawn on a
// numbered sheet when the field is not empty (blanks count as text).
struct Valeur
{
    Champ champ;
    double x;
    double y;
    double droite;
    QStringView suffixe = {};
    Police police = {10};
    long couleur = Couleur::Noir;
};

const QString &texteChamp(const FicheParametres &fiche, Champ champ);
// A sheet with a parameter number; one without is printed as a blank form, labels only.
bool numerotee(const FicheParametres &fiche);
void ecrire(Plumet &p, const FicheParametres &fiche, std::span<const Valeur> valeurs);

// How lines are drawn: their colour, width and style (0 solid, 1 dashed).
struct Plume
{
    long couleur;
    double epaisseur;
    int style = 0;
};

// A rule: horizontal to the right or vertical downwards from (x, y).
struct Trait
{
    enum Sens { H, V } sens;
    double x;
    double y;
    double longueur;
};

void tracer(Plumet &p, Plume plume, std::span<const Trait> traits);

struct Rectangle
{
    double x;
    double y;
    double largeur;
    double hauteur;
};

// Rectangles filled and outlined in one colour, with the width and style of the plume.
void remplir(Plumet &p, Plume plume, std::span<const Rectangle> rectangles);

} // namespace DessinPage
