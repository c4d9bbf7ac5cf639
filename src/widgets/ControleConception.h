#pragma once

#include <QString>

// A window's design as data: every control with its place (in twips, inside its container),
// design caption and tooltip, font and colours. A window is built from its table and laid out
// from it, so a control's place is written once.

enum class SorteControle { Forme, Etiquette, Cadre, Combo, Option, Case, Texte, Image, Bouton };

enum class Police {
    SansSerif, // "MS Sans Serif" of the design
    Ronde,     // "Comic Sans MS", the rounded script font of the design
};

enum class Alignement { Gauche, Centre, Droite };

// The blocks of the composition that the layout moves sideways (window-level controls only).
enum class Bloc { Aucun, Entete, Photos, Machine, Materiel, Cordon, Parametres };

struct StyleControle
{
    static constexpr long Transparent = -1;

    Police police = Police::SansSerif;
    double points = 8.25;
    bool gras = true;
    long couleurTexte = 0;          // &H00BBGGRR
    long couleurFond = Transparent; // &H00BBGGRR, or the container's background
    Alignement alignement = Alignement::Gauche;
};

struct ControleConception
{
    SorteControle sorte = SorteControle::Etiquette;
    QString nom;       // the control name; "ComboMAG(24)" for a member of an array
    QString conteneur; // the frame holding it; empty for the window itself
    int gauche = 0;    // twips
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;
    Bloc bloc = Bloc::Aucun;
    QString legende;   // design caption of labels, frames, options, check box, buttons
    QString infobulle; // design tooltip
    StyleControle style;
    bool visible = true;
    bool coche = false;      // options set in the design
    bool verrouille = false; // text boxes that show derived values and refuse typing
    bool tailleAuto = false; // a label as wide as its caption, from its left edge
    int gaucheFixe = -1;     // left edge of the fixed layout when it differs from the design

    int gaucheDisposition() const { return gaucheFixe >= 0 ? gaucheFixe : gauche; }
};
