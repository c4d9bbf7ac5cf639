/*
 * Holds the workbook's column table, built once from archive field numbers, with each column's
 * switch looked up in the field registry. The helpers un, paire and specifique fill the shown
 * fields and the key fields from the same numbers, so a column's key matches what it shows, except
 * for the travel speed, whose unit enters only the key. visible then decides column by column from
 * the switch states, the heat input depending on four switches instead of one of its own.
 */
#include "ColonnesXLS.h"

#include "archive/TexteArchive.h"
#include "sheetmodel/RegistreChamps.h"

namespace {

using ColonnesXLS::AucunChamp;
using ColonnesXLS::AucunInterrupteur;
using ColonnesXLS::Colonne;
using V = ColonnesXLS::Valeur;
namespace C = ChampArchive;
namespace I = InterrupteurXLS;

// The switch of the column that shows an archive field: the field registry's.
int interrupteur(int champ)
{
    // A field that the registry does not place among the archive columns has no sheet field to
    // map.
    const std::optional<ChampBloc> c = RegistreChamps::champ(RegistreChamps::Vue::ColonneArchive, champ);
    // Such a field gets AucunInterrupteur, as the heat input column does.
    return c ? RegistreChamps::indice(*c, RegistreChamps::Vue::InterrupteurXLS) : AucunInterrupteur;
}

// A column of one field that the key takes as it is shown.
Colonne un(int champ, V valeur, QStringView l1, QStringView l2 = {}, QStringView l1En = {})
{
    // The second slot of both the shown fields and the key is AucunChamp, so only this one field
    // enters the key.
    return {interrupteur(champ), valeur, {champ, AucunChamp}, {champ, AucunChamp}, l1, l2, l1En};
}

// A value with its unit in one cell.
Colonne paire(int valeur, int unite, QStringView l1, QStringView l2, QStringView l1En = {})
{
    // The unit is both shown and keyed, so two records that differ only in their unit give
    // different keys.
    return {interrupteur(valeur), V::Paire, {valeur, unite}, {valeur, unite}, l1, l2, l1En};
}

// The pairs of specific parameters, name then value.
Colonne specifique(int rang)
{
    // Names and values alternate, so an even rank is a name and an odd rank its value: rank 3
    // gives "Data 2".
    constexpr QStringView titres[] = {u"Specifique 1", u"Data 1", u"Specifique 2", u"Data 2",
                                      u"Specifique 3", u"Data 3", u"Specifique 4", u"Data 4",
                                      u"Specifique 5", u"Data 5", u"Specifique 6", u"Data 6"};
    // The field is NomSpecifique1 plus the rank, so the twelve archive fields are taken as
    // consecutive, in the same name then value order.
    return un(C::NomSpecifique1 + rang, V::TelQuel, titres[rang]);
}

// clang-format off
const Colonne kColonnes[] = {
    un(C::Gaz, V::TelQuel, u"Type GAZ"),
    un(C::DebitGaz, V::TelQuel, u"Debit GAZ", u"(l/min)"),
    un(C::MatiereFil, V::TelQuel, u"Matière du Fil"),
    un(C::Diametre, V::Virgule, u"Diamètre", u"Fil (mm)"),
    un(C::StickOut, V::TelQuel, u"Stick-out", u"(mm)"),
    un(C::Position, V::TelQuel, u"Type d'assemblage"),
    un(C::Epaisseur1, V::Virgule, u"Epaisseur 1", u"(mm)"),
    un(C::Epaisseur2, V::Virgule, u"Epaisseur 2", u"(mm)"),
    un(C::Matiere1, V::TelQuel, u"Matière", u"Pièce 1"),
    un(C::Matiere2, V::TelQuel, u"Matière", u"Pièce 2"),
    un(C::TypeJoint, V::TelQuel, u"Type de Joint"),
    un(C::AngleAvance, V::TelQuel, u"Angle", u"d'avance"),
    un(C::AngleSoudage, V::TelQuel, u"Angle", u"de soudage"),
    un(C::Pente, V::TelQuel, u"Position", u"de soudage"),
    un(C::OrientationJoint, V::TelQuel, u"Orientation", u"du joint"),
    un(C::ImpactFil1, V::Virgule, u"Impact", u"Fil 1 (mm)"),
    un(C::ImpactFil2, V::Virgule, u"Impact", u"Fil 2 (mm)"),
    un(C::Sens, V::TelQuel, u"Sens", u"de soudage"),
    un(C::CordonSecurite, V::TelQuel, u"Cordon SR"),
    un(C::Norme, V::TelQuel, u"Norme Utilisée"),
    un(C::Transfert, V::TelQuel, u"Transfert"),
    un(C::VitesseFil, V::Virgule, u"Vitesse Fil", u"(m/min)"),
    un(C::Intensite, V::Virgule, u"Intensité", u"(A)"),
    paire(C::CorrectionArc, C::UniteCorrectionArc, u"Correction", u"d'arc"),
    un(C::Tension, V::Virgule, u"Tension", u"(V)"),
    // The speed's unit ("mm/sec" in every record) is not shown, but it is part of the key.
    {interrupteur(C::VitesseSoudage), V::Virgule, {C::VitesseSoudage, AucunChamp},
     {C::VitesseSoudage, C::UniteVitesseSoudage}, u"Vitesse CDO", u"(mm/s)"},
    {AucunInterrupteur, V::Energie, {AucunChamp, AucunChamp}, {AucunChamp, AucunChamp}, u"Energie", u"(KJ/cm)"},
    un(C::Self, V::Virgule, u"Self"),
    un(C::Burnback, V::Virgule, u"Burnback", u"(s)"),
    un(C::PreGaz, V::Virgule, u"Pré GAZ", u"(s)"),
    un(C::PostGaz, V::Virgule, u"Post GAZ", u"(s)"),
    paire(C::IntensiteArcOn, C::UniteArcOn, u"Intensité", u"ARC ON", u"Intensity"),
    un(C::TempsArcOn, V::Virgule, u"Tps ARC ON", u"(s)", u"Time ARC ON"),
    un(C::RampeArcOn, V::Virgule, u"Rampe ARC ON", u"(s)", u"Slope ARC ON"),
    paire(C::IntensiteArcOff, C::UniteArcOff, u"Intensité", u"ARC OF", u"Intensity"),
    un(C::TempsArcOff, V::Virgule, u"Tps ARC OF", u"(s)", u"Time ARC OF"),
    un(C::RampeArcOff, V::Virgule, u"Rampe ARC OF", u"(s)", u"Slope ARC OF"),
    specifique(0), specifique(1), specifique(2),  specifique(3), specifique(4),  specifique(5),
    specifique(6), specifique(7), specifique(8), specifique(9), specifique(10), specifique(11),
};
// clang-format on

} // namespace

std::span<const Colonne> ColonnesXLS::colonnes()
{
    // The array converts to a span over every column; this order is the column order of both the
    // sheet and the keys.
    return kColonnes;
}

bool ColonnesXLS::visible(const Colonne &colonne, const OptionsXLS::Etats &etats)
{
    // Every column except the heat input follows only its own switch.
    if (colonne.valeur != Valeur::Energie)
        return OptionsXLS::actif(etats, colonne.interrupteur);
    // The loop stops at the first of the four switches found off; only with all four on does it
    // reach true.
    for (int i : {I::VitesseFil, I::Intensite, I::Tension, I::VitCDO}) {
        if (!OptionsXLS::actif(etats, i))
            return false;
    }
    return true;
}
