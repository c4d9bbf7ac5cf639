/*
 * Holds the field registry as one constant table, kEntrees, and answers every lookup by a linear
 * scan in table order; nothing is cached. Each row is built through e(), with entete() and mag()
 * filling in what header and welding rows have in common, and `_` marks a column a field does not
 * have. entree() finds a field's row and indice() reads one column of it through a Vue. champ()
 * goes the other way and returns the first row that holds an index. ordre() lists a view's fields
 * by index, keeping for each index the same first row champ() would give.
 */
#include "RegistreChamps.h"

#include "NomsChamps.h"

#include <algorithm>

namespace {

using C = ChampBloc::Contenu;
namespace M = ChampMAG;
// Shorthand for EntreeRegistre::Aucun (-1), so the table's empty columns line up as one character;
// every lookup below treats it as no index.
constexpr int _ = EntreeRegistre::Aucun;

// Builds a row by aggregate initialisation in the order of EntreeRegistre's members. The page row
// comes last and defaults to none, so only rows that pass a seventh argument get one (VitesseFil
// is 1, ValeurSpecifique6 is 28).
constexpr EntreeRegistre e(C contenu, int index, QStringView nom, int archive, int xls, int lot, int comparaison,
                           int page = _)
{
    return {{contenu, index}, nom, archive, xls, lot, comparaison, page};
}

// A header field sits in the Combo array and has no archive column, no workbook switch and no page
// row. Its comparison row is its own index, so JourCreation is row 0 and Produit row 10; the
// welding rows go on from 11.
constexpr EntreeRegistre entete(int index, QStringView nom, int lot)
{
    return e(C::Combo, index, nom, _, _, lot, index);
}

// A welding field sits in the ComboMAG array, and each of its columns is given explicitly because
// they do not follow the field index: Gaz, field 8, is archive column 0 and comparison row 19.
constexpr EntreeRegistre mag(int index, QStringView nom, int archive, int xls, int lot, int comparaison, int page = _)
{
    return e(C::ComboMAG, index, nom, archive, xls, lot, comparaison, page);
}

// Hand-laid: one line a field, its indexes in columns.
//                                                          archive  xls  lot  comparaison  page
// clang-format off
constexpr EntreeRegistre kEntrees[] = {
    entete(ChampEntete::JourCreation, u"JourCreation", 2),
    entete(ChampEntete::MoisCreation, u"MoisCreation", 2),
    entete(ChampEntete::AnneeCreation, u"AnneeCreation", 2),
    entete(ChampEntete::Auteur, u"Auteur", 3),
    entete(ChampEntete::JourModif, u"JourModif", 6),
    entete(ChampEntete::MoisModif, u"MoisModif", 6),
    entete(ChampEntete::AnneeModif, u"AnneeModif", 6),
    entete(ChampEntete::Modificateur, u"Modificateur", 7),
    entete(ChampEntete::Usine, u"Usine", 8),
    entete(ChampEntete::Machine, u"Machine", 9),
    entete(ChampEntete::Produit, u"Produit", 10),
    mag(M::MarqueRobot, u"MarqueRobot",                         _,  _,  0, 11),
    mag(M::TypeRobot, u"TypeRobot",                             _,  _,  1, 12),
    mag(M::MarqueGenerateur, u"MarqueGenerateur",               _,  _,  2, 13),
    mag(M::TypeGenerateur, u"TypeGenerateur",                   _,  _,  3, 14),
    mag(M::MarqueDevidoir, u"MarqueDevidoir",                   _,  _,  4, 15),
    mag(M::TypeDevidoir, u"TypeDevidoir",                       _,  _,  5, 16),
    mag(M::Synergie, u"Synergie",                               _,  _,  6, 17),
    mag(M::Torche, u"Torche",                                   _,  _,  7, 18),
    mag(M::Gaz, u"Gaz",                                         0,  0,  8, 19),
    mag(M::DebitGaz, u"DebitGaz",                               1,  1,  9, 20),
    mag(M::DiametreFil, u"DiametreFil",                         2,  3, 10, 21),
    mag(M::Classification, u"Classification",                   3,  2, 11, 22),
    mag(M::StickOut, u"StickOut",                               4,  4, 12, 23),
    mag(M::NumeroParam, u"NumeroParam",                         _,  _,  _, 24),
    mag(M::Designation, u"Designation",                         _,  _,  _, 25),
    mag(M::Position, u"Position",                               5,  5,  _, 26),
    mag(M::ModeTransfert, u"ModeTransfert",                     6, 12, 16, 27),
    mag(M::LongueurCordon, u"LongueurCordon",                   _,  _,  _, 28),
    mag(M::AngleAvance, u"AngleAvance",                         7,  8,  _, 29),
    mag(M::AngleSoudage, u"AngleSoudage",                       8,  9,  _, 30),
    mag(M::Epaisseur1, u"Epaisseur1",                           9,  6, 20, 31),
    mag(M::Epaisseur2, u"Epaisseur2",                          10,  6, 21, 32),
    mag(M::Matiere1, u"Matiere1",                              11,  7, 22, 33),
    mag(M::VitesseFil, u"VitesseFil",                          12, 13, 23, 34,  1),
    mag(M::Intensite, u"Intensite",                            13, 14, 24, 35,  2),
    mag(M::CorrectionArc, u"CorrectionArc",                    14, 15, 25, 36,  3),
    mag(M::UniteCorrectionArc, u"UniteCorrectionArc",          15, 15, 25, 37),
    mag(M::Tension, u"Tension",                                16, 16, 27, 38,  4),
    mag(M::VitesseSoudage, u"VitesseSoudage",                  17, 17, 28, 39,  5),
    mag(M::UniteVitesseSoudage, u"UniteVitesseSoudage",        18,  _, 28, 40),
    mag(M::Self, u"Self",                                      19, 18, 30, 41,  6),
    mag(M::Burnback, u"Burnback",                              20, 19, 31, 42,  7),
    mag(M::PreGaz, u"PreGaz",                                  21, 20, 32, 43,  8),
    mag(M::PostGaz, u"PostGaz",                                22, 21, 33, 44,  9),
    mag(M::IntensiteArcOn, u"IntensiteArcOn",                  23, 22, 34, 45, 10),
    mag(M::UniteArcOn, u"UniteArcOn",                          24, 22, 34, 46),
    mag(M::TempsArcOn, u"TempsArcOn",                          25, 23, 36, 47, 11),
    mag(M::RampeArcOn, u"RampeArcOn",                          26, 24, 37, 48, 12),
    mag(M::IntensiteArcOff, u"IntensiteArcOff",                27, 25, 38, 49, 13),
    mag(M::UniteArcOff, u"UniteArcOff",                        28, 25, 38, 50),
    mag(M::TempsArcOff, u"TempsArcOff",                        29, 26, 40, 51, 14),
    mag(M::RampeArcOff, u"RampeArcOff",                        30, 27, 41, 52, 15),
    mag(M::nomParamSpecif(1), u"NomSpecifique1",               31, 28, 42, 53),
    mag(M::valeurParamSpecif(1), u"ValeurSpecifique1",         32, 29, 43, 54, 23),
    mag(M::nomParamSpecif(2), u"NomSpecifique2",               33, 30, 44, 55),
    mag(M::valeurParamSpecif(2), u"ValeurSpecifique2",         34, 31, 45, 56, 24),
    mag(M::nomParamSpecif(3), u"NomSpecifique3",               35, 32, 46, 57),
    mag(M::valeurParamSpecif(3), u"ValeurSpecifique3",         36, 33, 47, 58, 25),
    mag(M::nomParamSpecif(4), u"NomSpecifique4",               37, 34, 48, 59),
    mag(M::valeurParamSpecif(4), u"ValeurSpecifique4",         38, 35, 49, 60, 26),
    mag(M::nomParamSpecif(5), u"NomSpecifique5",               39, 36, 50, 61),
    mag(M::valeurParamSpecif(5), u"ValeurSpecifique5",         40, 37, 51, 62, 27),
    mag(M::nomParamSpecif(6), u"NomSpecifique6",               41, 38, 52, 63),
    mag(M::valeurParamSpecif(6), u"ValeurSpecifique6",         42, 39, 53, 64, 28),
    mag(M::Pente, u"Pente",                                    43, 10,  _, 65),
    mag(M::Matiere2, u"Matiere2",                              44,  7, 55, 66),
    mag(M::TypeJoint, u"TypeJoint",                            45, 40,  _, 67),
    mag(M::ImpactFil1, u"ImpactFil1",                          46, 41,  _, 72),
    mag(M::ImpactFil2, u"ImpactFil2",                          47, 41,  _, 73),
    mag(M::Norme, u"Norme",                                    48, 42, 59, 74),
    mag(M::OrientationJoint, u"OrientationJoint",              49, 44,  _, 75),
    e(C::OptionPhase, 0, u"Phase0",                             _,  _,  0,  _),
    e(C::OptionPhase, 1, u"Phase1",                             _,  _,  0,  _),
    e(C::OptionPhase, 2, u"Phase2",                             _,  _,  0,  _),
    e(C::OptionSens, 0, u"Sens0",                              55, 11,  _,  _),
    e(C::OptionSens, 1, u"Sens1",                              55, 11,  _,  _),
    e(C::OptionSens, 2, u"Sens2",                              55, 11,  _,  _),
    e(C::OptSR, 0, u"CordonSecurite0",                         54, 43, 15,  _),
    e(C::OptSR, 1, u"CordonSecurite1",                         54, 43, 15,  _),
    e(C::Resistivite, 0, u"Resistivite",                        _,  _, 13, 69, 21),
    e(C::Inductance, 0, u"Inductance",                          _,  _, 14, 68, 22),
    e(C::Verificateur, 0, u"Verificateur",                      _,  _,  0, 70),
    e(C::Approbateur, 0, u"Approbateur",                        _,  _,  1, 71),
    e(C::CordonOK, 0, u"CordonOK",                              _,  _,  _,  _),
    e(C::Couleur, 0, u"Couleur",                                _,  _,  0,  _),
};
// clang-format on

} // namespace

namespace RegistreChamps {

// The rows in table order, as a view over the static array, which lives for the whole run.
std::span<const EntreeRegistre> entrees()
{
    return kEntrees;
}

const EntreeRegistre *entree(ChampBloc champ)
{
    // Stops at the first row whose field equals the one asked for; a field with no row gives
    // nullptr, which the index lookup below turns into Aucun.
    const auto it = std::find_if(std::begin(kEntrees), std::end(kEntrees),
                                 [champ](const EntreeRegistre &r) { return r.champ == champ; });
    return it == std::end(kEntrees) ? nullptr : &*it;
}

int indice(const EntreeRegistre &entree, Vue vue)
{
    switch (vue) {
    // clang-format off
    case Vue::ColonneArchive: return entree.colonneArchive;
    case Vue::InterrupteurXLS: return entree.interrupteurXLS;
    case Vue::CocheLot: return entree.cocheLot;
    case Vue::LigneComparaison: return entree.ligneComparaison;
    case Vue::LignePage: return entree.lignePage;
        // clang-format on
    }
    // Reached only for a Vue value outside the enumerators, since each case returns; it answers as
    // if the field had no index.
    return EntreeRegistre::Aucun;
}

std::optional<ChampBloc> champ(Vue vue, int i)
{
    // Aucun is turned away before the search; otherwise it would match the first row that lacks
    // the column, such as JourCreation for ColonneArchive.
    if (i == EntreeRegistre::Aucun)
        return std::nullopt;
    // Several rows can share an index: an option group's buttons, a value and its unit, the two
    // thicknesses in the workbook. The first row in table order wins, so InterrupteurXLS 15 gives
    // CorrectionArc and ColonneArchive 55 gives Sens0. Batch ticks are numbered within families,
    // so CocheLot 0 gives MarqueRobot, not Phase0 or Verificateur.
    const auto it = std::find_if(std::begin(kEntrees), std::end(kEntrees),
                                 [vue, i](const EntreeRegistre &r) { return indice(r, vue) == i; });
    return it == std::end(kEntrees) ? std::nullopt : std::optional<ChampBloc>(it->champ);
}

int indice(ChampBloc champ, Vue vue)
{
    // A field without a row gets Aucun for every view.
    const EntreeRegistre *r = entree(champ);
    return r ? indice(*r, vue) : EntreeRegistre::Aucun;
}

QList<ChampBloc> ordre(Vue vue)
{
    // Pairs of index and field, one for each distinct index the view uses.
    QList<std::pair<int, ChampBloc>> places;
    for (const EntreeRegistre &r : kEntrees) {
        const int i = indice(r, vue);
        // Checks the pairs kept so far, so a later row with an index already taken is dropped and
        // the first row keeps it, as in champ(). For InterrupteurXLS, Epaisseur2 and Matiere2 are
        // dropped behind Epaisseur1 and Matiere1.
        const bool dejaPlace = std::any_of(places.begin(), places.end(), [i](const auto &p) { return p.first == i; });
        if (i != EntreeRegistre::Aucun && !dejaPlace)
            places.append({i, r.champ});
    }
    // After the dedupe every index is distinct, so the unstable sort still gives one order. For
    // InterrupteurXLS it starts Gaz (0), DebitGaz (1), Classification (2), DiametreFil (3), which
    // is not table order.
    std::sort(places.begin(), places.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // Only the fields are returned; a caller that needs the index reads it back with indice().
    QList<ChampBloc> champs;
    for (const auto &p : places)
        champs.append(p.second);
    return champs;
}

} // namespace RegistreChamps
