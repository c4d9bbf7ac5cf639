#pragma once

#include <QString>

// The standard and the specific parameters share one place of the window; one frame shows at a
// time. Buttons, menu items and a press on a frame's caption swap them.
namespace CadresParametres {

enum class Commande {
    BoutonStand,     // Cmd_ParamStand "->"
    BoutonSpecif,    // Cmd_ParamSpecif "<-"
    MenuStand,       // mnuParamStand, Ctrl+L
    MenuSpecif,      // mnuParamSpecif, Ctrl+M
    ClicCadreStand,  // a press in the caption area of Frm_ParamStand
    ClicCadreSpecif, // a press in the caption area of Frm_ParamSpecif
};

struct Bascule
{
    QString montre;
    QString cache;
    QString focus; // the field that takes the focus; empty: the focus stays where it is
};

Bascule bascule(Commande commande);

// A press at (x, y), in twips from the frame's top-left corner, falls in its caption area
// (bounds excluded), whatever the button and the shift keys.
bool dansZoneTitre(int xTwips, int yTwips);

} // namespace CadresParametres
