#pragma once

#include <QList>

// What a change of a welding field sets off, as the main window runs it: on a choice from the
// list or a released key (ChangementComboMAG), and when the focus leaves the field.
namespace ReglesChangement {

enum class Etape {
    ChargListeMarque, // reload the type lists of the brand ComboMAG(index)
    CalculEnergie,
    CalculSection,
    CalculFil,
    CalculGaz,
    TitreNumero,             // retitle the sheet from ComboMAG(13) (TitreFiche), then
                             // str_CheminTravail(10) := "": the sheet is detached from its file
    RegleChangementPosition, // the welding-position rule (DefautsPosition)
    ChargImageAvance,        // tick the direction matching the travel angle, show its picture
    RegleUniteArc,           // rebuild the arc-correction list for its unit (CorrectionArc)
    ViderSiUniteVide,        // the unit's text is empty: empty the value before it, ComboMAG(index - 1)
    ConversionVitesse,       // convert the travel speed into the unit's list index (ConversionVitesse)
    ChargImageAngleSoud,
    AngleDefautPA,
    InfoBulleTypeJoint, // the tooltip of ComboMAG(56) becomes its text
    ChoixImageOrientJoint,
    Decocher, // untick Check_CordonOK (its Click rule runs when its value changes)
};

struct Regle
{
    QList<Etape> etapes;         // in this order
    QList<int> touchesSansEffet; // key codes whose release runs nothing
};

// The rule of ComboMAG(index); no step for a field without a rule. None runs while the sheet
// is validated, and the Click of a field runs none while b_open is True.
const Regle &regle(int index);

// The calculations that leaving ComboMAG(index) runs, after its list writer, in this order.
QList<Etape> calculsSortie(int index);

} // namespace ReglesChangement
