#pragma once

#include <QString>

#include <optional>

// Where Enter sends the focus from a field of the sheet, by control name ("Combo(3)",
// "ComboMAG(17)", "TB_Resistivite"). The chain runs down the header, through the bead and joint
// block in the order of the window, then the standard parameters; the specific parameters have a
// chain of their own.
namespace ChaineFocus {

struct Suivant
{
    QString cible;                  // the control that takes the focus; passed over when it cannot
    bool montrerParamStand = false; // show Frm_ParamStand and hide Frm_ParamSpecif first
};

// Nothing for a control that Enter does not move from.
std::optional<Suivant> suivant(const QString &controle);

} // namespace ChaineFocus
