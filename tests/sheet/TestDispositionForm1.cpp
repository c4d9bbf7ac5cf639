/*
 * Checks DispositionForm1::gauche, the left edge in twips of a design control on the main sheet
 * for a given inner width. Up to the design width of 15240, every control keeps its design place.
 * Beyond it, the 15015-twip composition is centred and controls move with it.
 */
#include "sheet/DispositionForm1.h"

#include <QTest>

class TestDispositionForm1 : public QObject
{
    Q_OBJECT

private slots:
    void gauche_data();
    void gauche();
};

void TestDispositionForm1::gauche_data()
{
    QTest::addColumn<double>("largeur"); // inner width, twips
    QTest::addColumn<QString>("controle");
    QTest::addColumn<double>("attendu");

    // Not wider than the design: every control at its fixed place.
    QTest::newRow("minimised") << 0.0 << "Shape1" << 120.0;
    // The banner keeps its place on a narrow window, and at 19200 it lands at 6320, not at the
    // offset the columns get.
    QTest::newRow("narrow, banner fixed") << 9000.0 << "Frm_FichePDFok" << 4320.0;
    QTest::newRow("exactly the design") << 15240.0 << "Shape1" << 120.0;
    QTest::newRow("exactly the design, right") << 15240.0 << "Shape9" << 5280.0;
    QTest::newRow("exactly the design, mark") << 15240.0 << "Label16" << 14520.0;
    // Wider: the 15015-twip composition centred.
    QTest::newRow("just wider") << 15241.0 << "Shape1" << 113.0;
    // 1024 px is 15360 twips, 15 per pixel, and (15360 - 15015) / 2 gives 172.5.
    QTest::newRow("1024 px") << 15360.0 << "Shape1" << 172.5;
    QTest::newRow("1280 px, left column") << 19200.0 << "Shape1" << 2092.5;
    QTest::newRow("1280 px, photos") << 19200.0 << "Shape2" << 2092.5;
    // Other controls keep their design distance from Shape1: Shape3, designed at 5280, lands at
    // 2092.5 + (5280 - 120) = 7252.5.
    QTest::newRow("1280 px, right column") << 19200.0 << "Shape3" << 7252.5;
    QTest::newRow("1280 px, parameters") << 19200.0 << "Shape10" << 7252.5;
    QTest::newRow("1280 px, day") << 19200.0 << "Combo(0)" << 4612.5;
    QTest::newRow("1280 px, title") << 19200.0 << "Lbl_TypeFiche" << 2092.5;
    QTest::newRow("1280 px, clock") << 19200.0 << "Lbl_Heure" << 16132.5;
    QTest::newRow("1280 px, mark") << 19200.0 << "Label16" << 16492.5;
    QTest::newRow("1280 px, banner centred") << 19200.0 << "Frm_FichePDFok" << 6320.0;
    QTest::newRow("1280 px, equipment field") << 19200.0 << "ComboMAG(8)" << 13972.5;
    QTest::newRow("1280 px, joint type") << 19200.0 << "ComboMAG(56)" << 11932.5;
    QTest::newRow("1280 px, photo button") << 19200.0 << "Cmd_SupprimePhotoCoupeMacro" << 6412.5;
}

void TestDispositionForm1::gauche()
{
    QFETCH(double, largeur);
    QFETCH(QString, controle);
    QFETCH(double, attendu);
    // The control is looked up by its design name, and the test fails if the name is unknown.
    const ControleConception *c = ConceptionForm1::controle(controle);
    QVERIFY(c);
    QCOMPARE(DispositionForm1::gauche(*c, largeur), attendu);
}

QTEST_APPLESS_MAIN(TestDispositionForm1)
#include "TestDispositionForm1.moc"
