#include "ListesDesChamps.h"

#include <QList>

namespace {

QList<ListeDuChamp> construireTable()
{
    QList<ListeDuChamp> table = {
        {champCombo(3), QStringLiteral("Nom"), 2, 2, true, champCombo(7)},
        {champCombo(7), QStringLiteral("Nom"), 2, 2, true, champCombo(3)},
        {champCombo(8), QStringLiteral("Usine"), 2, 2, true, {}},
        {champCombo(9), QStringLiteral("Machine"), 1, 1, true, {}},
        {champCombo(10), QStringLiteral("Produit"), 1, 1, true, {}},
        {champMAG(1), {}, 2, 2, true, {}},
        {champMAG(3), {}, 2, 2, true, {}},
        {champMAG(5), {}, 2, 2, true, {}},
        {champMAG(6), {}, 2, 2, true, {}},
        {champMAG(8), QStringLiteral("GAZ"), 2, 1, false, {}, true},
        {champMAG(11), QStringLiteral("CLASSIFICATION"), 2, 1, false, {}},
        {champMAG(14), QStringLiteral("DESIGNATION"), 2, 1, true, {}},
        {champMAG(20), QStringLiteral("EPAISSEUR"), 1, 1, true, champMAG(21)},
        {champMAG(21), QStringLiteral("EPAISSEUR"), 1, 1, true, champMAG(20)},
        {champMAG(22), QStringLiteral("MATIERE"), 1, 1, true, champMAG(55)},
        {champMAG(55), QStringLiteral("MATIERE"), 1, 1, true, champMAG(22)},
        {champMAG(59), QStringLiteral("NORMES"), 1, 1, false, {}},
    };
    // The six specific parameters: their names in AUTRE1..6, their values in DATA1..6, as typed.
    for (int k = 1; k <= 6; ++k) {
        table.append({champMAG(40 + 2 * k), QStringLiteral("AUTRE%1").arg(k), 1, 1, false, {}});
        table.append({champMAG(41 + 2 * k), QStringLiteral("DATA%1").arg(k), 1, 1, false, {}});
    }
    return table;
}

} // namespace

const ListeDuChamp *listeDuChamp(Champ champ)
{
    static const QList<ListeDuChamp> table = construireTable();
    for (const ListeDuChamp &liste : table) {
        if (liste.champ == champ)
            return &liste;
    }
    return nullptr;
}
