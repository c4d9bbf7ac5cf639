/*
 * Holds, built once, the table that links each list-backed field to its list file and its joining
 * rules, and looks a field up in it. Header fields are given by champCombo, welding fields by
 * champMAG. The four brand-dependent entries (the three type fields and the synergy field) have no
 * file name: their file comes from the brand chosen in their brand field. Fields that read the
 * same file name each other as partenaire, so a value added to one can be offered in the other.
 */
#include "ListesDesChamps.h"

#include <QList>

namespace {

QList<ListeDuChamp> construireTable()
{
    // Entry order: field, file, minimumSaisie, minimumOuverture, majuscules, partenaire, then
    // baseGaz, which is set only for the gas. The gas needs 2 characters typed but 1 when read
    // from a sheet.
    QList<ListeDuChamp> table = {
        {champCombo(ChampEntete::Auteur), QStringLiteral("Nom"), 2, 2, true, champCombo(ChampEntete::Modificateur)},
        {champCombo(ChampEntete::Modificateur), QStringLiteral("Nom"), 2, 2, true, champCombo(ChampEntete::Auteur)},
        {champCombo(ChampEntete::Usine), QStringLiteral("Usine"), 2, 2, true, {}},
        {champCombo(ChampEntete::Machine), QStringLiteral("Machine"), 1, 1, true, {}},
        {champCombo(ChampEntete::Produit), QStringLiteral("Produit"), 1, 1, true, {}},
        {champMAG(ChampMAG::TypeRobot), {}, 2, 2, true, {}},
        {champMAG(ChampMAG::TypeGenerateur), {}, 2, 2, true, {}},
        {champMAG(ChampMAG::TypeDevidoir), {}, 2, 2, true, {}},
        {champMAG(ChampMAG::Synergie), {}, 2, 2, true, {}},
        {champMAG(ChampMAG::Gaz), QStringLiteral("GAZ"), 2, 1, false, {}, true},
        {champMAG(ChampMAG::Classification), QStringLiteral("CLASSIFICATION"), 2, 1, false, {}},
        {champMAG(ChampMAG::Designation), QStringLiteral("DESIGNATION"), 2, 1, true, {}},
        {champMAG(ChampMAG::Epaisseur1), QStringLiteral("EPAISSEUR"), 1, 1, true, champMAG(ChampMAG::Epaisseur2)},
        {champMAG(ChampMAG::Epaisseur2), QStringLiteral("EPAISSEUR"), 1, 1, true, champMAG(ChampMAG::Epaisseur1)},
        {champMAG(ChampMAG::Matiere1), QStringLiteral("MATIERE"), 1, 1, true, champMAG(ChampMAG::Matiere2)},
        {champMAG(ChampMAG::Matiere2), QStringLiteral("MATIERE"), 1, 1, true, champMAG(ChampMAG::Matiere1)},
        {champMAG(ChampMAG::Norme), QStringLiteral("NORMES"), 1, 1, false, {}},
    };
    // The six specific parameters: their names in AUTRE1..6, their values in DATA1..6, as typed.
    for (int k = 1; k <= ChampMAG::NombreParamSpecif; ++k) {
        // For k = 3: the name field reads AUTRE3 and the value field DATA3. Each has one character
        // minimums, no upper case and no partner.
        table.append({champMAG(ChampMAG::nomParamSpecif(k)), QStringLiteral("AUTRE%1").arg(k), 1, 1, false, {}});
        table.append({champMAG(ChampMAG::valeurParamSpecif(k)), QStringLiteral("DATA%1").arg(k), 1, 1, false, {}});
    }
    return table;
}

} // namespace

const ListeDuChamp *listeDuChamp(Champ champ)
{
    // Built on the first call; the returned pointers point into this static table and stay valid
    // for the program's life.
    static const QList<ListeDuChamp> table = construireTable();
    for (const ListeDuChamp &liste : table) {
        if (liste.champ == champ)
            return &liste;
    }
    // Fields with no entry get null, so callers skip them.
    return nullptr;
}
