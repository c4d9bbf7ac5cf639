/*
 * Checks the functions that rewrite a field's text when the user leaves it: the wire-impact
 * offset, the stick-out filled in from the wire diameter, and the slope expanded from a single
 * letter. initTestCase first sets a French default locale, because the stick-out result is
 * expected with a comma decimal separator while the impact text keeps a point.
 */
#include "sheet/SortieChamp.h"

#include <QLocale>
#include <QTest>

// What leaving the stick-out, slope and wire-impact fields tidies.
class TestSortieChamp : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots; the expected "13,5" depends on this locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void decalageImpact_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        // clang-format off
        QTest::addRow("1") << "1" << "1.0";
        // "05" loses its leading zero and gains ".0", "0.50" loses its trailing zero, and the "10"
        // and "0.0" rows both expect "0".
        QTest::addRow("05") << "05" << "5.0";
        QTest::addRow("1.") << "1." << "1.0";
        QTest::addRow("0.5") << "0.5" << "0.5";
        QTest::addRow("0.50") << "0.50" << "0.5";
        QTest::addRow(".5") << ".5" << "0.5";
        QTest::addRow("-1") << "-1" << "-1";
        QTest::addRow("1.5") << "1.5" << "1.5";
        QTest::addRow("10") << "10" << "0";
        QTest::addRow("0.0") << "0.0" << "0";
        QTest::addRow("empty") << "" << "";
        // clang-format on
    }
    void decalageImpact()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(SortieChamp::decalageImpact(texte), attendu);
    }

    void stickOut_data()
    {
        QTest::addColumn<QString>("stickOut");
        QTest::addColumn<QString>("diametre");
        QTest::addColumn<QString>("attendu"); // "-": left alone
        // clang-format off
        QTest::addRow("1.2 gives 18") << "" << "1.2" << "18";
        // A blank stick-out counts as empty. A diameter of 0.9 gives 13,5 and 1.2 gives 18, which
        // is fifteen times the diameter in both rows.
        QTest::addRow("0.9 gives 13,5") << " " << "0.9" << "13,5";
        QTest::addRow("empty diameter gives 0") << "" << "" << "0";
        // A stick-out that is already set returns no value, which the test prints as "-".
        QTest::addRow("stick-out set") << "16" << "1.2" << "-";
        // clang-format on
    }
    void stickOut()
    {
        QFETCH(QString, stickOut);
        QFETCH(QString, diametre);
        QFETCH(QString, attendu);
        QCOMPARE(SortieChamp::stickOut(stickOut, diametre).value_or(QStringLiteral("-")), attendu);
    }

    void pente_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        // clang-format off
        QTest::addRow("M") << "M" << "Montante 5°";
        QTest::addRow("m") << "m" << "Montante 5°";
        QTest::addRow("h") << "h" << "Horizontale";
        QTest::addRow("D") << "D" << "Descendante 5°";
        // Only the listed single letters are expanded, in either case; other letters and longer
        // text come back unchanged.
        QTest::addRow("other letter") << "x" << "x";
        QTest::addRow("longer text") << "Horizontale" << "Horizontale";
        // clang-format on
    }
    void pente()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(SortieChamp::pente(texte), attendu);
    }
};

QTEST_GUILESS_MAIN(TestSortieChamp)
#include "TestSortieChamp.moc"
