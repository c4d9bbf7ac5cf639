/*
 * Checks ConversionVitesse, which converts a speed typed as text between mm/s, cm/min and m/min,
 * and builds the list of speeds offered for each unit. The table-driven conversion test pins the
 * rounding or cutting in each direction. It also pins the empty result for zero or unreadable
 * input and what happens when a unit is missing. The list tests check each list's size and a few
 * entries, and that asking twice returns the same shared list.
 */
#include "sheetmodel/ConversionVitesse.h"

#include <QTest>

class TestConversionVitesse : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("vers");
        QTest::addColumn<QString>("attendu");

        // clang-format off
        QTest::addRow("mm/s to cm/min 12,5") << "12,5" << "mm/s" << "cm/min" << "75";
        // 12,3 mm/s times 6 is 73,8 cm/min, shown as 74.
        QTest::addRow("mm/s to cm/min 73,8 rounds up") << "12,3" << "mm/s" << "cm/min" << "74";
        // 12,25 times 6 is exactly 73,5, which gives 73, while 12,251 gives 73,506 and so 74: an
        // exact half does not round up.
        QTest::addRow("mm/s to cm/min 73,5 stays") << "12,25" << "mm/s" << "cm/min" << "73";
        QTest::addRow("mm/s to cm/min 7,14 stays") << "1,19" << "mm/s" << "cm/min" << "7";
        QTest::addRow("mm/s to cm/min 73,51 rounds up") << "12,251" << "mm/s" << "cm/min"
                                                        << "74";
        QTest::addRow("cm/min to mm/s 75") << "75" << "cm/min" << "mm/s" << "12,5";
        QTest::addRow("cm/min to mm/s 60") << "60" << "cm/min" << "mm/s" << "10,0";
        // 100 cm/min divided by 6 is 16,66…, cut to one decimal rather than rounded.
        QTest::addRow("cm/min to mm/s 100 cut") << "100" << "cm/min" << "mm/s" << "16,6";
        QTest::addRow("cm/min to m/min 75") << "75" << "cm/min" << "m/min" << "0,75";
        QTest::addRow("cm/min to m/min 130") << "130" << "cm/min" << "m/min" << "1,30";
        // 100 cm/min is expected as 1,0, although 130 gives 1,30.
        QTest::addRow("cm/min to m/min 100") << "100" << "cm/min" << "m/min" << "1,0";
        QTest::addRow("m/min to cm/min 0,75") << "0,75" << "m/min" << "cm/min" << "75";
        QTest::addRow("m/min to cm/min 1,234") << "1,234" << "m/min" << "cm/min" << "123";
        // 1,2 m/min is 120 cm/min, which divided by 6 gives 20,0 mm/s.
        QTest::addRow("m/min to mm/s 1,2") << "1,2" << "m/min" << "mm/s" << "20,0";
        QTest::addRow("m/min to mm/s 0,1 cut") << "0,1" << "m/min" << "mm/s" << "1,6";
        // 12,6 mm/s is 75,6 cm/min, that is 0,756 m/min, cut to 0,75.
        QTest::addRow("mm/s to m/min cut to two") << "12,6" << "mm/s" << "m/min" << "0,75";
        QTest::addRow("same unit recut mm/s") << "12,57" << "mm/s" << "mm/s" << "12,5";
        QTest::addRow("same unit cm/min whole") << "75" << "cm/min" << "cm/min" << "75";
        // A point is read as the decimal separator too, while results are written with a comma.
        QTest::addRow("decimal point read too") << "12.5" << "mm/s" << "cm/min" << "75";
        QTest::addRow("zero emptied") << "0,0" << "mm/s" << "cm/min" << "";
        // 0,05 times 6 is 0,3 cm/min, which rounds to 0 and so empties.
        QTest::addRow("zero after rounding emptied") << "0,05" << "mm/s" << "cm/min" << "";
        QTest::addRow("not a number") << "abc" << "mm/s" << "cm/min" << "";
        QTest::addRow("empty") << "" << "mm/s" << "cm/min" << "";
        // With no source unit the result is empty, but with no target unit the text comes back
        // unchanged.
        QTest::addRow("nothing remembered") << "12,5" << "" << "mm/s" << "";
        QTest::addRow("towards an unknown unit") << "12,57" << "mm/s" << "" << "12,57";
        // clang-format on
    }
    void conversions()
    {
        QFETCH(QString, texte);
        QFETCH(QString, de);
        QFETCH(QString, vers);
        QFETCH(QString, attendu);
        QCOMPARE(ConversionVitesse::convertir(texte, de, vers), attendu);
    }

    void listes_data()
    {
        QTest::addColumn<int>("unite");
        QTest::addColumn<int>("taille");
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("dixieme");
        QTest::addColumn<QString>("dernier");
        // clang-format off
        QTest::addRow("mm/s") << 0 << 491 << "1,0" << "2,0" << "50,0";
        // cm/min runs from 6 to 300 by 1, giving 295 entries; m/min holds the same values divided
        // by 100, written with two decimals.
        QTest::addRow("cm/min") << 1 << 295 << "6" << "16" << "300";
        QTest::addRow("m/min") << 2 << 295 << "0,06" << "0,16" << "3,00";
        // clang-format on
    }
    void listes()
    {
        QFETCH(int, unite);
        QFETCH(int, taille);
        QFETCH(QString, premier);
        QFETCH(QString, dixieme);
        QFETCH(QString, dernier);
        const QStringList &l = ConversionVitesse::liste(unite);
        QCOMPARE(l.size(), taille);
        QCOMPARE(l.first(), premier);
        QCOMPARE(l.at(10), dixieme);
        QCOMPARE(l.last(), dernier);
    }

    void listesSansUniteEtPartagees()
    {
        // Entry 94 of the m/min list is 0,06 + 0,94 = 1,00.
        QCOMPARE(ConversionVitesse::liste(2).at(94), QStringLiteral("1,00"));
        // Indexes outside 0 to 2 give an empty list.
        QVERIFY(ConversionVitesse::liste(3).isEmpty());
        QVERIFY(ConversionVitesse::liste(-1).isEmpty());
        // Shared, never rebuilt.
        QCOMPARE(&ConversionVitesse::liste(0), &ConversionVitesse::liste(0));
    }
};

QTEST_GUILESS_MAIN(TestConversionVitesse)
#include "TestConversionVitesse.moc"
