#include "ReglesChangement.h"

#include <QHash>

namespace ReglesChangement {

namespace {

// Backspace, Enter, Left, Right, Delete: editing keys that do not change a brand's name enough
// to reload its lists.
const QList<int> kTouchesEdition = {8, 13, 37, 39, 46};

QHash<int, Regle> construire()
{
    using E = Etape;
    QHash<int, Regle> t;
    for (int marque : {0, 2, 4})
        t.insert(marque, {{E::ChargListeMarque}, kTouchesEdition});
    for (int i : {8, 11, 12, 16, 19, 20, 21, 22, 25, 54, 55, 57, 58})
        t.insert(i, {{E::Decocher}, {}});
    for (int i : {9, 32, 33})
        t.insert(i, {{E::CalculGaz}, {}});
    t.insert(10, {{E::CalculSection, E::Decocher}, {}});
    t.insert(13, {{E::TitreNumero}, {}});
    t.insert(15, {{E::RegleChangementPosition, E::Decocher}, {}});
    t.insert(17, {{E::CalculFil, E::CalculGaz}, {}});
    t.insert(18, {{E::ChargImageAvance, E::Decocher}, {}});
    t.insert(23, {{E::CalculFil, E::CalculSection, E::Decocher}, {}});
    t.insert(24, {{E::CalculEnergie, E::Decocher}, {}});
    t.insert(27, {{E::CalculEnergie, E::Decocher}, {}});
    t.insert(26, {{E::RegleUniteArc}, {13}});
    t.insert(28, {{E::CalculEnergie, E::CalculFil, E::CalculSection, E::CalculGaz, E::Decocher},
                  {}});
    t.insert(29, {{E::ViderSiUniteVide, E::ConversionVitesse}, {}});
    t.insert(35, {{E::ViderSiUniteVide}, {}});
    t.insert(39, {{E::ViderSiUniteVide}, {}});
    t.insert(56, {{E::ChargImageAngleSoud, E::AngleDefautPA, E::ChargImageAvance,
                   E::InfoBulleTypeJoint, E::Decocher},
                  {}});
    t.insert(60, {{E::ChoixImageOrientJoint, E::Decocher}, {}});
    return t;
}

} // namespace

const Regle &regle(int index)
{
    static const QHash<int, Regle> table = construire();
    static const Regle aucune;
    const auto it = table.constFind(index);
    return it == table.cend() ? aucune : *it;
}

QList<Etape> calculsSortie(int index)
{
    switch (index) {
    case 10:
    case 23:
    case 24:
    case 27:
    case 28:
    case 29:
        return {Etape::CalculEnergie, Etape::CalculSection, Etape::CalculFil, Etape::CalculGaz};
    case 17:
    case 32:
    case 33:
    case 36:
    case 37:
    case 40:
    case 41:
        return {Etape::CalculFil, Etape::CalculGaz};
    default:
        return {};
    }
}

} // namespace ReglesChangement
