#pragma once

#include "sheetmodel/FormatBloc.h"

#include <QString>

#include <span>

// The comparison window's design as data, in twips from the top left corner of the client area.
// The two columns have the same layout: what is given for the left column stands DecalageDroite
// further right in the right one. Names are the controls' names, "Lbl_ComboMAG2(13)" for a member
// of an array; a caption label may belong to the other column's array, as the design has it.
namespace ConceptionCompare {

inline constexpr int GaucheColonne = 120;
inline constexpr int LargeurColonne = 6975;
inline constexpr int DecalageDroite = 7080;
inline constexpr int HauteurValeur = 255;
inline constexpr int HauteurLegende = 195;
// The client area: both columns and the lowest band, with the margin the design keeps.
inline constexpr int LargeurFenetre = 14295;
inline constexpr int HauteurFenetre = 11175;

inline const QString Titre = QStringLiteral("Comparaison des fichiers");

// A colour as red, green, blue.
struct Couleur
{
    int r;
    int g;
    int b;
};

// A coloured band behind a part of both columns.
struct Bande
{
    const char *nomGauche;
    const char *nomDroite;
    int haut;
    int hauteur;
    Couleur fond;
};

// The title of a column: the file's short name, its full path as tooltip.
struct TitreColonne
{
    const char *nom;
    int gauche;
    int largeur;
    const char16_t *initial;
};
inline constexpr int HautTitre = 120;
inline constexpr int HauteurTitre = 375;

// One sheet field: its caption, the caption labels and value labels of both columns, the row,
// the value label's left edge in the left column and its width, and the value label's initial
// text. Where the right column differs (caption text, width, initial text), it has its own.
struct Champ
{
    ChampBloc champ;
    const char16_t *legende;
    const char *nomLegendeGauche;
    const char *nomLegendeDroite;
    int haut;
    int gauche;
    int largeur;
    const char16_t *initial;
    const char16_t *legendeDroite = nullptr;
    int largeurDroite = 0;
    const char16_t *initialDroite = nullptr;

    QString texteLegende(int colonne) const;
    int largeurValeur(int colonne) const;
    QString texteInitial(int colonne) const;
};

// An option group: its frame and buttons in both columns.
struct Bouton
{
    const char16_t *legende;
    int haut; // inside the frame
    int largeur;
};

struct Groupe
{
    ChampBloc::Contenu contenu; // OptionPhase or OptSR
    const char16_t *legende;
    const char *cadreGauche;
    const char *cadreDroite;
    const char *boutonsGauche;
    const char *boutonsDroite;
    int gauche;
    int haut;
    int largeur;
    int hauteur;
    Couleur fond;
    std::span<const Bouton> boutons;
};
inline constexpr int GaucheBouton = 120;
inline constexpr int HauteurBouton = 255;

std::span<const Bande> bandes();
std::span<const TitreColonne> titres(); // left, right
std::span<const Champ> champs();
std::span<const Groupe> groupes();

// The value label of a field in a column (0 left, 1 right): "Lbl_Combo1(3)", "Lbl_ComboMAG2(106)".
QString nomValeur(ChampBloc champ, int colonne);

// "Option2_Phase(1)": the name of a button of an array.
QString nomElement(const char *tableau, int index);

} // namespace ConceptionCompare
