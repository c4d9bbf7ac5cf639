#include "ColonnesXLS.h"

#include "archive/TexteArchive.h"

namespace {

using ColonnesXLS::AucunChamp;
using ColonnesXLS::AucunInterrupteur;
using ColonnesXLS::Colonne;
using V = ColonnesXLS::Valeur;
namespace C = ChampArchive;
namespace I = InterrupteurXLS;

// A column of one field that the key takes as it is shown.
constexpr Colonne un(int interrupteur, int champ, V valeur, QStringView l1, QStringView l2 = {}, QStringView l1En = {})
{
    return {interrupteur, valeur, {champ, AucunChamp}, {champ, AucunChamp}, l1, l2, l1En};
}

// A value with its unit in one cell.
constexpr Colonne paire(int interrupteur, int valeur, int unite, QStringView l1, QStringView l2, QStringView l1En = {})
{
    return {interrupteur, V::Paire, {valeur, unite}, {valeur, unite}, l1, l2, l1En};
}

// The pairs of specific parameters, name then value, from switch Spec1 on.
constexpr Colonne specifique(int rang)
{
    constexpr QStringView titres[] = {u"Specifique 1", u"Data 1", u"Specifique 2", u"Data 2",
                                      u"Specifique 3", u"Data 3", u"Specifique 4", u"Data 4",
                                      u"Specifique 5", u"Data 5", u"Specifique 6", u"Data 6"};
    return un(I::Spec1 + rang, C::NomSpecifique1 + rang, V::TelQuel, titres[rang]);
}

constexpr Colonne kColonnes[] = {
    un(I::TypeGaz, C::Gaz, V::TelQuel, u"Type GAZ"),
    un(I::DebitGaz, C::DebitGaz, V::TelQuel, u"Debit GAZ", u"(l/min)"),
    un(I::MatFil, C::MatiereFil, V::TelQuel, u"Matière du Fil"),
    un(I::DiaFil, C::Diametre, V::Virgule, u"Diamètre", u"Fil (mm)"),
    un(I::StickOut, C::StickOut, V::TelQuel, u"Stick-out", u"(mm)"),
    un(I::Assemblage, C::Position, V::TelQuel, u"Type d'assemblage"),
    un(I::Epaisseur, C::Epaisseur1, V::Virgule, u"Epaisseur 1", u"(mm)"),
    un(I::Epaisseur, C::Epaisseur2, V::Virgule, u"Epaisseur 2", u"(mm)"),
    un(I::MatPieces, C::Matiere1, V::TelQuel, u"Matière", u"Pièce 1"),
    un(I::MatPieces, C::Matiere2, V::TelQuel, u"Matière", u"Pièce 2"),
    un(I::TypeJoint, C::TypeJoint, V::TelQuel, u"Type de Joint"),
    un(I::AngleAvance, C::AngleAvance, V::TelQuel, u"Angle", u"d'avance"),
    un(I::AngleSoudage, C::AngleSoudage, V::TelQuel, u"Angle", u"de soudage"),
    un(I::PositionSoudage, C::Pente, V::TelQuel, u"Position", u"de soudage"),
    un(I::OrientJoint, C::OrientationJoint, V::TelQuel, u"Orientation", u"du joint"),
    un(I::ImpactsFil, C::ImpactFil1, V::Virgule, u"Impact", u"Fil 1 (mm)"),
    un(I::ImpactsFil, C::ImpactFil2, V::Virgule, u"Impact", u"Fil 2 (mm)"),
    un(I::SensSoudage, C::Sens, V::TelQuel, u"Sens", u"de soudage"),
    un(I::CordonSR, C::CordonSecurite, V::TelQuel, u"Cordon SR"),
    un(I::Normes, C::Norme, V::TelQuel, u"Norme Utilisée"),
    un(I::Transfert, C::Transfert, V::TelQuel, u"Transfert"),
    un(I::VitesseFil, C::VitesseFil, V::Virgule, u"Vitesse Fil", u"(m/min)"),
    un(I::Intensite, C::Intensite, V::Virgule, u"Intensité", u"(A)"),
    paire(I::CorrectArc, C::CorrectionArc, C::UniteCorrectionArc, u"Correction", u"d'arc"),
    un(I::Tension, C::Tension, V::Virgule, u"Tension", u"(V)"),
    // The speed's unit ("mm/sec" in every record) is not shown, but it is part of the key.
    {I::VitCDO, V::Virgule, {C::VitesseSoudage, AucunChamp}, {C::VitesseSoudage, C::UniteVitesseSoudage},
     u"Vitesse CDO", u"(mm/s)"},
    {AucunInterrupteur, V::Energie, {AucunChamp, AucunChamp}, {AucunChamp, AucunChamp}, u"Energie", u"(KJ/cm)"},
    un(I::Self, C::Self, V::Virgule, u"Self"),
    un(I::Burnback, C::Burnback, V::Virgule, u"Burnback", u"(s)"),
    un(I::PreGaz, C::PreGaz, V::Virgule, u"Pré GAZ", u"(s)"),
    un(I::PostGaz, C::PostGaz, V::Virgule, u"Post GAZ", u"(s)"),
    paire(I::IntARCON, C::IntensiteArcOn, C::UniteArcOn, u"Intensité", u"ARC ON", u"Intensity"),
    un(I::TpsARCON, C::TempsArcOn, V::Virgule, u"Tps ARC ON", u"(s)", u"Time ARC ON"),
    un(I::RamARCON, C::RampeArcOn, V::Virgule, u"Rampe ARC ON", u"(s)", u"Slope ARC ON"),
    paire(I::IntARCOF, C::IntensiteArcOff, C::UniteArcOff, u"Intensité", u"ARC OF", u"Intensity"),
    un(I::TpsARCOF, C::TempsArcOff, V::Virgule, u"Tps ARC OF", u"(s)", u"Time ARC OF"),
    un(I::RamARCOF, C::RampeArcOff, V::Virgule, u"Rampe ARC OF", u"(s)", u"Slope ARC OF"),
    specifique(0), specifique(1), specifique(2),  specifique(3), specifique(4),  specifique(5),
    specifique(6), specifique(7), specifique(8), specifique(9), specifique(10), specifique(11),
};

} // namespace

std::span<const Colonne> ColonnesXLS::colonnes()
{
    return kColonnes;
}

bool ColonnesXLS::visible(const Colonne &colonne, const OptionsXLS::Etats &etats)
{
    if (colonne.valeur != Valeur::Energie)
        return OptionsXLS::actif(etats, colonne.interrupteur);
    for (int i : {I::VitesseFil, I::Intensite, I::Tension, I::VitCDO}) {
        if (!OptionsXLS::actif(etats, i))
            return false;
    }
    return true;
}
