/*
 * Checks the field registry against the field lists and index tables that each subsystem used to
 * keep on its own. RegistreChamps maps every ChampBloc to a registry entry and to its position in
 * several views: archive columns, comparison rows, page rows, workbook switches and
 * batch-replacement ticks. The anonymous namespace writes the old lists out literally. The data
 * functions turn each index into a test row whose expected text comes from texte, so a mismatch
 * reports both the field and its name. Other slots check that every layout field appears exactly
 * once and that no view index runs past the end of its list.
 */
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/RegistreChamps.h"

#include <QTest>

#include <optional>
#include <vector>

namespace {

using C = ChampBloc::Contenu;
using Vue = RegistreChamps::Vue;
namespace M = ChampMAG;

// Shorthand for the welding field at index i.
constexpr ChampBloc mag(int i)
{
    return {C::ComboMAG, i};
}

// The lists each subsystem kept before it read the registry, written out: index i of a list is
// the field the subsystem put at index i.
// clang-format off
const std::vector<std::optional<ChampBloc>> kColonnesArchive = {
    mag(M::Gaz), mag(M::DebitGaz), mag(M::DiametreFil), mag(M::Classification), mag(M::StickOut),
    mag(M::Position), mag(M::ModeTransfert), mag(M::AngleAvance), mag(M::AngleSoudage), mag(M::Epaisseur1),
    mag(M::Epaisseur2), mag(M::Matiere1), mag(M::VitesseFil), mag(M::Intensite), mag(M::CorrectionArc),
    mag(M::UniteCorrectionArc), mag(M::Tension), mag(M::VitesseSoudage), mag(M::UniteVitesseSoudage),
    mag(M::Self), mag(M::Burnback), mag(M::PreGaz), mag(M::PostGaz), mag(M::IntensiteArcOn),
    mag(M::UniteArcOn), mag(M::TempsArcOn), mag(M::RampeArcOn), mag(M::IntensiteArcOff), mag(M::UniteArcOff),
    mag(M::TempsArcOff), mag(M::RampeArcOff),
    mag(M::nomParamSpecif(1)), mag(M::valeurParamSpecif(1)), mag(M::nomParamSpecif(2)), mag(M::valeurParamSpecif(2)),
    mag(M::nomParamSpecif(3)), mag(M::valeurParamSpecif(3)), mag(M::nomParamSpecif(4)), mag(M::valeurParamSpecif(4)),
    mag(M::nomParamSpecif(5)), mag(M::valeurParamSpecif(5)), mag(M::nomParamSpecif(6)), mag(M::valeurParamSpecif(6)),
    mag(M::Pente), mag(M::Matiere2), mag(M::TypeJoint),
    mag(M::ImpactFil1), mag(M::ImpactFil2), mag(M::Norme), mag(M::OrientationJoint), std::nullopt, std::nullopt,
    std::nullopt, std::nullopt, ChampBloc{C::OptSR, 0}, ChampBloc{C::OptionSens, 0}};
// clang-format on

// The workbook's switches, by the archive column their workbook column shows.
const std::vector<std::pair<int, int>> kInterrupteursParColonne = {
    {0, 0},   {1, 1},   {3, 2},   {2, 3},   {4, 4},   {5, 5},   {9, 6},   {10, 6},  {11, 7},  {44, 7},
    {45, 40}, {7, 8},   {8, 9},   {43, 10}, {49, 44}, {46, 41}, {47, 41}, {55, 11}, {54, 43}, {48, 42},
    {6, 12},  {12, 13}, {13, 14}, {14, 15}, {16, 16}, {17, 17}, {19, 18}, {20, 19}, {21, 20}, {22, 21},
    {23, 22}, {25, 23}, {26, 24}, {27, 25}, {29, 26}, {30, 27}, {31, 28}, {32, 29}, {33, 30}, {34, 31},
    {35, 32}, {36, 33}, {37, 34}, {38, 35}, {39, 36}, {40, 37}, {41, 38}, {42, 39}};

// The batch replacement's ticks, each within its family, by the fields they replace; the other
// fields have none.
std::vector<std::pair<ChampBloc, int>> cochesLot()
{
    using namespace ChampEntete;
    // clang-format off
    std::vector<std::pair<ChampBloc, int>> l = {
        {{C::Combo, JourCreation}, 2}, {{C::Combo, MoisCreation}, 2}, {{C::Combo, AnneeCreation}, 2},
        {{C::Combo, Auteur}, 3},       {{C::Combo, JourModif}, 6},    {{C::Combo, MoisModif}, 6},
        {{C::Combo, AnneeModif}, 6},   {{C::Combo, Modificateur}, 7}, {{C::Combo, Usine}, 8},
        {{C::Combo, Machine}, 9},      {{C::Combo, Produit}, 10},     {{C::OptionPhase, 0}, 0},
        {{C::OptionPhase, 1}, 0},      {{C::OptionPhase, 2}, 0},      {{C::OptSR, 0}, 15},
        {{C::OptSR, 1}, 15},           {{C::Resistivite, 0}, 13},     {{C::Inductance, 0}, 14},
        {{C::Verificateur, 0}, 0},     {{C::Approbateur, 0}, 1},      {{C::Couleur, 0}, 0},
        {mag(M::UniteCorrectionArc), M::CorrectionArc}, {mag(M::UniteVitesseSoudage), M::VitesseSoudage},
        {mag(M::UniteArcOn), M::IntensiteArcOn},        {mag(M::UniteArcOff), M::IntensiteArcOff},
    };
    // These are the ranges of welding fields whose tick is the field's own index. Each pair is
    // inclusive at both ends, so {ModeTransfert, ModeTransfert} adds exactly one field.
    const std::pair<int, int> plages[] = {
        {M::MarqueRobot, M::StickOut}, {M::ModeTransfert, M::ModeTransfert}, {M::Epaisseur1, M::CorrectionArc},
        {M::Tension, M::VitesseSoudage}, {M::Self, M::IntensiteArcOn}, {M::TempsArcOn, M::IntensiteArcOff},
        {M::TempsArcOff, M::valeurParamSpecif(M::NombreParamSpecif)}, {M::Matiere2, M::Matiere2}, {M::Norme, M::Norme},
    };
    // clang-format on
    for (const auto &[premier, dernier] : plages) {
        // The loop is inclusive, so a range whose premier equals dernier still adds that single
        // field.
        for (int i = premier; i <= dernier; ++i)
            l.push_back({mag(i), i});
    }
    // The unit fields listed above take the tick of the value they qualify; for example,
    // UniteCorrectionArc expects the tick of CorrectionArc.
    return l;
}

// Builds the comparison rows in order: header combos from JourCreation to Produit, welding fields
// from MarqueRobot to TypeJoint, four single fields, then welding fields from ImpactFil1 to
// OrientationJoint. Every position holds a field, so this view has no gaps.
std::vector<std::optional<ChampBloc>> lignesComparaison()
{
    std::vector<std::optional<ChampBloc>> l;
    for (int i = ChampEntete::JourCreation; i <= ChampEntete::Produit; ++i)
        l.push_back(ChampBloc{C::Combo, i});
    for (int i = M::MarqueRobot; i <= M::TypeJoint; ++i)
        l.push_back(mag(i));
    l.push_back(ChampBloc{C::Inductance, 0});
    l.push_back(ChampBloc{C::Resistivite, 0});
    l.push_back(ChampBloc{C::Verificateur, 0});
    l.push_back(ChampBloc{C::Approbateur, 0});
    for (int i = M::ImpactFil1; i <= M::OrientationJoint; ++i)
        l.push_back(mag(i));
    return l;
}

// Row 0 does not exist; rows 16 to 20 show values the window derives.
// clang-format off
const std::vector<std::optional<ChampBloc>> kLignesPage = {
    std::nullopt, mag(M::VitesseFil), mag(M::Intensite), mag(M::CorrectionArc), mag(M::Tension),
    mag(M::VitesseSoudage), mag(M::Self), mag(M::Burnback), mag(M::PreGaz), mag(M::PostGaz),
    mag(M::IntensiteArcOn), mag(M::TempsArcOn), mag(M::RampeArcOn), mag(M::IntensiteArcOff),
    mag(M::TempsArcOff), mag(M::RampeArcOff), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
    std::nullopt, ChampBloc{C::Resistivite, 0}, ChampBloc{C::Inductance, 0},
    mag(M::valeurParamSpecif(1)), mag(M::valeurParamSpecif(2)), mag(M::valeurParamSpecif(3)),
    mag(M::valeurParamSpecif(4)), mag(M::valeurParamSpecif(5)), mag(M::valeurParamSpecif(6))};
// clang-format on

QString texte(const std::optional<ChampBloc> &c)
{
    // A position with no field prints as "aucun", so the expected and actual texts compare equal
    // when both are empty.
    if (!c)
        return QStringLiteral("aucun");
    // The name comes from the registry. "?" marks a field the registry does not know, which then
    // fails the comparison with a readable message.
    const EntreeRegistre *e = RegistreChamps::entree(*c);
    // For example, welding field 24 prints as its contenu number, then "/24", then the name of its
    // entry.
    return QStringLiteral("%1/%2 %3")
        .arg(int(c->contenu))
        .arg(c->index)
        .arg(e ? e->nom.toString() : QStringLiteral("?"));
}

// Adds one row per list index, named after the view and the index, carrying the view as an int,
// the index and the expected text.
void ajouter(const char *vue, Vue v, const std::vector<std::optional<ChampBloc>> &liste)
{
    for (std::size_t i = 0; i < liste.size(); ++i)
        QTest::addRow("%s %d", vue, int(i)) << int(v) << int(i) << texte(liste[i]);
}

} // namespace

class TestRegistreChamps : public QObject
{
    Q_OBJECT

private slots:
    void chaqueChampUneFois_data();
    void chaqueChampUneFois();
    void chaqueEntreeTenueParUneDisposition();
    void vues_data();
    void vues();
    void interrupteursDuClasseur_data();
    void interrupteursDuClasseur();
    void rienAuDelaDesListes();
    void ordreDesLignesComparees();
    void cochesDuLot_data();
    void cochesDuLot();
};

void TestRegistreChamps::chaqueChampUneFois_data()
{
    QTest::addColumn<int>("format");
    // Adds one row per block format from FormatSansVersion to FormatV6Long, stepping through the
    // enum's int values in that range.
    for (int f = int(FormatBloc::FormatSansVersion); f <= int(FormatBloc::FormatV6Long); ++f)
        QTest::addRow("%s", qPrintable(FormatsBloc::nom(FormatBloc(f)))) << f;
}

// A field a layout holds and the registry lacks, or holds twice, would be lost or doubled by
// whichever subsystem reads it from there.
void TestRegistreChamps::chaqueChampUneFois()
{
    QFETCH(int, format);
    for (const ChampBloc &champ : FormatsBloc::champs(FormatBloc(format))) {
        // Counts the registry entries that match the layout field. Any count other than exactly
        // one fails and reports the field and the count.
        const auto n = std::count_if(RegistreChamps::entrees().begin(), RegistreChamps::entrees().end(),
                                     [champ](const EntreeRegistre &e) { return e.champ == champ; });
        QVERIFY2(n == 1, qPrintable(texte(champ) + QStringLiteral(" : %1").arg(n)));
    }
}

void TestRegistreChamps::chaqueEntreeTenueParUneDisposition()
{
    for (const EntreeRegistre &e : RegistreChamps::entrees()) {
        // FormatV6Long serves as the full layout here: every registry entry must be one of its
        // fields and must have a non-empty name.
        QVERIFY2(FormatsBloc::champs(FormatBloc::FormatV6Long).contains(e.champ), qPrintable(texte(e.champ)));
        QVERIFY2(!e.nom.isEmpty(), qPrintable(texte(e.champ)));
    }
}

void TestRegistreChamps::vues_data()
{
    QTest::addColumn<int>("vue");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("attendu");
    // A nullopt in any expected list means RegistreChamps::champ must return no field at that
    // index.
    ajouter("archive", Vue::ColonneArchive, kColonnesArchive);
    ajouter("comparaison", Vue::LigneComparaison, lignesComparaison());
    ajouter("page", Vue::LignePage, kLignesPage);
}

void TestRegistreChamps::vues()
{
    QFETCH(int, vue);
    QFETCH(int, indice);
    QFETCH(QString, attendu);
    // Comparing texts rather than ChampBloc values lets a row compare a missing field against
    // "aucun".
    QCOMPARE(texte(RegistreChamps::champ(Vue(vue), indice)), attendu);
}

void TestRegistreChamps::interrupteursDuClasseur_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("interrupteur");
    // Several archive columns share one switch; for example, columns 9 and 10 both map to switch
    // 6.
    for (const auto &[colonne, interrupteur] : kInterrupteursParColonne)
        QTest::addRow("colonne %d", colonne) << colonne << interrupteur;
}

void TestRegistreChamps::interrupteursDuClasseur()
{
    QFETCH(int, colonne);
    QFETCH(int, interrupteur);
    // The column must hold a field before its switch can be looked up. The tail columns that hold
    // no field are absent from this table.
    const std::optional<ChampBloc> champ = RegistreChamps::champ(Vue::ColonneArchive, colonne);
    QVERIFY(champ);
    QCOMPARE(RegistreChamps::indice(*champ, Vue::InterrupteurXLS), interrupteur);
}

// No field answers past the end of a subsystem's list: a stray index would give it a field it
// never had.
void TestRegistreChamps::rienAuDelaDesListes()
{
    // Each view's list length is the bound its indices must stay below; the comparison bound comes
    // from the generated list.
    const std::pair<Vue, int> fins[] = {{Vue::ColonneArchive, int(kColonnesArchive.size())},
                                        {Vue::LigneComparaison, int(lignesComparaison().size())},
                                        {Vue::LignePage, int(kLignesPage.size())}};
    for (const auto &[vue, fin] : fins) {
        for (const EntreeRegistre &e : RegistreChamps::entrees())
            QVERIFY2(RegistreChamps::indice(e, vue) < fin, qPrintable(texte(e.champ)));
    }
}

// The comparison window walks its rows in the registry's order, without gaps.
void TestRegistreChamps::ordreDesLignesComparees()
{
    QStringList obtenus;
    // ordre lists the view's fields in row order, so any gap or extra field would shift every
    // later text and fail the comparison.
    for (const ChampBloc &c : RegistreChamps::ordre(Vue::LigneComparaison))
        obtenus.append(texte(c));
    QStringList attendus;
    for (const std::optional<ChampBloc> &c : lignesComparaison())
        attendus.append(texte(c));
    QCOMPARE(obtenus, attendus);
}

void TestRegistreChamps::cochesDuLot_data()
{
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("coche");
    const std::vector<std::pair<ChampBloc, int>> attendues = cochesLot();
    // Adds one row per registry entry, in registry order. The rank is later used to fetch the same
    // entry back in cochesDuLot.
    for (std::size_t r = 0; r < RegistreChamps::entrees().size(); ++r) {
        const ChampBloc champ = RegistreChamps::entrees()[r].champ;
        // clang-format off
        const auto it = std::find_if(attendues.begin(), attendues.end(), [champ](const auto &a) { return a.first == champ; });
        // A field that is missing from the expected list expects EntreeRegistre::Aucun.
        QTest::addRow("%s", qPrintable(texte(champ))) << int(r) << (it == attendues.end() ? EntreeRegistre::Aucun : it->second);
        // clang-format on
    }
}

// A field the batch writes under another field's tick would be replaced when nothing asked for it.
void TestRegistreChamps::cochesDuLot()
{
    QFETCH(int, rang);
    QFETCH(int, coche);
    // The rank indexes entrees() directly, so the registry order must be the same when the data
    // rows are built and when the test runs.
    QCOMPARE(RegistreChamps::indice(RegistreChamps::entrees()[std::size_t(rang)], Vue::CocheLot), coche);
}

QTEST_APPLESS_MAIN(TestRegistreChamps)
#include "TestRegistreChamps.moc"
