/*
 * Tests the check run when leaving a field. VerifMaxiMini::normaliser tidies stray points and
 * separators. VerifMaxiMini::verifier then reads the tidied text under a Contexte (language,
 * generator brand, unit codes, neighbouring currents) and returns the text, the refused field
 * index or -1, a message and an optional new title. Rows build their context from francais, and
 * the default locale is set to French before any row runs.
 */
#include "sheet/VerifMaxiMini.h"
#include "sheetmodel/NomsChamps.h"

#include <QLocale>
#include <QTest>

using VerifMaxiMini::Contexte;

// Lets Contexte be a QTest column and a QFETCH target.
Q_DECLARE_METATYPE(Contexte)

namespace {

// Arc-off unit is always 1, and the other unit codes come from the arguments. The rows show that
// these codes choose the ranges verifier applies.
Contexte francais(int uniteArc = 0, int uniteVitesse = 0, int uniteArcOn = 1)
{
    Contexte c;
    c.langue = Langue::Fr;
    c.marqueGenerateur = QStringLiteral("FRONIUS");
    c.uniteCorrectionArc = uniteArc;
    c.uniteVitesse = uniteVitesse;
    c.uniteArcOn = uniteArcOn;
    c.uniteArcOff = 1;
    return c;
}

} // namespace

class TestVerifMaxiMini : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all rows, so every row sees a French default locale whatever the machine's
    // setting.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // A final point is removed, a leading point or comma gets a 0 (also after a minus), and a lone
    // point becomes empty. Blanks at either end stay, so "12. " gives "12 ", and inner spaces are
    // untouched.
    void normaliser_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        // clang-format off
        QTest::addRow("final point") << "12." << "12";
        QTest::addRow("leading point") << ".5" << "0.5";
        QTest::addRow("leading comma") << ",5" << "0,5";
        QTest::addRow("minus point") << "-.5" << "-0.5";
        QTest::addRow("free text final point") << "Cordon 3." << "Cordon 3";
        QTest::addRow("lone point") << "." << "";
        QTest::addRow("final blank kept, point removed") << "12. " << "12 ";
        QTest::addRow("leading blank kept") << " .5" << " 0.5";
        QTest::addRow("inner spaces untouched") << "Pulvé Axial " << "Pulvé Axial ";
        // clang-format on
    }
    void normaliser()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(VerifMaxiMini::normaliser(texte), attendu);
    }

    // Leaving ComboMAG(index): the tidied text, the refused field and the message.
    void plages_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Contexte>("contexte");
        QTest::addColumn<QString>("texteFinal");
        QTest::addColumn<int>("refuse");
        QTest::addColumn<QString>("message");

        // An empty message, used with refuse -1, means the value was accepted.
        const QString ok;
        // clang-format off
        QTest::addRow("wire speed above") << ChampMAG::VitesseFil << "45" << francais() << "45" << ChampMAG::VitesseFil
                                          << "La donnée saisie (45) est supérieur au maxi (40)";
        QTest::addRow("wire speed below") << ChampMAG::VitesseFil << "0.5" << francais() << "0.5" << ChampMAG::VitesseFil
                                          << "La donnée saisie (0.5) est inférieur au mini (1)";
        // "12." is tidied to "12" before it is read, so it passes. A blank text is neither changed
        // nor refused.
        QTest::addRow("tidied then read") << ChampMAG::VitesseFil << "12." << francais() << "12" << -1 << ok;
        QTest::addRow("empty: nothing") << ChampMAG::VitesseFil << " " << francais() << " " << -1 << ok;
        // The arc-correction range follows uniteCorrectionArc: code 0 has a minimum of -30, codes
        // 1 and 2 accept -35, and code -1 has a minimum of -100.
        QTest::addRow("arc -35 in percent")
            << ChampMAG::CorrectionArc << "-35" << francais(0) << "-35" << ChampMAG::CorrectionArc
            << "La donnée saisie (-35) est inférieur au mini (-30)";
        QTest::addRow("arc -35 in volts") << ChampMAG::CorrectionArc << "-35" << francais(1) << "-35" << -1 << ok;
        QTest::addRow("arc -35 in amperes") << ChampMAG::CorrectionArc << "-35" << francais(2) << "-35" << -1 << ok;
        QTest::addRow("arc -101 without unit") << ChampMAG::CorrectionArc << "-101" << francais(-1) << "-101" << ChampMAG::CorrectionArc
                                               << "La donnée saisie (-101) est inférieur au mini (-100)";
        // Burnback's bounds are -1 and 1, inclusive, so -1.01 is refused.
        QTest::addRow("burnback -1") << ChampMAG::Burnback << "-1" << francais() << "-1" << -1 << ok;
        QTest::addRow("burnback 1") << ChampMAG::Burnback << "1" << francais() << "1" << -1 << ok;
        QTest::addRow("burnback -1.01") << ChampMAG::Burnback << "-1.01" << francais() << "-1.01" << ChampMAG::Burnback
                                        << "La donnée saisie (-1.01) est inférieur au mini (-1)";
        QTest::addRow("pre-gas 0") << ChampMAG::PreGaz << "0" << francais() << "0" << -1 << ok;
        // uniteArcOn 1 accepts 400, while code 0 gives a maximum of 300.
        QTest::addRow("arc-on current 400 A") << ChampMAG::IntensiteArcOn << "400" << francais(0, 0, 1) << "400" << -1
                                              << ok;
        QTest::addRow("arc-on current 400 percent")
            << ChampMAG::IntensiteArcOn << "400" << francais(0, 0, 0) << "400" << ChampMAG::IntensiteArcOn
            << "La donnée saisie (400) est supérieur au maxi (300)";
        // Speed ranges follow uniteVitesse: code 0 gives 1 to 50, code 2 gives 0,06 to 3, code 1
        // has a minimum of 6, and code -1 has no range. The message repeats the text as typed, and
        // "50,9" is refused as a whole value.
        QTest::addRow("speed mm/s 60") << ChampMAG::VitesseSoudage << "60" << francais(0, 0) << "60" << ChampMAG::VitesseSoudage
                                       << "La donnée saisie (60) est supérieur au maxi (50)";
        QTest::addRow("speed mm/s 50,9 whole value")
            << ChampMAG::VitesseSoudage << "50,9" << francais(0, 0) << "50,9" << ChampMAG::VitesseSoudage
            << "La donnée saisie (50,9) est supérieur au maxi (50)";
        QTest::addRow("speed mm/s 50") << ChampMAG::VitesseSoudage << "50" << francais(0, 0) << "50" << -1 << ok;
        QTest::addRow("speed mm/s 0,5") << ChampMAG::VitesseSoudage << "0,5" << francais(0, 0) << "0,5" << ChampMAG::VitesseSoudage
                                        << "La donnée saisie (0,5) est inférieur au mini (1)";
        QTest::addRow("speed m/min 0,05") << ChampMAG::VitesseSoudage << "0,05" << francais(0, 2) << "0,05" << ChampMAG::VitesseSoudage
                                          << "La donnée saisie (0,05) est inférieur au mini (0,06)";
        QTest::addRow("speed m/min 0,5") << ChampMAG::VitesseSoudage << "0,5" << francais(0, 2) << "0,5" << -1 << ok;
        QTest::addRow("speed m/min 3,5") << ChampMAG::VitesseSoudage << "3,5" << francais(0, 2) << "3,5" << ChampMAG::VitesseSoudage
                                         << "La donnée saisie (3,5) est supérieur au maxi (3)";
        QTest::addRow("speed cm/min 5") << ChampMAG::VitesseSoudage << "5" << francais(0, 1) << "5" << ChampMAG::VitesseSoudage
                                        << "La donnée saisie (5) est inférieur au mini (6)";
        // A point is read as well as a comma, ",5" is tidied to "0,5", and unreadable "1,2,3" is
        // reported as below the minimum.
        QTest::addRow("speed written with a point") << ChampMAG::VitesseSoudage << "12.5" << francais(0, 0) << "12.5"
                                                    << -1 << ok;
        QTest::addRow("speed comma first") << ChampMAG::VitesseSoudage << ",5" << francais(0, 2) << "0,5" << -1 << ok;
        QTest::addRow("speed unreadable") << ChampMAG::VitesseSoudage << "1,2,3" << francais(0, 0) << "1,2,3" << ChampMAG::VitesseSoudage
                                          << "La donnée saisie (1,2,3) est inférieur au mini (1)";
        QTest::addRow("speed without unit") << ChampMAG::VitesseSoudage << "999" << francais(0, -1) << "999" << -1
                                            << ok;
        // Designation has no range but is still tidied.
        QTest::addRow("designation has no range") << ChampMAG::Designation << ".5" << francais() << "0.5" << -1
                                                  << ok;

        // A copy of the French context with only the language changed. Langue::Autre still
        // refuses, but with an empty message.
        Contexte anglais = francais();
        // clang-format on
        anglais.langue = Langue::En;
        QTest::addRow("English above") << ChampMAG::VitesseFil << "45" << anglais << "45" << ChampMAG::VitesseFil
                                       << "The data input (45) is greater than the maximum (40)";
        QTest::addRow("English below") << ChampMAG::VitesseFil << "0.5" << anglais << "0.5" << ChampMAG::VitesseFil
                                       << "The data input (0.5) is below the minimum (1)";
        Contexte sansLangue = francais();
        sansLangue.langue = Langue::Autre;
        // clang-format off
        QTest::addRow("no language: refused silently") << ChampMAG::VitesseFil << "45" << sansLangue << "45" << ChampMAG::VitesseFil
                                                       << ok;
        // clang-format on
    }
    // Every row expects no title, since these rows check no NumeroParam value.
    void plages()
    {
        QFETCH(int, index);
        QFETCH(QString, texte);
        QFETCH(Contexte, contexte);
        QFETCH(QString, texteFinal);
        QFETCH(int, refuse);
        QFETCH(QString, message);
        const VerifMaxiMini::Resultat r = VerifMaxiMini::verifier(index, texte, contexte);
        QCOMPARE(r.texte, texteFinal);
        QCOMPARE(r.champRefuse, refuse);
        QCOMPARE(r.message, message);
        QVERIFY(!r.titre);
    }

    // Leaving a current's unit checks the current beside it, which is then the refused field.
    void uniteCourant_data()
    {
        // courant fills both courantArcOn and courantArcOff and unite sets both unit codes. With
        // code 0, 400 is refused and the current field is named, while a blank current is not
        // checked.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("courant");
        QTest::addColumn<int>("unite");
        QTest::addColumn<int>("refuse");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::addRow("arc-on 400 now in percent")
            << ChampMAG::UniteArcOn << "400" << 0 << ChampMAG::IntensiteArcOn << "La donnée saisie (400) est supérieur au maxi (300)";
        QTest::addRow("arc-on 400 in amperes") << ChampMAG::UniteArcOn << "400" << 1 << -1 << QString();
        QTest::addRow("arc-off 400 now in percent")
            << ChampMAG::UniteArcOff << "400" << 0 << ChampMAG::IntensiteArcOff << "La donnée saisie (400) est supérieur au maxi (300)";
        QTest::addRow("empty current") << ChampMAG::UniteArcOn << " " << 0 << -1 << QString();
        // clang-format on
    }
    void uniteCourant()
    {
        QFETCH(int, index);
        QFETCH(QString, courant);
        QFETCH(int, unite);
        QFETCH(int, refuse);
        QFETCH(QString, message);
        Contexte c = francais();
        c.uniteArcOn = c.uniteArcOff = unite;
        c.courantArcOn = c.courantArcOff = courant;
        // The text checked is the unit field's own, and the verdict comes from the context's codes
        // and currents.
        const VerifMaxiMini::Resultat r =
            VerifMaxiMini::verifier(index, index == 35 ? QStringLiteral("%") : QStringLiteral("A"), c);
        QCOMPARE(r.champRefuse, refuse);
        QCOMPARE(r.message, message);
    }

    void numeroParametre_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("marque");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("texteFinal");
        // The column cannot hold "no title", so the row writes "-" and the slot maps nullopt to it
        // through value_or.
        QTest::addColumn<QString>("titre"); // "-" for no new title
        // clang-format off
        QTest::addRow("one zero goes") << Langue::Fr << "FRONIUS" << "007" << "07"
                                       << "FICHE PARAMETRES SOUDURE MIG/MAG 07";
        QTest::addRow("lone zero stays") << Langue::Fr << "FRONIUS" << "0" << "0" << "-";
        QTest::addRow("lone digit, no title") << Langue::Fr << "FRONIUS" << "5" << "5" << "-";
        QTest::addRow("SKS keeps its zero") << Langue::Fr << "sks" << "0-1-2" << "0-1-2"
                                            << "FICHE PARAMETRES SOUDURE MIG/MAG G0-T1-P2";
        QTest::addRow("English") << Langue::En << "ESAB" << "012" << "12"
                                 << "SHEET PARAMETERS WELD MIG/MAG 12";
        QTest::addRow("other language") << Langue::Autre << "ESAB" << "012" << "12" << "-";
        // clang-format on
    }
    void numeroParametre()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, marque);
        QFETCH(QString, texte);
        QFETCH(QString, texteFinal);
        QFETCH(QString, titre);
        Contexte c = francais();
        c.langue = langue;
        c.marqueGenerateur = marque;
        // champRefuse must be -1 for every number row.
        const VerifMaxiMini::Resultat r = VerifMaxiMini::verifier(ChampMAG::NumeroParam, texte, c);
        QCOMPARE(r.texte, texteFinal);
        QCOMPARE(r.titre.value_or(QStringLiteral("-")), titre);
        QCOMPARE(r.champRefuse, -1);
    }
};

QTEST_GUILESS_MAIN(TestVerifMaxiMini)
#include "TestVerifMaxiMini.moc"
