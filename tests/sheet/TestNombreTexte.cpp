/*
 * Data-driven tests for NombreTexte's number readers and writers under a French default locale.
 * lirePoint stops at the first character it cannot use. lireVirgule refuses the whole text
 * instead. The writers take the decimal separator as an argument, so their results do not depend
 * on the locale; only separateurLocal reads it.
 */
#include "sheetmodel/NombreTexte.h"

#include <QLocale>
#include <QTest>

#include <cmath>

class TestNombreTexte : public QObject
{
    Q_OBJECT

private slots:
    // With French as the default locale, separateurLocal must return a comma, while lirePoint must
    // still ignore the comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void lirePoint_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("valeur");
        QTest::addRow("decimal point") << "25.5" << 25.5;
        // lirePoint stops at the comma, so "1,5" reads as 1, not 1.5.
        QTest::addRow("comma stops") << "1,5" << 1.0;
        QTest::addRow("letters stop") << "12abc" << 12.0;
        QTest::addRow("no number") << "abc" << 0.0;
        QTest::addRow("empty") << "" << 0.0;
        // Blanks are skipped even between digits, so " 1 2.5 " reads as 12.5.
        QTest::addRow("blanks skipped") << " 1 2.5 " << 12.5;
        QTest::addRow("negative") << "-1.01" << -1.01;
        QTest::addRow("leading point") << ".5" << 0.5;
        QTest::addRow("second point stops") << "1.2.3" << 1.2;
        QTest::addRow("lone minus") << "-" << 0.0;
        QTest::addRow("minus after digits stops") << "5-3" << 5.0;
        QTest::addRow("tenths") << "0.1" << 0.1;
        QTest::addRow("15 digits") << "123456789.012345" << 123456789.012345;
        // The expected C++ literal is itself rounded to the nearest double, so this row requires
        // the reader to round the long text the same way.
        QTest::addRow("more digits than a double holds") << "12345678901234567890.5" << 12345678901234567890.5;
        QTest::addRow("many decimals") << "0.123456789012345678901234567" << 0.123456789012345678901234567;
    }
    // Exactly the value of the text, read as text or as bytes (the archive's fields).
    void lirePoint()
    {
        QFETCH(QString, texte);
        QFETCH(double, valeur);
        QVERIFY(NombreTexte::lirePoint(texte) == valeur);
        // The byte overload must give the identical double for the same characters taken as
        // Latin-1.
        QVERIFY(NombreTexte::lirePoint(QByteArrayView(texte.toLatin1())) == valeur);
    }

    void lireVirgule_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("lu");
        QTest::addColumn<double>("valeur");
        QTest::addRow("comma") << "0,5" << true << 0.5;
        QTest::addRow("point accepted") << "12.5" << true << 12.5;
        QTest::addRow("whole") << "45" << true << 45.0;
        QTest::addRow("trailing separator") << "3," << true << 3.0;
        QTest::addRow("leading separator") << ",5" << true << 0.5;
        QTest::addRow("blanks around") << " 7,5 " << true << 7.5;
        QTest::addRow("lone comma") << "," << false << 0.0;
        QTest::addRow("empty") << "" << false << 0.0;
        // Where lirePoint would stop at the second separator, lireVirgule rejects the whole text
        // and returns no value.
        QTest::addRow("two separators") << "1,2.3" << false << 0.0;
        QTest::addRow("letters") << "12abc" << false << 0.0;
    }
    void lireVirgule()
    {
        QFETCH(QString, texte);
        QFETCH(bool, lu);
        QFETCH(double, valeur);
        const std::optional<double> v = NombreTexte::lireVirgule(texte);
        QCOMPARE(v.has_value(), lu);
        if (lu)
            QCOMPARE(*v, valeur);
    }

    void ecrireCourt_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("texte");
        QTest::addRow("no trailing zeros") << 6.8 << "6,8";
        QTest::addRow("whole") << 300.0 << "300";
        QTest::addRow("small limit") << 0.06 << "0,06";
        // 100/6 is 16.666…; 15 significant digits means 2 whole and 13 decimal digits, with the
        // last one rounded up to 7.
        QTest::addRow("15 significant digits") << 100.0 / 6 << "16,6666666666667";
        // The double product 12.3 * 6 is not exactly 73.8; keeping 15 significant digits hides the
        // difference.
        QTest::addRow("binary noise hidden") << 12.3 * 6 << "73,8";
        QTest::addRow("never an exponent, small") << 1e-7 << "0,0000001";
        QTest::addRow("never an exponent, large") << 1e20 << "100000000000000000000";
        QTest::addRow("negative") << -30.0 << "-30";
        QTest::addRow("zero") << 0.0 << "0";
        // Negative zero is written without its minus sign.
        QTest::addRow("negative zero") << -0.0 << "0";
        // A value that is not finite gives an empty string.
        QTest::addRow("not finite") << double(INFINITY) << "";
    }
    void ecrireCourt()
    {
        QFETCH(double, valeur);
        QFETCH(QString, texte);
        QCOMPARE(NombreTexte::ecrireCourt(valeur, u','), texte);
    }

    void ecrireMotif_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("texte");
        QTest::addRow("pads") << 6.8 << 3 << "6,800";
        QTest::addRow("half away from zero") << 0.2385 << 2 << "0,24";
        // The double nearest 2.675 lies just below it, yet the expected result is 2,68, so
        // rounding must follow the decimal form.
        QTest::addRow("half on the decimal form") << 2.675 << 2 << "2,68";
        QTest::addRow("rounds down") << 0.06149 << 3 << "0,061";
        QTest::addRow("carry into whole part") << 9.999 << 2 << "10,00";
        QTest::addRow("no decimals") << 53.4 << 0 << "53";
        QTest::addRow("no decimals, half up") << 5999.5 << 0 << "6000";
        QTest::addRow("negative half") << -1.25 << 1 << "-1,3";
        // When rounding reaches zero, the minus sign is dropped.
        QTest::addRow("negative to zero loses sign") << -0.001 << 2 << "0,00";
        QTest::addRow("not finite") << double(NAN) << 2 << "";
    }
    void ecrireMotif()
    {
        QFETCH(double, valeur);
        QFETCH(int, decimales);
        QFETCH(QString, texte);
        QCOMPARE(NombreTexte::ecrireMotif(valeur, decimales, u','), texte);
    }

    // The lists of values are written from whole numbers: the same texts as the values written
    // with their decimals.
    void ecrireUnites_data()
    {
        QTest::addColumn<int>("decimales");
        QTest::addRow("whole") << 0;
        QTest::addRow("tenths") << 1;
        QTest::addRow("hundredths") << 2;
    }
    void ecrireUnites()
    {
        QFETCH(int, decimales);
        // For 1 decimal, diviseur is 10, so k = -5 is compared with ecrireMotif(-0.5, 1).
        const double diviseur = std::pow(10.0, decimales);
        // The loop covers all 2001 whole values from -1000 to 1000, zero and negatives included.
        for (int k = -1000; k <= 1000; ++k)
            QCOMPARE(NombreTexte::ecrireUnites(k, decimales, u','),
                     NombreTexte::ecrireMotif(k / diviseur, decimales, u','));
        // The separator argument is used as given, and the sign survives when the magnitude is
        // below one.
        QCOMPARE(NombreTexte::ecrireUnites(-5, 1, u'.'), QStringLiteral("-0.5"));
    }

    void separateurDeLaLocale()
    {
        QCOMPARE(NombreTexte::separateurLocal(), QChar(u','));
        QLocale::setDefault(QLocale::c());
        QCOMPARE(NombreTexte::separateurLocal(), QChar(u'.'));
        // Restores the French default that initTestCase set, so it still holds for any slot run
        // after this one.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
};

QTEST_GUILESS_MAIN(TestNombreTexte)
#include "TestNombreTexte.moc"
