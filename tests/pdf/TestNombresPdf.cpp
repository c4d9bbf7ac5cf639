/*
 * Checks the helpers that turn numbers and strings into PDF tokens, all under a French locale set
 * once in initTestCase so that any decimal comma would show. FormatNumber must give a fixed count
 * of decimals, rounded half away from zero on the shortest decimal form, with no exponent and no
 * signed zero. FormatCourt gives up to 15 significant digits with no trailing zeros. Entier16 and
 * Entier32 round half to even and throw ErreurPlumet when out of range or on NaN, while
 * chaineTexte and nomPdf escape string and name tokens. Each _data slot fills rows that the slot
 * of the same name fetches and compares.
 */
#include "pdf/ErreurPlumet.h"
#include "pdf/NombresPdf.h"
#include "pdf/TextePdf.h"

#include <QLocale>
#include <QTest>

#include <charconv>
#include <clocale>
#include <cmath>

class TestNombresPdf : public QObject
{
    Q_OBJECT

private slots:
    // Qt's default locale and the C runtime's are both switched, since a formatter may go through
    // either one.
    void initTestCase()
    {
        // Numbers must not follow the system's format: run under a decimal comma.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        std::setlocale(LC_ALL, "fr_FR.UTF-8");
    }

    void formatNumber_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QByteArray>("texte");
        // 0.125 is exact in binary, so 12.5 hundredths is a true half and goes away from zero to
        // 13.
        QTest::addRow("half up") << 0.125 << 2 << QByteArray("0.13");
        QTest::addRow("negative half away from zero") << -0.125 << 2 << QByteArray("-0.13");
        QTest::addRow("padded") << -1.5 << 2 << QByteArray("-1.50");
        QTest::addRow("no grouping") << 1234.5 << 2 << QByteArray("1234.50");
        QTest::addRow("zero") << 0.0 << 2 << QByteArray("0.00");
        // The double nearest 2.675 lies just under it, so rounding the binary value would give
        // 2.67; the expected 2.68 follows the decimal text 2.675.
        QTest::addRow("shortest decimal form decides") << 2.675 << 2 << QByteArray("2.68");
        // The carry runs through every digit: 999.5 hundredths become 1000, one integer digit more
        // than the input has.
        QTest::addRow("carry into a new digit") << 9.995 << 2 << QByteArray("10.00");
        // -0.001 rounds to zero, and a zero is written without its minus sign, as is -0.0 on the
        // next row.
        QTest::addRow("negative rounding to zero") << -0.001 << 2 << QByteArray("0.00");
        QTest::addRow("negative zero") << -0.0 << 2 << QByteArray("0.00");
        // 1e20 has 21 integer digits, all written out.
        QTest::addRow("no exponent for large values") << 1e20 << 2 << QByteArray("100000000000000000000.00");
        QTest::addRow("no exponent for small values") << 1e-7 << 5 << QByteArray("0.00000");
        QTest::addRow("colour") << 128 / 255.0 << 3 << QByteArray("0.502");
        QTest::addRow("word spacing") << -0.0005 << 3 << QByteArray("-0.001");
        // 3.1416 is a little above pi, so the cosine is a tiny negative number, about -3.7e-6,
        // which at 5 decimals is an unsigned zero.
        QTest::addRow("rotation") << std::cos(90 * 3.1416 / 180) << 5 << QByteArray("0.00000");
        // NaN is written as zero with the requested count of decimals.
        QTest::addRow("not a number") << qQNaN() << 2 << QByteArray("0.00");
        // Halves whose double lies just under them, and values at the edges of the direct rounding.
        QTest::addRow("half below in binary, 2 decimals") << 1.005 << 2 << QByteArray("1.01");
        QTest::addRow("half below in binary, 1 decimal") << 4.35 << 1 << QByteArray("4.4");
        QTest::addRow("half below in binary, negative") << -0.285 << 2 << QByteArray("-0.29");
        QTest::addRow("just under a half") << 1.0049999 << 2 << QByteArray("1.00");
        QTest::addRow("just over a half") << 1.0050001 << 2 << QByteArray("1.01");
        QTest::addRow("whole half") << 2.5 << 0 << QByteArray("3");
        QTest::addRow("no decimals") << 7.4 << 0 << QByteArray("7");
        QTest::addRow("leading zeros of the decimals") << 0.0123 << 4 << QByteArray("0.0123");
        QTest::addRow("nine decimals") << 1e-9 << 9 << QByteArray("0.000000001");
        // 21474836.47 × 100 = 2147483647, the largest 32-bit int, so this row stays within the
        // direct rounding; the next scales to 2147483648.5, at or past 2^31.
        QTest::addRow("just under 2^31 scaled") << 21474836.47 << 2 << QByteArray("21474836.47");
        QTest::addRow("2^31 scaled and above") << 21474836.485 << 2 << QByteArray("21474836.49");
        // 999999999.999999 tenths round up to 1000000000, so the carry adds a ninth integer digit.
        QTest::addRow("large, near an integer") << 99999999.9999999 << 1 << QByteArray("100000000.0");
    }
    void formatNumber()
    {
        QFETCH(double, valeur);
        QFETCH(int, decimales);
        QFETCH(QByteArray, texte);
        QCOMPARE(FormatNumber(valeur, decimales), texte);
    }

    // Scaled values below 2^31 are rounded as whole numbers: away from a half at the last decimal,
    // that gives the digits of the standard conversion. A sweep over magnitudes, signs and every
    // count of decimals.
    void formatNumberBalayage()
    {
        // A fixed seed makes the 20000 values the same on every run; the top 53 bits over 2^53
        // give a double in [0, 1).
        quint64 graine = 12345;
        const auto suivant = [&graine] {
            // A 64-bit linear congruential step; the arithmetic wraps modulo 2^64.
            graine = graine * 6364136223846793005ULL + 1442695040888963407ULL;
            return double(graine >> 11) / double(1ULL << 53);
        };
        for (int i = 0; i < 20000; ++i) {
            // int(suivant() * 14) - 5 picks an exponent from -5 to 8, so values span roughly 5e-6
            // to 5e7 with either sign.
            const double valeur = (suivant() - 0.5) * std::pow(10.0, int(suivant() * 14) - 5);
            for (int decimales = 0; decimales <= 9; ++decimales) {
                const double echelle = std::fabs(valeur) * std::pow(10.0, decimales);
                // Skipped are scaled values at or past 2^31 and those within 1e-3 of a half, where
                // the binary value and the shortest decimal form can round apart.
                if (echelle >= 2147483648.0 || std::fabs(echelle - std::floor(echelle) - 0.5) < 1e-3)
                    continue; // the shortest decimal form decides: cases of their own above
                // std::to_chars in fixed format rounds the exact binary value, which agrees with
                // the shortest form away from halves; 400 bytes hold any value this sweep draws.
                char attendu[400];
                char *fin =
                    std::to_chars(attendu, attendu + sizeof attendu, valeur, std::chars_format::fixed, decimales).ptr;
                QByteArray texte(attendu, fin - attendu);
                // Only a minus, zeros and a point remain, as in "-0.00": to_chars keeps the sign,
                // FormatNumber drops it.
                if (texte.startsWith('-') && texte.count('0') + texte.count('.') == texte.size() - 1)
                    texte.remove(0, 1); // a value that rounds to zero has no sign
                if (FormatNumber(valeur, decimales) != texte)
                    QFAIL(qPrintable(QStringLiteral("%1 with %2 decimals: %3, expected %4")
                                         .arg(valeur, 0, 'g', 17)
                                         .arg(decimales)
                                         .arg(QLatin1String(FormatNumber(valeur, decimales)), QLatin1String(texte))));
            }
        }
    }

    void formatCourt_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QByteArray>("texte");
        QTest::addRow("A4 width") << 595.28 << QByteArray("595.28");
        QTest::addRow("whole") << 612.0 << QByteArray("612");
        // 72 / 2.54 = 28.346456692913385..., cut to 15 significant digits with the last one
        // rounded.
        QTest::addRow("15 significant digits") << 72 / 2.54 << QByteArray("28.3464566929134");
        QTest::addRow("negative") << -12.5 << QByteArray("-12.5");
        QTest::addRow("zero") << 0.0 << QByteArray("0");
        QTest::addRow("small, no exponent") << 1e-5 << QByteArray("0.00001");
        // Rounding to 15 significant digits reaches 1000, written with no point and no zeros after
        // it.
        QTest::addRow("rounding to a power of ten") << 999.99999999999999 << QByteArray("1000");
        // -1e-300 lies far below the last shown digit, so it gives an unsigned 0.
        QTest::addRow("negative, too small to show") << -1e-300 << QByteArray("0");
    }
    void formatCourt()
    {
        QFETCH(double, valeur);
        QFETCH(QByteArray, texte);
        QCOMPARE(FormatCourt(valeur), texte);
    }

    // Whatever the magnitude, the digits stand in full: a PDF number has no exponent.
    void grandsNombres()
    {
        // 1e300 has 301 integer digits, so the point falls at index 301; the most negative double
        // has 309 digits plus its sign, hence 310.
        for (const double v : {1e300, -1.7976931348623157e308}) {
            const QByteArray fixe = FormatNumber(v, 3);
            QVERIFY(!fixe.contains('e'));
            QCOMPARE(fixe.indexOf('.'), v > 0 ? 301 : 310);
            // The point and 3 decimals make 4 characters from the point to the end.
            QCOMPARE(fixe.size() - fixe.indexOf('.'), 4);
            const QByteArray court = FormatCourt(v);
            QVERIFY(!court.contains('e') && !court.contains('.'));
            // FormatCourt writes the same integer digits with no point, since these values have no
            // fraction.
            QCOMPARE(court.size(), v > 0 ? 301 : 310);
        }
    }

    void entier16_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<int>("entier");
        // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -10.5 to -10.
        QTest::addRow("half to even, down") << 2.5 << 2;
        QTest::addRow("half to even, up") << 3.5 << 4;
        QTest::addRow("negative") << -10.5 << -10;
        QTest::addRow("upper bound") << 32767.4 << 32767;
    }
    void entier16()
    {
        QFETCH(double, valeur);
        QFETCH(int, entier);
        QCOMPARE(int(Entier16(valeur)), entier);
    }

    void entier16Deborde()
    {
        // 32767.5 rounds to the even 32768, one past the 16-bit maximum, so it throws.
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, Entier16(32767.5));
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, Entier16(-40000));
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, Entier16(qQNaN()));
    }

    void entier32_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<int>("entier");
        QTest::addRow("half to even") << 40.5 << 40;
        QTest::addRow("upper bound") << 2147483647.4 << 2147483647;
        // The bound goes through a long long literal because 2147483648 does not fit an int before
        // its negation.
        QTest::addRow("lower bound") << -2147483648.4 << int(-2147483648LL);
    }
    void entier32()
    {
        QFETCH(double, valeur);
        QFETCH(int, entier);
        QCOMPARE(Entier32(valeur), entier);
    }

    void entier32Deborde_data()
    {
        QTest::addColumn<double>("valeur");
        // 2147483647.5 rounds to the even 2147483648, past the 32-bit maximum.
        QTest::addRow("above, once rounded") << 2147483647.5;
        QTest::addRow("below") << -2147483649.0;
        QTest::addRow("far above") << 1e300;
        QTest::addRow("infinite") << -qInf();
        QTest::addRow("not a number") << qQNaN();
    }
    void entier32Deborde()
    {
        QFETCH(double, valeur);
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, Entier32(valeur));
    }

    void chaineTexte_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("octets");
        // clang-format off
        QTest::addRow("empty") << QString() << QByteArray();
        // Each parenthesis and backslash gets a backslash in front of it.
        QTest::addRow("delimiters escaped") << QStringLiteral("a(b)\\c") << QByteArray("a\\(b\\)\\\\c");
        // The hex escape and "2" are split into two literals so the 2 is not read as another hex
        // digit.
        QTest::addRow("Latin-1 letters as bytes") << QStringLiteral("Paramètre n°2") << QByteArray("Param\xE8tre n\xB0" "2");
        QTest::addRow("line ends escaped") << QStringLiteral("a\r\nb") << QByteArray("a\\r\\nb");
        // The euro sign lies outside Latin-1, so the whole text becomes UTF-16 big-endian after
        // the FE FF mark; the length 8 is needed because the bytes hold NULs, and the \000 before
        // 5 is an octal NUL.
        QTest::addRow("euro in UTF-16") << QStringLiteral("5 €") << QByteArray("\xFE\xFF\0005\000 \x20\xAC", 8);
        // "Ĩ" is 01 28 in UTF-16: its second byte is a parenthesis.
        QTest::addRow("UTF-16 bytes escaped") << QStringLiteral("€Ĩ") << QByteArray("\xFE\xFF\x20\xAC\x01\\(", 7);
        // clang-format on
    }
    void chaineTexte()
    {
        QFETCH(QString, texte);
        QFETCH(QByteArray, octets);
        QCOMPARE(::chaineTexte(texte), octets);
    }

    void nomPdf_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("jeton");
        QTest::addRow("plain") << QStringLiteral("Helvetica-Bold") << QByteArray("Helvetica-Bold");
        // The blank, the parentheses and the number sign each become # and two hex digits of their
        // code: 20, 28, 29, 23.
        QTest::addRow("blank and delimiters") << QStringLiteral("Mon (x)#") << QByteArray("Mon#20#28x#29#23");
        // é becomes #E9, the hex of its single-byte code.
        QTest::addRow("accent") << QStringLiteral("é") << QByteArray("#E9");
    }
    void nomPdf()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, jeton);
        QCOMPARE(::nomPdf(nom), jeton);
    }
};

QTEST_GUILESS_MAIN(TestNombresPdf)
#include "TestNombresPdf.moc"
