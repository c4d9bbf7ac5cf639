/*
 * Maps each welding field's index to its change rule. A rule is an ordered list of steps plus the
 * key releases that should run nothing. A second list gives the calculations run when the focus
 * leaves a field. The rule table is built once on first use and looked up by field index; fields
 * with no entry share one empty rule.
 */
#include "ReglesChangement.h"

#include "sheetmodel/NomsChamps.h"
#include "widgets/CodesTouches.h"

#include <QHash>

namespace ReglesChangement {

namespace {

// Editing keys that do not change a brand's name enough to reload its lists.
const QList<int> kTouchesEdition = {CodeTouche::RetourArriere, CodeTouche::Entree, CodeTouche::Gauche,
                                    CodeTouche::Droite, CodeTouche::Suppr};

// Each insert sets the steps in the order they run. Most value fields also end with Decocher, so
// an edit clears the "Cordon conforme" tick after any recalculation.
QHash<int, Regle> construire()
{
    using E = Etape;
    QHash<int, Regle> t;
    // Brand fields reload their type lists on any key release except editing and cursor keys, so
    // moving or deleting within the name does not reload.
    for (int marque : {ChampMAG::MarqueRobot, ChampMAG::MarqueGenerateur, ChampMAG::MarqueDevidoir})
        t.insert(marque, {{E::ChargListeMarque}, kTouchesEdition});
    for (int i :
         {ChampMAG::Gaz, ChampMAG::Classification, ChampMAG::StickOut, ChampMAG::ModeTransfert, ChampMAG::AngleSoudage,
          ChampMAG::Epaisseur1, ChampMAG::Epaisseur2, ChampMAG::Matiere1, ChampMAG::CorrectionArc, ChampMAG::Pente,
          ChampMAG::Matiere2, ChampMAG::ImpactFil1, ChampMAG::ImpactFil2})
        t.insert(i, {{E::Decocher}, {}});
    // The three gas times and flow only redo the gas cost; they do not clear the tick.
    for (int i : {ChampMAG::DebitGaz, ChampMAG::PreGaz, ChampMAG::PostGaz})
        t.insert(i, {{E::CalculGaz}, {}});
    t.insert(ChampMAG::DiametreFil, {{E::CalculSection, E::Decocher}, {}});
    t.insert(ChampMAG::NumeroParam, {{E::TitreNumero}, {}});
    t.insert(ChampMAG::Position, {{E::RegleChangementPosition, E::Decocher}, {}});
    t.insert(ChampMAG::LongueurCordon, {{E::CalculFil, E::CalculGaz}, {}});
    t.insert(ChampMAG::AngleAvance, {{E::ChargImageAvance, E::Decocher}, {}});
    t.insert(ChampMAG::VitesseFil, {{E::CalculFil, E::CalculSection, E::Decocher}, {}});
    t.insert(ChampMAG::Intensite, {{E::CalculEnergie, E::Decocher}, {}});
    t.insert(ChampMAG::Tension, {{E::CalculEnergie, E::Decocher}, {}});
    t.insert(ChampMAG::UniteCorrectionArc, {{E::RegleUniteArc}, {CodeTouche::Entree}}); // not on Enter
    t.insert(ChampMAG::VitesseSoudage,
             {{E::CalculEnergie, E::CalculFil, E::CalculSection, E::CalculGaz, E::Decocher}, {}});
    t.insert(ChampMAG::UniteVitesseSoudage, {{E::ViderSiUniteVide, E::ConversionVitesse}, {}});
    t.insert(ChampMAG::UniteArcOn, {{E::ViderSiUniteVide}, {}});
    t.insert(ChampMAG::UniteArcOff, {{E::ViderSiUniteVide}, {}});
    t.insert(ChampMAG::TypeJoint,
             {{E::ChargImageAngleSoud, E::AngleDefautPA, E::ChargImageAvance, E::InfoBulleTypeJoint, E::Decocher}, {}});
    t.insert(ChampMAG::OrientationJoint, {{E::ChoixImageOrientJoint, E::Decocher}, {}});
    return t;
}

} // namespace

// The returned reference always points to a static, either a table entry or the shared empty rule,
// so it stays valid after the call.
const Regle &regle(int index)
{
    static const QHash<int, Regle> table = construire();
    static const Regle aucune;
    const auto it = table.constFind(index);
    return it == table.cend() ? aucune : *it;
}

// Fields that change the welding energy's inputs redo all four calculations, energy first. The
// length and time fields only redo wire and gas. Any other field runs no calculation on leaving.
QList<Etape> calculsSortie(int index)
{
    switch (index) {
    case ChampMAG::DiametreFil:
    case ChampMAG::VitesseFil:
    case ChampMAG::Intensite:
    case ChampMAG::Tension:
    case ChampMAG::VitesseSoudage:
    case ChampMAG::UniteVitesseSoudage:
        return {Etape::CalculEnergie, Etape::CalculSection, Etape::CalculFil, Etape::CalculGaz};
    case ChampMAG::LongueurCordon:
    case ChampMAG::PreGaz:
    case ChampMAG::PostGaz:
    case ChampMAG::TempsArcOn:
    case ChampMAG::RampeArcOn:
    case ChampMAG::TempsArcOff:
    case ChampMAG::RampeArcOff:
        return {Etape::CalculFil, Etape::CalculGaz};
    default:
        return {};
    }
}

} // namespace ReglesChangement
