/*
 * Checks, row by row through Qt Test data tables, the angle helpers of the Joint namespace. These
 * are reading the number at the head of a typed text, turning an angle into a Sens, picking the
 * picture number for the sheet window and for the page, building a picture's file name, the PA
 * defaults, and the rule deciding when those defaults may overwrite fields. Each test function
 * fetches its row's columns and compares one call's result with the expected value, so a new case
 * needs only a new addRow. The window bands are fed through nombreEnTete, so they also cover text
 * that reads as no number.
 */
#include "joints/AngleAvance.h"
#include "joints/DefautsPA.h"

#include <QTest>

using namespace Joint;

class TestAngleAvance : public QObject
{
    Q_OBJECT

private slots:
    // The expected value is the longest leading number. Blanks before it are skipped and anything
    // after it is ignored. A comma ends the number, so "37,5" gives 37. Text with no digits, a
    // lone point or nothing at all gives 0, while a point may open the number, as ".5" gives 0.5.
    void nombreEnTete_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("nombre");
        QTest::addRow("empty") << "" << 0.0;
        QTest::addRow("whole") << "75" << 75.0;
        QTest::addRow("decimals") << "37.505" << 37.505;
        QTest::addRow("leading blanks") << "  90" << 90.0;
        QTest::addRow("trailing text") << "110°" << 110.0;
        QTest::addRow("negative") << "-5" << -5.0;
        QTest::addRow("comma is not a decimal point") << "37,5" << 37.0;
        QTest::addRow("no number") << "abc" << 0.0;
        QTest::addRow("lone point") << "." << 0.0;
        QTest::addRow("point first") << ".5" << 0.5;
    }
    void nombreEnTete()
    {
        QFETCH(QString, texte);
        QFETCH(double, nombre);
        // The Joint:: qualifier is needed because the slot of the same name would otherwise hide
        // the free function inside the class.
        QCOMPARE(Joint::nombreEnTete(texte), nombre);
    }

    // Ninety is the only Neutre angle: anything below it, 0 included, is Pousse, and anything
    // above, even 90.5, is Tire.
    void sens_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("sens");
        QTest::addRow("no angle") << 0.0 << int(Sens::Pousse);
        QTest::addRow("89") << 89.0 << int(Sens::Pousse);
        QTest::addRow("90") << 90.0 << int(Sens::Neutre);
        QTest::addRow("90.5") << 90.5 << int(Sens::Tire);
        QTest::addRow("91") << 91.0 << int(Sens::Tire);
    }
    void sens()
    {
        QFETCH(double, angle);
        QFETCH(int, sens);
        QCOMPARE(int(sensPourAngle(angle)), sens);
    }

    // The sheet window's bands, bounds included; an angle in no band shows 145.
    void bandesFenetre_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("numero");
        // Empty text and "abc" give 0 like the first band, because nombreEnTete reads them as 0,
        // so picture 0 covers both no angle and angles up to 1.
        QTest::addRow("empty") << "" << 0;
        QTest::addRow("0") << "0" << 0;
        QTest::addRow("1") << "1" << 0;
        // Bands are closed at both ends with gaps between them, here between 1 and 1.1. A value in
        // a gap falls to 145 like one beyond the last band, so 1.05 and 999 give the same picture.
        QTest::addRow("1.02 between two bands") << "1.02" << 145;
        QTest::addRow("1.05 between two bands") << "1.05" << 145;
        QTest::addRow("1.1") << "1.1" << 35;
        QTest::addRow("2") << "2" << 35;
        QTest::addRow("37.5") << "37.5" << 35;
        // No rounding to two places pulls a value into a neighbouring band: 37.509 would round to
        // 37.51, yet it still gives 145.
        QTest::addRow("37.501 between two bands") << "37.501" << 145;
        QTest::addRow("37.505 between two bands") << "37.505" << 145;
        QTest::addRow("37.509 between two bands") << "37.509" << 145;
        QTest::addRow("37.51") << "37.51" << 40;
        QTest::addRow("43") << "43" << 45;
        QTest::addRow("45") << "45" << 45;
        QTest::addRow("45.5") << "45.5" << 45;
        QTest::addRow("45.508 between two bands") << "45.508" << 145;
        QTest::addRow("46") << "46" << 50;
        QTest::addRow("47") << "47" << 50;
        QTest::addRow("52.505 between two bands") << "52.505" << 145;
        QTest::addRow("52.51") << "52.51" << 55;
        QTest::addRow("57.5") << "57.5" << 55;
        QTest::addRow("57.505 between two bands") << "57.505" << 145;
        QTest::addRow("57.51") << "57.51" << 60;
        QTest::addRow("87.51") << "87.51" << 90;
        QTest::addRow("88") << "88" << 90;
        QTest::addRow("92") << "92" << 90;
        QTest::addRow("92.5") << "92.5" << 90;
        QTest::addRow("137.51") << "137.51" << 140;
        QTest::addRow("142.5") << "142.5" << 140;
        // 142.505 already gives 145, the number a gap gives, so the 140 band ends at 142.5.
        QTest::addRow("142.505") << "142.505" << 145;
        QTest::addRow("143") << "143" << 145;
        QTest::addRow("999") << "999" << 145;
        // Negative values, even -0.001, lie outside every band, unlike 0, which belongs to the
        // first.
        QTest::addRow("negative") << "-20" << 145;
        QTest::addRow("a hair below 0") << "-0.001" << 145;
        QTest::addRow("text") << "abc" << 0;
    }
    void bandesFenetre()
    {
        QFETCH(QString, texte);
        QFETCH(int, numero);
        // Joint:: again avoids the slot nombreEnTete hiding the free function.
        QCOMPARE(numeroImageAvance(Joint::nombreEnTete(texte)), numero);
    }

    // The page uses other bands than the window. 0 lands in the 35 band, the gaps are narrower
    // (37.9 to 38), and anything in a gap, above 147.9 or below 0 falls back to 90, not 145.
    void bandesPage_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("numero");
        QTest::addRow("no number") << 0.0 << 35;
        QTest::addRow("37") << 37.0 << 35;
        QTest::addRow("37.9") << 37.9 << 35;
        QTest::addRow("37.95 between two bands") << 37.95 << 90;
        QTest::addRow("37.98 between two bands") << 37.98 << 90;
        QTest::addRow("38") << 38.0 << 40;
        QTest::addRow("42.9") << 42.9 << 40;
        QTest::addRow("42.95 between two bands") << 42.95 << 90;
        QTest::addRow("90") << 90.0 << 90;
        QTest::addRow("142.91 between two bands") << 142.91 << 90;
        QTest::addRow("147") << 147.0 << 145;
        QTest::addRow("147.9") << 147.9 << 145;
        QTest::addRow("148") << 148.0 << 90;
        QTest::addRow("999") << 999.0 << 90;
        QTest::addRow("negative") << -1.0 << 90;
    }
    void bandesPage()
    {
        QFETCH(double, angle);
        QFETCH(int, numero);
        QCOMPARE(numeroImageAvancePage(angle), numero);
    }

    // The number is written unchanged between a fixed prefix and extension, with a backslash as
    // separator.
    void fichier()
    {
        QCOMPARE(fichierImageAvance(0), QStringLiteral("Images\\Angle0.jpg"));
        QCOMPARE(fichierImageAvance(145), QStringLiteral("Images\\Angle145.jpg"));
    }

    // Only some of the types 0 to 16 are listed. The angles come back as text while the slope is
    // an index: 16 for tubes and flanged tube, 18 for the other listed types.
    void defautsPA_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("avance");
        QTest::addColumn<QString>("soudage");
        QTest::addColumn<int>("pente");
        // clang-format off
        QTest::addRow("butt") << 0 << "70" << "90" << 18;
        QTest::addRow("lap gutter") << 1 << "75" << "45" << 18;
        QTest::addRow("flanged") << 2 << "70" << "90" << 18;
        QTest::addRow("corner") << 3 << "70" << "45" << 18;
        QTest::addRow("corner vertical inclined") << 8 << "70" << "45" << 18;
        QTest::addRow("tube on plate") << 10 << "70" << "45" << 18;
        QTest::addRow("tubes") << 11 << "70" << "90" << 16;
        QTest::addRow("tubes gutter") << 12 << "70" << "45" << 18;
        QTest::addRow("flanged tube gutter") << 13 << "70" << "45" << 18;
        QTest::addRow("slot") << 14 << "70" << "90" << 18;
        QTest::addRow("plug") << 15 << "90" << "90" << 18;
        QTest::addRow("flanged tube") << 16 << "90" << "90" << 16;
        // clang-format on
    }
    void defautsPA()
    {
        QFETCH(int, index);
        QFETCH(QString, avance);
        QFETCH(QString, soudage);
        QFETCH(int, pente);
        // The qualifier keeps the slot named defautsPA from hiding the free function.
        const auto d = Joint::defautsPA(index);
        // defautsPA returns an optional, and QVERIFY stops the row before an empty one would be
        // dereferenced.
        QVERIFY(d);
        QCOMPARE(d->angleAvance, avance);
        QCOMPARE(d->angleSoudage, soudage);
        QCOMPARE(d->indexPente, pente);
    }

    void sansTypeSansDefauts()
    {
        // The first index below and the first above the accepted range both give std::nullopt.
        QCOMPARE(Joint::defautsPA(-1), std::nullopt);
        QCOMPARE(Joint::defautsPA(17), std::nullopt);
    }

    // Only the answer to the position's own photo question lets the defaults overwrite what the
    // user typed.
    void applicables_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("avance");
        QTest::addColumn<QString>("soudage");
        QTest::addColumn<QString>("pente");
        QTest::addColumn<bool>("photoRemplacee");
        QTest::addColumn<bool>("applicables");
        // clang-format off
        QTest::addRow("PA all empty") << "PA" << "" << "" << "" << false << true;
        QTest::addRow("PA travel angle typed") << "PA" << "75" << "" << "" << false << false;
        QTest::addRow("PA slope chosen") << "PA" << "" << "" << "Horizontale" << false << false;
        QTest::addRow("PA photo replaced") << "PA" << "75" << "45" << "Horizontale" << true << true;
        QTest::addRow("PB all empty") << "PB" << "" << "" << "" << false << false;
        QTest::addRow("PB photo replaced") << "PB" << "" << "" << "" << true << false;
        // clang-format on
    }
    void applicables()
    {
        QFETCH(QString, cle);
        QFETCH(QString, avance);
        QFETCH(QString, soudage);
        QFETCH(QString, pente);
        QFETCH(bool, photoRemplacee);
        QFETCH(bool, applicables);
        QCOMPARE(defautsPAApplicables(cle, avance, soudage, pente, photoRemplacee), applicables);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object; these calls run
// without one.
QTEST_APPLESS_MAIN(TestAngleAvance)
#include "TestAngleAvance.moc"
