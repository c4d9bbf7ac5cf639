/*
 * Checks the fixed value lists and texts that the sheet's fields offer: arc-correction values and
 * captions per unit, when arc correction resets, parameter numbers in SKS and plain form, and the
 * sheet title built from language and number. Absent optional results are read as "-", so one data
 * column covers both outcomes.
 */
#include "sheet/CorrectionArc.h"
#include "sheet/NumeroParametre.h"
#include "sheet/TitreFiche.h"

#include <QTest>

class TestListesChamps : public QObject
{
    Q_OBJECT

private slots:
    void correctionArc_data()
    {
        QTest::addColumn<int>("unite");
        QTest::addColumn<int>("taille");
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("dernier");
        // Each list is symmetric around zero, so its size is twice the bound plus one: a bound of
        // 30 percent gives 61 entries.
        QTest::addRow("percent") << 0 << 61 << "-30" << "30";
        // Volts go by tenths: from -40.0 to 40.0 is 800 steps, hence 801 entries.
        QTest::addRow("volts") << 1 << 801 << "-40.0" << "40.0";
        QTest::addRow("amperes") << 2 << 201 << "-100" << "100";
        // An unknown unit gets the same list as amperes.
        QTest::addRow("no unit") << -1 << 201 << "-100" << "100";
    }
    void correctionArc()
    {
        QFETCH(int, unite);
        QFETCH(int, taille);
        QFETCH(QString, premier);
        QFETCH(QString, dernier);
        const QStringList &l = CorrectionArc::liste(unite);
        QCOMPARE(l.size(), taille);
        QCOMPARE(l.first(), premier);
        QCOMPARE(l.last(), dernier);
    }

    void correctionArcEnVoltsAutourDeZero()
    {
        const QStringList &l = CorrectionArc::liste(1);
        QCOMPARE(l.mid(1, 2), QStringList({"-39.9", "-39.8"}));
        // Entry i is -40.0 + 0.1 × i, so indices 398 to 402 straddle zero at index 400, which must
        // read "0.0" and never "-0.0".
        QCOMPARE(l.mid(398, 5), QStringList({"-0.2", "-0.1", "0.0", "0.1", "0.2"}));
        QVERIFY(!l.contains(QStringLiteral("-0.0")));
    }

    void legendeCorrectionArc_data()
    {
        QTest::addColumn<int>("unite");
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("legende"); // "-": unchanged
        QTest::addRow("percent Fr") << 0 << "Fr" << "Correction d'arc......";
        QTest::addRow("volts En") << 1 << "En" << "Arc Lenght correction";
        // Percent and volts have captions only in French and English, and any other language gets
        // no value. Amperes keep theirs in any language, even an empty one.
        QTest::addRow("percent other language") << 0 << "De" << "-";
        QTest::addRow("amperes Fr") << 2 << "Fr" << "Correction.............";
        QTest::addRow("amperes other language") << 2 << "" << "Correction.............";
    }
    void legendeCorrectionArc()
    {
        QFETCH(int, unite);
        QFETCH(QString, langue);
        QFETCH(QString, legende);
        QCOMPARE(CorrectionArc::legende(unite, langue).value_or(QStringLiteral("-")), legende);
    }

    void correctionArcRemiseAZero()
    {
        // Per these four cases, the reset holds for English even on a new sheet, for French only
        // once the title names a file, and not for another language.
        QVERIFY(!CorrectionArc::remettreAZero(QStringLiteral("Fr"),
                                              QStringLiteral("Nouvelle Fiche - VORN International")));
        QVERIFY(CorrectionArc::remettreAZero(QStringLiteral("Fr"),
                                             QStringLiteral("a.trvx - VORN International")));
        QVERIFY(CorrectionArc::remettreAZero(QStringLiteral("En"),
                                             QStringLiteral("Nouvelle Fiche - VORN International")));
        QVERIFY(!CorrectionArc::remettreAZero(QStringLiteral("De"),
                                              QStringLiteral("a.trvx - VORN International")));
    }

    void numerosParametre()
    {
        const QStringList &sks = NumeroParametre::liste(true);
        // Groups 0 to 3, tasks 1 to 31 and programs 2 to 7 give 4 × 31 × 6 = 744 entries, so index
        // 186 = 31 × 6 is the first of group 1.
        QCOMPARE(sks.size(), 744);
        QCOMPARE(sks.mid(0, 7),
                 QStringList({"0-1-2", "0-1-3", "0-1-4", "0-1-5", "0-1-6", "0-1-7", "0-2-2"}));
        QCOMPARE(sks.at(186), QStringLiteral("1-1-2"));
        QCOMPARE(sks.last(), QStringLiteral("3-31-7"));

        const QStringList &autres = NumeroParametre::liste(false);
        QCOMPARE(autres.size(), 1000);
        QCOMPARE(autres.first(), QStringLiteral("0"));
        QCOMPARE(autres.at(10), QStringLiteral("10"));
        QCOMPARE(autres.last(), QStringLiteral("999"));

        QVERIFY(NumeroParametre::marqueSks(QStringLiteral("sks")));
        QVERIFY(!NumeroParametre::marqueSks(QStringLiteral("SKS ")));
        QCOMPARE(NumeroParametre::infoBulle(true),
                 QStringLiteral("N° du paramètres Groupe-Tache-Programme"));
        QCOMPARE(NumeroParametre::infoBulle(false), QStringLiteral("N° du paramètres de 0 à 999"));
    }

    void titre_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("titre"); // "-": unchanged
        QTest::addRow("plain number") << "Fr" << "12" << "FICHE PARAMETRES SOUDURE MIG/MAG 12";
        QTest::addRow("two-digit task") << "Fr" << "1-12-5"
                                        << "FICHE PARAMETRES SOUDURE MIG/MAG G1-T12-P5";
        QTest::addRow("one-digit task") << "Fr" << "1-2-5"
                                        << "FICHE PARAMETRES SOUDURE MIG/MAG G1-T2-P5";
        // A number still being typed, with its program part missing, gets program 1.
        QTest::addRow("while typing") << "En" << "1-1" << "SHEET PARAMETERS WELD MIG/MAG G1-T1-P1";
        QTest::addRow("empty") << "Fr" << "" << "FICHE PARAMETRES SOUDURE MIG/MAG ";
        // A lone hyphen still takes the group-task-program form, not the plain-number one.
        QTest::addRow("lone hyphen") << "Fr" << "-" << "FICHE PARAMETRES SOUDURE MIG/MAG G--T-P-";
        QTest::addRow("other language") << "De" << "12" << "-";
    }
    void titre()
    {
        QFETCH(QString, langue);
        QFETCH(QString, numero);
        QFETCH(QString, titre);
        QCOMPARE(TitreFiche::titre(langue, numero).value_or(QStringLiteral("-")), titre);
    }
};

QTEST_GUILESS_MAIN(TestListesChamps)
#include "TestListesChamps.moc"
