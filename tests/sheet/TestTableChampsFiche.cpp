/*
 * Checks the static description of the sheet: the table of 72 fields, their choice lists, the
 * window's control layout and the menu tree. Fields in TableChampsFiche are reached by array and
 * index, and each field's name and label must match controls declared by ConceptionForm1. The list
 * tests check size, both ends, one sample item and that no item repeats. listesExactes pins the
 * positions that the rules select by. The layout and menu tests walk their lists in order, because
 * containers must come before what they hold and menu levels may only deepen one step at a time.
 */
#include "sheet/ConceptionForm1.h"
#include "sheet/MenusForm1.h"
#include "sheetmodel/EntreesPente.h"
#include "sheetmodel/TableChampsFiche.h"

#include <QSet>
#include <QTest>

class TestTableChampsFiche : public QObject
{
    Q_OBJECT

private slots:
    void chaqueChampASaPlace();
    void listes_data();
    void listes();
    void listesExactes();
    void conceptionCoherente();
    void menusNommesUneFois();
};

// The index is a field's identity in files and rules: the table must be reachable by it, and
// every field must have its control and its label on the window.
void TestTableChampsFiche::chaqueChampASaPlace()
{
    // The total must match, and the two loops below then check that each field carries its own
    // array and index.
    QCOMPARE(TableChampsFiche::champs().size(), std::size_t(72));
    for (int i = 0; i < TableChampsFiche::NombreCombo; ++i) {
        QCOMPARE(TableChampsFiche::combo(i).tableau, TableauChamp::Combo);
        QCOMPARE(TableChampsFiche::combo(i).index, i);
    }
    for (int i = 0; i < TableChampsFiche::NombreComboMAG; ++i) {
        QCOMPARE(TableChampsFiche::comboMAG(i).tableau, TableauChamp::ComboMAG);
        QCOMPARE(TableChampsFiche::comboMAG(i).index, i);
    }
    // Shows the name format: welding field 24 is named ComboMAG(24), the same form the undo stack
    // parses.
    QCOMPARE(TableChampsFiche::comboMAG(ChampMAG::Intensite).nom(), QStringLiteral("ComboMAG(24)"));
    for (const ChampFiche &c : TableChampsFiche::champs()) {
        const ControleConception *controle = ConceptionForm1::controle(c.nom());
        // A field's name must be a Combo-kind control, while its label only has to exist.
        QVERIFY2(controle && controle->sorte == SorteControle::Combo, qPrintable(c.nom()));
        QVERIFY2(ConceptionForm1::controle(c.libelle), qPrintable(c.libelle));
        QVERIFY2(!c.libelleFr.isEmpty() && !c.libelleEn.isEmpty(), qPrintable(c.nom()));
    }
}

void TestTableChampsFiche::listes_data()
{
    QTest::addColumn<int>("tableau"); // 0 Combo, 1 ComboMAG
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("premier");
    QTest::addColumn<QString>("dernier");
    QTest::addColumn<QString>("autre"); // an item that must be there

    // clang-format off
    QTest::newRow("jour") << 0 << 0 << 31 << "01" << "31" << "09";
    QTest::newRow("mois") << 0 << 5 << 12 << "01" << "12" << "07";
    QTest::newRow("annee") << 0 << 2 << 33 << "2008" << "2040" << "2024";
    QTest::newRow("robot") << 1 << 0 << 13 << "ABB" << "NACHI" << "YASKAWA";
    QTest::newRow("generateur") << 1 << 2 << 10 << "ABB" << "SKS" << "COMMERCY";
    QTest::newRow("torche") << 1 << 7 << 8 << "BINZEL" << "TOKINARC" << "SAF";
    QTest::newRow("gaz seeds sorted") << 1 << 8 << 9 << "C1 100% CO2" << "M21 92% Argon 8% CO2" << "I3 15% Argon 85% Hélium";
    QTest::newRow("debit") << 1 << 9 << 21 << "10" << "30" << "20";
    QTest::newRow("diametre") << 1 << 10 << 11 << "0.6" << "4.0" << "1.2";
    QTest::newRow("stick-out") << 1 << 12 << 90 << "10" << "99" << "15";
    QTest::newRow("numero") << 1 << 13 << 1000 << "0" << "999" << "500";
    // "Pulvé Axial " keeps its trailing space, so the comparison is exact on whitespace.
    QTest::newRow("mode") << 1 << 16 << 9 << "LISSE" << "I-Puls" << "Pulvé Axial ";
    QTest::newRow("longueur") << 1 << 17 << 9999 << "1" << "9999" << "5000";
    QTest::newRow("avance") << 1 << 18 << 23 << "35" << "145" << "90";
    QTest::newRow("soudage") << 1 << 19 << 28 << "20" << "155" << "45";
    QTest::newRow("epaisseur, 22 in text order") << 1 << 20 << 22 << "1.0" << "9.5" << "4.0";
    QTest::newRow("vitesse fil") << 1 << 23 << 391 << "1.0" << "40.0" << "12.5";
    QTest::newRow("intensite") << 1 << 24 << 999 << "1" << "999" << "250";
    QTest::newRow("tension") << 1 << 27 << 391 << "1.0" << "40.0" << "20.0";
    // Zero is written differently by list: bare "0" for self and "0.00" for burnback, each
    // matching the decimals of its own list.
    QTest::newRow("self zero bare") << 1 << 30 << 101 << "-5.0" << "5.0" << "0";
    QTest::newRow("burnback zero with decimals") << 1 << 31 << 201 << "-1.00" << "1.00" << "0.00";
    QTest::newRow("pre-gaz") << 1 << 32 << 51 << "0" << "5.0" << "0.1";
    QTest::newRow("rampe") << 1 << 41 << 51 << "0" << "5.0" << "2.5";
    QTest::newRow("pente") << 1 << 54 << 35 << "Montante 90°" << "Descendante 90°" << "Horizontale";
    QTest::newRow("impact I1") << 1 << 57 << 21 << "0" << "2" << "1.1";
    QTest::newRow("impact I2") << 1 << 58 << 41 << "-2" << "2" << "-0.5";
    // clang-format on
}

void TestTableChampsFiche::listes()
{
    QFETCH(int, tableau);
    QFETCH(int, index);
    QFETCH(int, nombre);
    QFETCH(QString, premier);
    QFETCH(QString, dernier);
    QFETCH(QString, autre);
    const ChampFiche &c = tableau == 0 ? TableChampsFiche::combo(index) : TableChampsFiche::comboMAG(index);
    const QStringList l = c.liste.elementsConception();
    QCOMPARE(l.size(), nombre);
    QCOMPARE(l.first(), premier);
    QCOMPARE(l.last(), dernier);
    QVERIFY2(l.contains(autre), qPrintable(autre));
    // A set built from the list must have as many items as the list, which proves that no item
    // repeats.
    QCOMPARE(QSet<QString>(l.begin(), l.end()).size(), nombre);
}

// The rules select these lists by position, so their order is part of the sheet's meaning.
void TestTableChampsFiche::listesExactes()
{
    const QStringList pentes = TableChampsFiche::comboMAG(ChampMAG::Pente).liste.elementsConception();
    // Named positions come from EntreePente, and indices 10, 15 and 17 are checked as plain
    // numbers.
    QCOMPARE(pentes.at(EntreePente::Montante90), QStringLiteral("Montante 90°"));
    QCOMPARE(pentes.at(EntreePente::Montante45), QStringLiteral("Montante 45°"));
    QCOMPARE(pentes.at(10), QStringLiteral("Montante 30°"));
    QCOMPARE(pentes.at(15), QStringLiteral("Montante 5°"));
    QCOMPARE(pentes.at(EntreePente::Horizontale), QStringLiteral("Horizontale"));
    QCOMPARE(pentes.at(17), QStringLiteral("Descendante 5°"));
    QCOMPARE(pentes.at(EntreePente::Descendante10), QStringLiteral("Descendante 10°"));
    QCOMPARE(pentes.at(EntreePente::Descendante45), QStringLiteral("Descendante 45°"));
    QCOMPARE(pentes.at(EntreePente::Descendante90), QStringLiteral("Descendante 90°"));
    // The list has no 40° step.
    QVERIFY(!pentes.contains(QStringLiteral("Montante 40°")));

    // clang-format off
    const QStringList positions = {
        QStringLiteral("PA Position à Plat"), QStringLiteral("PB Position à Plat Angle Interieur "),
        QStringLiteral("PC Position Corniche "), QStringLiteral("PD Position Plafond Angle Interieur"),
        QStringLiteral("PE Position Plafond bout à bout"), QStringLiteral("PF Position Montante"),
        QStringLiteral("PG Position Descendante"), QStringLiteral("H-L045 Position Montante"),
        QStringLiteral("J-L045 Position Descendante")};
    // clang-format on
    QCOMPARE(TableChampsFiche::comboMAG(ChampMAG::Position).liste.elementsConception(), positions);

    const QStringList robots = {QStringLiteral("ABB"),     QStringLiteral("CLOOS"),     QStringLiteral("COMAU"),
                                QStringLiteral("FANUC"),   QStringLiteral("KUKA"),      QStringLiteral("KAWASAKI"),
                                QStringLiteral("MOTOMAN"), QStringLiteral("PANASONIC"), QStringLiteral("SAFMATIC"),
                                QStringLiteral("STAUBLI"), QStringLiteral("YASKAWA"),   QStringLiteral("IGM"),
                                QStringLiteral("NACHI")};
    QCOMPARE(TableChampsFiche::comboMAG(ChampMAG::MarqueRobot).liste.elementsConception(), robots);

    // In the first impact list, items 8 to 12 are 0.8, 0.9, 1, 1.1 and 1.2, so whole numbers are
    // written with no decimal.
    const QStringList i1 = TableChampsFiche::comboMAG(ChampMAG::ImpactFil1).liste.elementsConception();
    // clang-format off
    QCOMPARE(i1.mid(8, 5), (QStringList{QStringLiteral("0.8"), QStringLiteral("0.9"), QStringLiteral("1"),
                                        QStringLiteral("1.1"), QStringLiteral("1.2")}));
    // clang-format on
}

void TestTableChampsFiche::conceptionCoherente()
{
    // Holds the names seen so far: each control must be new, and its container must already be in
    // this set.
    QSet<QString> vus;
    for (const ControleConception &c : ConceptionForm1::controles()) {
        QVERIFY2(!vus.contains(c.nom), qPrintable(c.nom));
        if (!c.conteneur.isEmpty()) {
            // A container is built before what it holds.
            QVERIFY2(vus.contains(c.conteneur), qPrintable(c.nom));
            // A control inside a container belongs to a Cadre and takes no block, while a
            // top-level control must have one.
            QCOMPARE(ConceptionForm1::controle(c.conteneur)->sorte, SorteControle::Cadre);
            QCOMPARE(c.bloc, Bloc::Aucun);
        } else {
            QVERIFY2(c.bloc != Bloc::Aucun, qPrintable(c.nom));
        }
        vus.insert(c.nom);
    }
}

void TestTableChampsFiche::menusNommesUneFois()
{
    QSet<QString> noms;
    // Starting at -1 forces the first element to be at level 0.
    int niveau = -1;
    for (const ElementMenu &e : MenusForm1::elements()) {
        // A level may rise by at most one over the previous element, but it may fall by any
        // amount.
        QVERIFY(e.niveau <= niveau + 1);
        niveau = e.niveau;
        // Separators are exempt from the unique-name check.
        if (e.separateur())
            continue;
        QVERIFY2(!noms.contains(e.nom), qPrintable(e.nom));
        noms.insert(e.nom);
    }
    // A sample of names that must exist. One of them contains a non-ASCII letter, which is why the
    // names go through fromUtf8.
    for (const char *nom : {"mnuArchiverFiche", "mnuBaseDonnee", "mnuAssemblageJL", "mnuUndo", "mnuAideDoc",
                            "mnuSynergieSKS", "mnuDonneeSpecifique6", "mnuDésignation", "mnuFichier4"})
        QVERIFY2(noms.contains(QString::fromUtf8(nom)), nom);
}

QTEST_APPLESS_MAIN(TestTableChampsFiche)
#include "TestTableChampsFiche.moc"
