/*
 * Checks how EnregistrementArchive turns a sheet into one database record. A record has 56
 * semicolon-separated fields in Windows-1252 and ends with CR; ligne() wraps it in quotes followed
 * by CR LF. The tests fix the fields taken from comboMAG, the # written for empty or unusable
 * values, and how separators and line breaks inside values are replaced. They also cover the two
 * option fields at the end, speed conversion to mm/s and the position code that names the database
 * file.
 */
#include "FicheArchivee.h"
#include "archive/BaseArchive.h"
#include "archive/EnregistrementArchive.h"
#include "platform/Cp1252.h"

#include <QTest>

class TestEnregistrementArchive : public QObject
{
    Q_OBJECT

private slots:
    void champsDUneFiche()
    {
        // Field 17 holds the speed, 7.5, and field 18 holds its unit, written as mm/sec.
        const QByteArray attendu = Cp1252::encode(QStringLiteral(
            "M21 Ar-18CO2;15;1.2;G3Si1;15;PA Position à Plat;PULSE;10;45;3;4,5;S235;8.5;220;0;%;24.5;7.5;mm/sec;"
            "#;0.05;0.1;0.5;80;%;0.2;0.1;60;%;0.3;0.2;Dynamique;-2;#;#;#;#;#;#;#;#;#;#;"
            "Horizontale;S355;Bout à bout;0;1;ISO 4063;0°;#;#;#;#;1;1\r"));
        const EnregistrementArchive e = EnregistrementArchive::depuisFiche(ficheArchivee());
        QCOMPARE(e.texte(), attendu);
        QCOMPARE(e.ligne(), '"' + attendu + "\"\r\n");
        // 55 separators mean 56 fields.
        QCOMPARE(e.texte().count(';'), 55);
        QCOMPARE(e.texte().at(attendu.indexOf("Plat") - 2), '\xe0'); // Windows-1252, not UTF-8
    }

    void ficheSansChampsFacultatifs()
    {
        FicheParametres f = ficheArchivee();
        // Clearing sheet fields 30 to 53 empties record fields 19 to 42, and each one is written
        // as #. The neighbouring fields 18 and 43 keep their values.
        for (int i = 30; i <= 53; ++i)
            f.comboMAG[std::size_t(i)].clear();
        const EnregistrementArchive e = EnregistrementArchive::depuisFiche(f);
        for (int i = 19; i <= 42; ++i)
            QCOMPARE(e.champ(i), QStringLiteral("#"));
        QCOMPARE(e.champ(18), QStringLiteral("mm/sec"));
        QCOMPARE(e.champ(43), QStringLiteral("Horizontale"));
    }

    // A record keeps its 56 fields whatever the sheet holds.
    void champsToujoursEntiers_data()
    {
        QTest::addColumn<int>("sheetField");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("champ");
        QTest::addColumn<QString>("attendu");
        // clang-format off
        QTest::addRow("semicolon") << 11 << "G3;Si1" << 3 << "G3 Si1";
        QTest::addRow("double quote") << 59 << "ISO \"4063\"" << 48 << "ISO  4063 ";
        QTest::addRow("CR and LF") << 22 << "S235\r\nJR" << 11 << "S235  JR";
        QTest::addRow("lone CR") << 56 << "Bout\r" << 45 << "Bout ";
        QTest::addRow("blanks kept") << 15 << "PB Position à Plat Angle Interieur " << 5 << "PB Position à Plat Angle Interieur ";
        QTest::addRow("unknown unit") << 29 << "km/h" << 17 << "#";
        // clang-format on
    }
    void champsToujoursEntiers()
    {
        QFETCH(int, sheetField);
        QFETCH(QString, texte);
        QFETCH(int, champ);
        QFETCH(QString, attendu);
        FicheParametres f = ficheArchivee();
        f.comboMAG[std::size_t(sheetField)] = texte;
        const EnregistrementArchive e = EnregistrementArchive::depuisFiche(f);
        QCOMPARE(e.champ(champ), attendu);
        const QByteArray ligne = e.ligne();
        // Whatever the value, a line has 55 separators and two quotes. It also has two CRs, the
        // record's own and the one of CR LF, and one LF.
        QCOMPARE(ligne.count(';'), 55);
        QCOMPARE(ligne.count('"'), 2);
        QCOMPARE(ligne.count('\r'), 2);
        QCOMPARE(ligne.count('\n'), 1);
    }

    void options_data()
    {
        QTest::addColumn<QList<bool>>("cordon");
        QTest::addColumn<QList<bool>>("sens");
        QTest::addColumn<QString>("f54");
        QTest::addColumn<QString>("f55");
        // clang-format off
        QTest::addRow("yes, pulled") << QList<bool>{true, false} << QList<bool>{true, false, false} << "0" << "0";
        QTest::addRow("no, pushed") << QList<bool>{false, true} << QList<bool>{false, true, false} << "1" << "1";
        QTest::addRow("neutral") << QList<bool>{false, true} << QList<bool>{false, false, true} << "1" << "2";
        QTest::addRow("none set in either group") << QList<bool>{false, false} << QList<bool>{false, false, false} << "#" << "#";
        // clang-format on
    }
    void options()
    {
        QFETCH(QList<bool>, cordon);
        QFETCH(QList<bool>, sens);
        QFETCH(QString, f54);
        QFETCH(QString, f55);
        FicheParametres f = ficheArchivee();
        // Only the listed flags are copied, into the front of each option array.
        std::copy(cordon.begin(), cordon.end(), f.optSR.begin());
        std::copy(sens.begin(), sens.end(), f.optionSens.begin());
        const EnregistrementArchive e = EnregistrementArchive::depuisFiche(f);
        QCOMPARE(e.champ(54), f54);
        QCOMPARE(e.champ(55), f55);
        // The two option fields are the last of the record, just before its CR.
        QVERIFY(e.texte().endsWith(Cp1252::encode(f54 + QLatin1Char(';') + f55 + QLatin1Char('\r'))));
    }

    void vitesse_data()
    {
        QTest::addColumn<QString>("vitesse");
        QTest::addColumn<QString>("unite");
        QTest::addColumn<QString>("attendu");
        // clang-format off
        QTest::addRow("mm/s with comma") << "12,75" << "mm/s" << "12.75";
        QTest::addRow("mm/s whole") << "8" << "mm/s" << "8";
        QTest::addRow("45 cm/min") << "45" << "cm/min" << "7.5";
        QTest::addRow("50 cm/min is cut, not rounded") << "50" << "cm/min" << "8.3";
        QTest::addRow("60 cm/min is whole") << "60" << "cm/min" << "10";
        QTest::addRow("0,5 m/min") << "0,5" << "m/min" << "8.3";
        QTest::addRow("1,2 m/min") << "1,2" << "m/min" << "20";
        QTest::addRow("0,45 m/min") << "0,45" << "m/min" << "7.5";
        QTest::addRow("decimal point") << "0.45" << "m/min" << "7.5";
        QTest::addRow("small quotient") << "0,01" << "cm/min" << "0.0";
        QTest::addRow("55,9 cm/min") << "55,9" << "cm/min" << "9.3";
        // A value that is not a single number, or that has 16 digits, gives #, and so does an
        // unknown or empty unit.
        QTest::addRow("not a number") << "vite" << "cm/min" << "#";
        QTest::addRow("two commas") << "1,2,3" << "m/min" << "#";
        QTest::addRow("empty") << "" << "m/min" << "#";
        QTest::addRow("too many digits") << "1234567890123456" << "cm/min" << "#";
        QTest::addRow("unknown unit") << "45" << "cm/s" << "#";
        QTest::addRow("no unit") << "45" << "" << "#";
        // clang-format on
    }
    void vitesse()
    {
        QFETCH(QString, vitesse);
        QFETCH(QString, unite);
        QFETCH(QString, attendu);
        QCOMPARE(champArchive(vitesseArchive(vitesse, unite)), attendu);
    }

    void codePosition_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("code");
        // clang-format off
        QTest::addRow("PA") << "PA Position à Plat" << "PA";
        QTest::addRow("PB") << "PB Position à Plat Angle Interieur " << "PB";
        QTest::addRow("PG") << "PG Position Descendante" << "PG";
        QTest::addRow("HL") << "H-L045 Position Montante" << "HL";
        QTest::addRow("JL") << "J-L045 Position Descendante" << "JL";
        // clang-format on
    }
    void codePosition()
    {
        QFETCH(QString, position);
        QFETCH(QString, code);
        QCOMPARE(CodePosition(position), code);
        // The database path joins the folder, a backslash, Archive, the code and .trvd.
        QCOMPARE(cheminBaseArchive(QStringLiteral("D:\\Archives"), code),
                 QStringLiteral("D:\\Archives\\Archive") + code + QStringLiteral(".trvd"));
    }
};

// The tests run under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestEnregistrementArchive)
#include "TestEnregistrementArchive.moc"
