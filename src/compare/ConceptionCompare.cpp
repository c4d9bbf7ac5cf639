/*
 * Holds the comparison window's design as constant tables: coloured bands, column titles, one row
 * per sheet field and the two option groups. The tables are handed out as spans over static
 * arrays, which stay valid for the whole run. Each table gives the left column's geometry and
 * names both columns' controls. Champ's helpers pick a right-column variant only where one is set.
 * nomValeur and nomElement build control names in the "array(index)" form.
 */
#include "ConceptionCompare.h"

#include "sheetmodel/NomsChamps.h"

#include <array>

namespace {

using C = ChampBloc::Contenu;
using ConceptionCompare::Bande;
using ConceptionCompare::Champ;
using ConceptionCompare::Couleur;

// Backgrounds shared by bands and groups: Bleu serves both a band and the Phase group, and Rouge
// both a band and the Cordon SR group.
constexpr Couleur Gris{224, 224, 224};
constexpr Couleur Bleu{128, 128, 255};
constexpr Couleur Vert{128, 255, 128};
constexpr Couleur Mauve{255, 128, 255};
constexpr Couleur Jaune{255, 255, 128};
constexpr Couleur Rouge{255, 128, 128};
constexpr Couleur JauneVif{255, 255, 0};

// clang-format off
constexpr Bande kBandes[] = {
    {"Shape5(0)", "Shape5(1)", 120, 375, Gris},
    {"Shape3", "Shape1", 600, 1335, Bleu},
    {"Shape4", "Shape2", 2040, 495, Vert},
    {"Shape7", "Shape6", 2640, 1935, Mauve},
    {"Shape8", "Shape10", 4680, 2295, Jaune},
    {"Shape9", "Shape11", 7080, 3495, Rouge},
    {"Shape12", "Shape13", 10680, 375, JauneVif},
};
// clang-format on

constexpr ConceptionCompare::TitreColonne kTitres[] = {
    {"Lbl_Compare1", 120, 6975, u"Compare1"},
    {"Lbl_Compare2", 7200, 6855, u"Compare2"},
};

// clang-format off
constexpr ChampBloc entete(int i) { return {C::Combo, i}; }
// Keys for welding fields; entete gives the header fields' keys.
constexpr ChampBloc mag(int i) { return {C::ComboMAG, i}; }
// clang-format on

constexpr const char16_t *Date = u"Date......................";
// Captions shared by several rows on one line. Such rows also name the same caption label; for
// example, mag(0) and mag(1) both use Robot and "Lbl_ComboMAG1(56)".
constexpr const char16_t *Nom = u"Nom......................";
constexpr const char16_t *Robot = u"Robot / Type........";
constexpr const char16_t *Generateur = u"Générateur / Type";
constexpr const char16_t *Devidoir = u"Dévidoir / Type....";
constexpr const char16_t *Epaisseur = u"Epaisseur 1 - 2.....";
constexpr const char16_t *Correction = u"Correction d'arc.....";
constexpr const char16_t *Vitesse = u"Vitesse Torche......";
// Unlike ArcOn's pair, the ARC OFF rows also share the Tps and Rampe captions with the ARC ON
// rows.
constexpr const char16_t *ArcOn = u"Intensité ARC ON.";
constexpr const char16_t *ArcOff = u"Intensité ARC OFF";
// Used by mag(36) and mag(40), whose right caption labels differ ("Lbl_ComboMAG2(98)" and
// "Lbl_ComboMAG2(96)") even though the caption text is the same.
constexpr const char16_t *Tps = u"Tps...";
constexpr const char16_t *Rampe = u"Rampe...";

// The rows in the order the design lists the fields.
// clang-format off
const Champ kChamps[] = {
    {entete(0), Date, "Lbl_Combo1(17)", "Lbl_Combo2(17)", 720, 1680, 180, u"27"},
    {entete(1), Date, "Lbl_Combo1(17)", "Lbl_Combo2(17)", 720, 1920, 180, u"06"},
    {entete(2), Date, "Lbl_Combo1(17)", "Lbl_Combo2(17)", 720, 2160, 360, u"2008"},
    {entete(3), Nom, "Lbl_Combo1(16)", "Lbl_Combo2(16)", 960, 1680, 4455, u"Nom"},
    {entete(4), Date, "Lbl_Combo1(15)", "Lbl_Combo2(15)", 1200, 1680, 180, u"88"},
    {entete(5), Date, "Lbl_Combo1(15)", "Lbl_Combo2(15)", 1200, 1920, 180, u"20"},
    {entete(6), Date, "Lbl_Combo1(15)", "Lbl_Combo2(15)", 1200, 2160, 360, u"2000"},
    {entete(7), Nom, "Lbl_Combo1(14)", "Lbl_Combo2(14)", 1440, 1680, 4455, u"Nom"},
    {entete(8), u"Usine....................", "Lbl_Combo1(13)", "Lbl_Combo2(13)", 1680, 1680, 4455, u"Usine"},
    {entete(9), u"Machine................", "Lbl_Combo1(12)", "Lbl_Combo2(12)", 2050, 1680, 5415, u"Machine"},
    {entete(10), u"Produit Fabriqué....", "Lbl_Combo1(11)", "Lbl_Combo2(11)", 2280, 1680, 5415, u"Produit Fabriqué"},
    {mag(0), Robot, "Lbl_ComboMAG1(56)", "Lbl_ComboMAG2(56)", 2640, 1680, 2175, u"Robot"},
    {mag(1), Robot, "Lbl_ComboMAG1(56)", "Lbl_ComboMAG2(56)", 2640, 4080, 2055, u"Type"},
    {mag(2), Generateur, "Lbl_ComboMAG1(57)", "Lbl_ComboMAG2(57)", 2880, 1680, 2175, u"Générateur"},
    {mag(3), Generateur, "Lbl_ComboMAG1(57)", "Lbl_ComboMAG2(57)", 2880, 4080, 2055, u"Type"},
    {mag(4), Devidoir, "Lbl_ComboMAG1(58)", "Lbl_ComboMAG2(58)", 3120, 1680, 2175, u"Dévidoir"},
    {mag(5), Devidoir, "Lbl_ComboMAG1(58)", "Lbl_ComboMAG2(58)", 3120, 4080, 2055, u"Type"},
    {mag(6), u"Courbe de synergie", "Lbl_ComboMAG1(59)", "Lbl_ComboMAG2(59)", 3360, 1680, 4455, u"Synergie"},
    {mag(7), u"Type de torche......", "Lbl_ComboMAG1(60)", "Lbl_ComboMAG2(60)", 3600, 1680, 4455, u"Torche"},
    {mag(8), u"Type de Gaz.........", "Lbl_ComboMAG1(61)", "Lbl_ComboMAG2(61)", 3840, 1680, 4455, u"Gaz"},
    {mag(9), u"Débit de Gaz.........", "Lbl_ComboMAG1(62)", "Lbl_ComboMAG2(62)", 4080, 1680, 615, u"Débit"},
    {mag(10), u"Diamètre du Fil..", "Lbl_ComboMAG1(63)", "Lbl_ComboMAG2(63)", 4080, 3720, 615, u"Fil"},
    {mag(11), u"Classification.........", "Lbl_ComboMAG1(65)", "Lbl_ComboMAG2(65)", 4320, 1680, 4455, u"Classification"},
    {mag(12), u"Stick-Out.......", "Lbl_ComboMAG1(64)", "Lbl_ComboMAG2(64)", 4080, 5520, 615, u"StickOut"},
    {mag(13), u"N° du Paramètre...", "Lbl_ComboMAG1(66)", "Lbl_ComboMAG2(66)", 4800, 1680, 735, u"N° Para", nullptr, 615},
    {mag(14), u"Désignation...........", "Lbl_ComboMAG1(67)", "Lbl_ComboMAG2(67)", 5040, 1680, 5295, u"Désignation"},
    {mag(15), u"Assemblage..........", "Lbl_ComboMAG1(68)", "Lbl_ComboMAG2(68)", 5280, 1680, 5295, u"Assemblage"},
    {mag(16), u"Mode de transfert..", "Lbl_ComboMAG1(69)", "Lbl_ComboMAG2(69)", 4800, 3960, 1335, u"Mode Transfert"},
    {mag(17), u"Lg Cordon..", "Lbl_ComboMAG1(70)", "Lbl_ComboMAG2(70)", 4800, 6240, 735, u"LgCord"},
    {mag(18), u"Angle d'avance....", "Lbl_ComboMAG1(71)", "Lbl_ComboMAG2(71)", 5760, 1680, 375, u"100"},
    {mag(19), u"Angle Soudage", "Lbl_ComboMAG1(72)", "Lbl_ComboMAG2(72)", 5760, 3360, 375, u"100"},
    {mag(20), Epaisseur, "Lbl_ComboMAG1(73)", "Lbl_ComboMAG2(73)", 6000, 1680, 615, u"Epais1"},
    {mag(21), Epaisseur, "Lbl_ComboMAG1(73)", "Lbl_ComboMAG2(73)", 6000, 2160, 615, u"Epais2"},
    {mag(22), u"Matière Pièce 1....", "Lbl_ComboMAG1(95)", "Lbl_ComboMAG2(95)", 6240, 1680, 2655, u"matière 1", nullptr, 2535},
    {mag(23), u"Vitesse de Fil.........", "Lbl_ComboMAG1(74)", "Lbl_ComboMAG2(74)", 7200, 1680, 615, u"Fil"},
    {mag(24), u"Intensité ( A )....", "Lbl_ComboMAG1(75)", "Lbl_ComboMAG2(75)", 7200, 3960, 615, u"Amp"},
    {mag(25), Correction, "Lbl_ComboMAG1(76)", "Lbl_ComboMAG2(76)", 7440, 1680, 615, u"Arc"},
    {mag(26), Correction, "Lbl_ComboMAG1(76)", "Lbl_ComboMAG2(76)", 7440, 2160, 615, u"UnitéArc"},
    {mag(27), u"Tension ( V).....", "Lbl_ComboMAG1(77)", "Lbl_ComboMAG2(77)", 7440, 3960, 615, u"Volt"},
    {mag(28), Vitesse, "Lbl_ComboMAG1(78)", "Lbl_ComboMAG2(78)", 7680, 1680, 615, u"VitTorc"},
    {mag(29), Vitesse, "Lbl_ComboMAG1(78)", "Lbl_ComboMAG2(78)", 7680, 2160, 615, u"Unité", nullptr, 975},
    {mag(30), u"Self.......................", "Lbl_ComboMAG1(79)", "Lbl_ComboMAG2(79)", 7920, 1680, 615, u"Self"},
    {mag(31), u"Burnback ( s ).....", "Lbl_ComboMAG1(80)", "Lbl_ComboMAG2(80)", 7920, 4080, 615, u"BurnB"},
    {mag(32), u"Pré-Gaz.................", "Lbl_ComboMAG1(81)", "Lbl_ComboMAG2(81)", 8160, 1680, 615, u"PreGaz"},
    {mag(33), u"Post-Gaz..............", "Lbl_ComboMAG1(82)", "Lbl_ComboMAG2(82)", 8160, 4080, 615, u"PostGaz"},
    {mag(34), ArcOn, "Lbl_ComboMAG1(83)", "Lbl_ComboMAG2(83)", 8400, 1680, 615, u"I-ON"},
    {mag(35), ArcOn, "Lbl_ComboMAG1(83)", "Lbl_ComboMAG2(83)", 8400, 2160, 615, u"Unité"},
    {mag(36), Tps, "Lbl_ComboMAG1(84)", "Lbl_ComboMAG2(98)", 8400, 3240, 615, u"Tps-ON"},
    {mag(37), Rampe, "Lbl_ComboMAG1(85)", "Lbl_ComboMAG2(85)", 8400, 4800, 615, u"Ram-ON"},
    {mag(38), ArcOff, "Lbl_ComboMAG1(86)", "Lbl_ComboMAG2(86)", 8640, 1680, 615, u"I-OFF"},
    {mag(39), ArcOff, "Lbl_ComboMAG1(86)", "Lbl_ComboMAG2(86)", 8640, 2160, 615, u"Unité"},
    {mag(40), Tps, "Lbl_ComboMAG1(87)", "Lbl_ComboMAG2(96)", 8640, 3240, 615, u"Tps-OFF"},
    {mag(41), Rampe, "Lbl_ComboMAG1(88)", "Lbl_ComboMAG2(88)", 8640, 4800, 615, u"Ram-Off"},
    {mag(42), u"Spécifique 1..........", "Lbl_ComboMAG1(89)", "Lbl_ComboMAG2(89)", 8880, 1680, 2175, u"Autre1"},
    {mag(43), u"Spécifique 1..........", "Lbl_ComboMAG1(89)", "Lbl_ComboMAG2(89)", 8880, 4080, 2055, u"Data1"},
    {mag(44), u"Spécifique 2..........", "Lbl_ComboMAG1(90)", "Lbl_ComboMAG2(90)", 9120, 1680, 2175, u"Autre2"},
    {mag(45), u"Spécifique 2..........", "Lbl_ComboMAG1(90)", "Lbl_ComboMAG2(90)", 9120, 4080, 2055, u"Data2"},
    {mag(46), u"Spécifique 3..........", "Lbl_ComboMAG1(91)", "Lbl_ComboMAG2(91)", 9360, 1680, 2175, u"Autre3"},
    {mag(47), u"Spécifique 3..........", "Lbl_ComboMAG1(91)", "Lbl_ComboMAG2(91)", 9360, 4080, 2055, u"Data3"},
    {mag(48), u"Spécifique 4..........", "Lbl_ComboMAG1(92)", "Lbl_ComboMAG2(92)", 9600, 1680, 2175, u"Autre4"},
    {mag(49), u"Spécifique 4..........", "Lbl_ComboMAG1(92)", "Lbl_ComboMAG2(92)", 9600, 4080, 2055, u"Data4"},
    {mag(50), u"Spécifique 5..........", "Lbl_ComboMAG1(93)", "Lbl_ComboMAG2(93)", 9840, 1680, 2175, u"Autre5"},
    {mag(51), u"Spécifique 5..........", "Lbl_ComboMAG1(93)", "Lbl_ComboMAG2(93)", 9840, 4080, 2055, u"Data5"},
    {mag(52), u"Spécifique 6..........", "Lbl_ComboMAG1(94)", "Lbl_ComboMAG2(94)", 10080, 1680, 2175, u"Autre6"},
    {mag(53), u"Spécifique 6..........", "Lbl_ComboMAG1(94)", "Lbl_ComboMAG2(94)", 10080, 4080, 2055, u"Data6"},
    {mag(54), u"Position............ :", "Lbl_ComboMAG1(104)", "Lbl_ComboMAG2(104)", 5760, 4920, 1935, u"Position Soudage"},
    {mag(55), u"Matière Pièce 2....", "Lbl_ComboMAG1(107)", "Lbl_ComboMAG2(109)", 6480, 1680, 2535, u"matière 2", nullptr, 2655},
    {mag(56), u"Type de joint.........", "Lbl_ComboMAG1(105)", "Lbl_ComboMAG2(105)", 5520, 1680, 5295, u"Joint",
     u"Type de joint.........."},
    {mag(57), u"Impacts Fil 1.....:", "Lbl_ComboMAG2(107)", "Lbl_ComboMAG2(108)", 6000, 4920, 375, u"0.0",
     u"Impacts Fil 1.... :"},
    {mag(58), u"Impacts Fil 2.....:", "Lbl_ComboMAG1(113)", "Lbl_ComboMAG2(114)", 6000, 6600, 375, u"0.0",
     u"Impacts Fil 2.... :"},
    {mag(59), u"Norme utilisée......", "Lbl_ComboMAG1(108)", "Lbl_ComboMAG1(109)", 6720, 1680, 5295, u"Norme"},
    {mag(60), u"Orientation Joint:", "Lbl_ComboMAG1(115)", "Lbl_ComboMAG2(115)", 6240, 4920, 375, u"0.0"},
    {{C::Inductance, 0}, u"Inductance ...........", "Lbl_ComboMAG1(96)", "Lbl_ComboMAG2(84)", 10320, 1680, 2175,
     u"Inductance1", nullptr, 0, u"Inductance2"},
    {{C::Resistivite, 0}, u"Résistivité .............", "Lbl_ComboMAG1(97)", "Lbl_ComboMAG2(87)", 10320, 5520, 1455,
     u"Résistivité1", nullptr, 0, u"Résistivité2"},
    {{C::Verificateur, 0}, u"Vérificateur: ", "Lbl_ComboMAG1(98)", "Lbl_ComboMAG2(97)", 10800, 1200, 2295,
     u"Verificateur1", nullptr, 2175, u"Verificateur2"},
    {{C::Approbateur, 0}, u"Approbateur: ", "Lbl_ComboMAG1(99)", "Lbl_ComboMAG2(99)", 10800, 4560, 2535,
     u"Approbateur1", nullptr, 0, u"Approbateur2"},
};
// clang-format on

constexpr ConceptionCompare::Bouton kPhases[] = {
    {u"Proto", 240, 1335}, {u"Démarrage", 480, 1335}, {u"Série", 720, 1335}};
// Each button's top inside its frame and its own width; the two SR buttons differ (975 and 735),
// while the phase buttons all take 1335.
constexpr ConceptionCompare::Bouton kSR[] = {{u"Oui", 240, 975}, {u"Non", 480, 735}};

// clang-format off
constexpr ConceptionCompare::Groupe kGroupes[] = {
    {C::OptionPhase, u"Phase", "Frame1", "Frame2", "Option1_Phase", "Option2_Phase", 5400, 720, 1575, 1095, Bleu, kPhases},
    {C::OptSR, u"Cordon SR", "FramesSR1", "FrameSR2", "Opt1_SR", "Opt2_SR", 5760, 7200, 1215, 855, Rouge, kSR},
};
// clang-format on

// The value labels of the welding fields after 55, and of the circuit values and names.
int indexValeur(ChampBloc champ)
{
    // Circuit values and names do not use their index: each kind has one fixed label number, from
    // 100 to 103.
    switch (champ.contenu) {
    case C::Inductance:
        return 100;
    case C::Resistivite:
        return 101;
    case C::Verificateur:
        return 102;
    case C::Approbateur:
        return 103;
    default:
        break;
    }
    // Label numbers for the welding fields after Matiere2, looked up from TypeJoint. For example,
    // mag(58) reads apres55[2], which is 111. A welding index must lie between 0 and
    // OrientationJoint, because only five entries follow Matiere2.
    static constexpr std::array<int, 5> apres55 = {106, 110, 111, 112, 116};
    // Header fields and welding fields up to Matiere2 keep their own index, so mag(13) in the left
    // column is "Lbl_ComboMAG1(13)".
    return champ.index <= ChampMAG::Matiere2 ? champ.index : apres55[std::size_t(champ.index - ChampMAG::TypeJoint)];
}

} // namespace

namespace ConceptionCompare {

QString Champ::texteLegende(int colonne) const
{
    // Column 1 is the right one; it takes legendeDroite only when that is set. For example,
    // mag(56) on the right reads "Type de joint.........." with one more dot than the left.
    return QString::fromUtf16(colonne == 1 && legendeDroite ? legendeDroite : legende);
}

int Champ::largeurValeur(int colonne) const
{
    // A largeurDroite of 0 means the right column has the same width. mag(13) is 735 on the left
    // and 615 on the right, while mag(0) is 2175 in both.
    return colonne == 1 && largeurDroite > 0 ? largeurDroite : largeur;
}

QString Champ::texteInitial(int colonne) const
{
    // The right column's initial text applies only where one is given, as for the circuit rows:
    // the Inductance row starts as "Inductance1" on the left and "Inductance2" on the right.
    return QString::fromUtf16(colonne == 1 && initialDroite ? initialDroite : initial);
}

std::span<const Bande> bandes()
{
    // The span covers all seven bands in top-to-bottom order of their haut values.
    return kBandes;
}

std::span<const TitreColonne> titres()
{
    return kTitres;
}

std::span<const Champ> champs()
{
    return kChamps;
}

std::span<const Groupe> groupes()
{
    return kGroupes;
}

QString nomValeur(ChampBloc champ, int colonne)
{
    // Every kind other than Combo, including Inductance, Resistivite, Verificateur and
    // Approbateur, takes the "Lbl_ComboMAG" array. colonne + 1 gives the array's digit, so
    // {Inductance, 0} in column 1 gives "Lbl_ComboMAG2(100)".
    const char *tableau = champ.contenu == C::Combo ? "Lbl_Combo" : "Lbl_ComboMAG";
    return QStringLiteral("%1%2(%3)").arg(QLatin1String(tableau)).arg(colonne + 1).arg(indexValeur(champ));
}

QString nomElement(const char *tableau, int index)
{
    // The array name is taken as Latin-1, so nomElement("Opt1_SR", 0) gives "Opt1_SR(0)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(tableau)).arg(index);
}

} // namespace ConceptionCompare
