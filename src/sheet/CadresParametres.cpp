/*
 * Maps each swap command to the frame to show, the frame to hide and an optional field to focus.
 * It also tests whether a press falls in a frame's caption area.
 */
#include "CadresParametres.h"

namespace {

const QString Stand = QStringLiteral("Frm_ParamStand");
const QString Specif = QStringLiteral("Frm_ParamSpecif");

} // namespace

namespace CadresParametres {

Bascule bascule(Commande commande)
{
    switch (commande) {
    case Commande::BoutonStand:
        return {Specif, Stand, QStringLiteral("ComboMAG(42)")};
    case Commande::BoutonSpecif:
        return {Stand, Specif, QStringLiteral("ComboMAG(23)")};
    case Commande::MenuSpecif:
    case Commande::ClicCadreStand:
        return {Specif, Stand, {}};
    case Commande::MenuStand:
    case Commande::ClicCadreSpecif:
        return {Stand, Specif, {}};
    }
    // Reached only for a value outside the enum, and then it gives three empty strings.
    return {};
}

bool dansZoneTitre(int xTwips, int yTwips)
{
    // For example, (150, 100) is inside, while (100, 100) is outside because the bounds are
    // excluded.
    return xTwips > 100 && xTwips < 2400 && yTwips > 40 && yTwips < 300;
}

} // namespace CadresParametres
