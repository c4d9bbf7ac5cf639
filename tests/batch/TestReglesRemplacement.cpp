/*
 * Data-driven Qt tests for the rules that govern welding-sheet fields and the focus order of the
 * replacement dialog. Each `_data` slot fills a table, and QTest runs the slot of the same name
 * once per row. `touches` types keys one at a time through `ReglesRemplacement::touche`, `sortie`
 * checks the text a field keeps when it is left, `listesCorrectionArc` checks the arc-correction
 * choice lists, and `enter` checks which widget `PagesRemplacement::suivant` gives after a given
 * one.
 */
#include "batch/PagesRemplacement.h"
#include "batch/ReglesRemplacement.h"
#include "sheetmodel/TableChampsFiche.h"

#include <QTest>

class TestReglesRemplacement : public QObject
{
    Q_OBJECT

private slots:
    // Keys typed into welding fields, one after the other from an empty field: what the field
    // then holds ("." typed into the travel speed shows as ",").
    void touches_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("unite");
        QTest::addColumn<QString>("touches");
        QTest::addColumn<QString>("texte");
        // clang-format off
        QTest::addRow("no separator first, in any field") << 8 << "" << ".,a" << "a";
        QTest::addRow("wire speed") << 23 << "" << "1.2.3" << "1.23";
        QTest::addRow("wire speed, four characters at most") << 23 << "" << "12.55" << "12.5";
        QTest::addRow("arc correction in percent: no separator") << 25 << "%" << "-5.5" << "-55";
        QTest::addRow("arc correction in V: not after a lone minus") << 25 << "V" << "-." << "-";
        QTest::addRow("arc correction in V") << 25 << "V" << "-0.5" << "-0.5";
        // Traced: "12" is kept and "." is shown as ",", giving "12,". The "5" is kept, the second
        // "," is refused because one separator is already there, and the "3" is kept, giving
        // "12,53".
        QTest::addRow("travel speed in mm/s: a comma") << 28 << "mm/s" << "12.5,3" << "12,53";
        // In cm/min the value is whole, so "." is refused and "12.5" becomes "125".
        QTest::addRow("travel speed in cm/min: whole") << 28 << "cm/min" << "12.5" << "125";
        QTest::addRow("inductance setting: no point after a lone minus") << 30 << "" << "-.5" << "-5";
        QTest::addRow("burnback") << 31 << "" << "-0.5" << "-0.5";
        QTest::addRow("no ; and no double quote in a text field") << 8 << "" << "a;\"b" << "ab";
        QTest::addRow("stick-out takes digits") << 12 << "" << "1a5" << "15";
        QTest::addRow("standard: a blank becomes _") << 59 << "" << "ISO 9" << "ISO_9";
        QTest::addRow("units take no key") << 29 << "" << "mm" << "";
        // clang-format on
    }
    void touches()
    {
        QFETCH(int, index);
        QFETCH(QString, unite);
        QFETCH(QString, touches);
        QFETCH(QString, texte);
        // The rule is given the field's tag from the sheet table as well as its index, so the test
        // sees the field the same way the rule does.
        const QString tag = TableChampsFiche::comboMAG(index).tag;
        QString t;
        for (QChar c : touches) {
            // `touche` judges each key against the text typed so far in `t`, and returns either
            // the character to insert or `Refus`. For "1.2.3" in field 23, the second "." is
            // refused because a point is already in `t`, which leaves "1.23".
            const char16_t r = ReglesRemplacement::touche(index, tag, t, unite, c.unicode());
            // A refused key adds nothing, so the next key is judged against the same text.
            if (r != VerifCaractere::Refus)
                t += QChar(r);
        }
        QCOMPARE(t, texte);
    }

    // Leaving a welding field: the examples of the field rules, ranges inclusive.
    void sortie_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("unite");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("texte");
        // clang-format off
        const QList<std::tuple<int, const char *, const char *, const char *>> cas = {
            {23, "", "12", "12.0"},       {23, "", "12.", "12.0"},      {23, "", "40", "40.0"},
            {23, "", "45", ""},           {23, "", "0.5", ""},          {23, "", "", ""},
            {27, "", "1", "1.0"},         {25, "%", "-30", "-30"},      {25, "%", "31", ""},
            {25, "V", "12", "12.0"},      {25, "V", "-41", ""},         {25, "V", "-", "-.0"},
            {25, "A", "150", "150"},      {28, "mm/s", "12", "12,0"},   {28, "mm/s", "12,50", "12,5"},
            {28, "mm/s", "0", ""},        {28, "mm/s", "50", "50,0"},   {28, "mm/s", "x", ""},
            {28, "cm/min", "007", "7"},   {28, "cm/min", "5", ""},      {28, "cm/min", "300", "300"},
            {28, "m/min", "2", "2,00"},   {28, "m/min", "0,5", "0,50"}, {28, "m/min", "3,5", ""},
            {28, "", "abc", "abc"},       {30, "", "3.", "3.0"},        {30, "", "-0.5", "-0.5"},
            {30, "", "2", "2.0"},         {30, "", "5.5", ""},          {30, "", "-", "0.0"},
            {31, "", "0.5", "0.50"},      {31, "", "-0.5", "-0.50"},    {31, "", "1", "1.00"},
            {31, "", "-1", "-1.00"},      {31, "", "0", "0.00"},        {31, "", "-1.5", ""},
            {32, "", "2", "2.0"},         {32, "", "0", "0"},           {32, "", "00", "0"},
            {33, "", "1.5", "1.5"},       {36, "", "5.5", ""},          {41, "", "1,5", "1.5"},
            {26, "", "A", ""},            {26, "", "V", "V"},           {29, "", "mm/", ""},
            {35, "", "%", "%"},           {24, "", "1200", "1200"},     {8, "", " Argon ", " Argon "},
        };
        // clang-format on
        for (const auto &[index, unite, tape, texte] : cas)
            QTest::addRow("%d %s \"%s\"", index, unite, tape) << index << unite << tape << texte;
    }
    void sortie()
    {
        QFETCH(int, index);
        QFETCH(QString, unite);
        QFETCH(QString, tape);
        QFETCH(QString, texte);
        // An empty result means the value is refused on leaving the field. In field 23, "40"
        // becomes "40.0" but "45" gives "", which shows the upper bound is inclusive.
        QCOMPARE(ReglesRemplacement::sortie(index, tape, unite), texte);
    }

    void listesCorrectionArc()
    {
        const QStringList &pourcent = ReglesRemplacement::listeCorrectionArc(0);
        // Position 0 gives the percent list, which has 61 entries starting at "-30".
        QCOMPARE(pourcent.size(), 61);
        QCOMPARE(pourcent.first(), QStringLiteral("-30"));
        // Positions 1, 2 and -1 are all expected to give the same volt list, with 801 entries
        // starting at "-40.0".
        for (int position : {1, 2, -1}) {
            const QStringList &volts = ReglesRemplacement::listeCorrectionArc(position);
            QCOMPARE(volts.size(), 801);
            QCOMPARE(volts.first(), QStringLiteral("-40.0"));
            // Zero must appear exactly once and never as "-0.0", so values near zero must not be
            // formatted with a sign.
            QCOMPARE(volts.count(QStringLiteral("0.0")), 1);
            QVERIFY(!volts.contains(QStringLiteral("-0.0")));
        }
    }

    void enter_data()
    {
        QTest::addColumn<QString>("depuis");
        QTest::addColumn<QString>("vers");
        // clang-format off
        QTest::addRow("dates") << "Combo(2)" << "Combo(3)";
        // Each row names widgets as the dialog does, with the index in brackets. Enter on the last
        // field of a group moves to the next group: from Combo(8) it goes to the phase options,
        // and after Option_Phase(2) it wraps back to Combo(0).
        QTest::addRow("plant to phase") << "Combo(8)" << "Option_Phase(0)";
        QTest::addRow("last phase back to the first field") << "Option_Phase(2)" << "Combo(0)";
        QTest::addRow("machine") << "Combo(10)" << "Combo(9)";
        QTest::addRow("stick-out back to the robot") << "ComboMAG(12)" << "ComboMAG(0)";
        QTest::addRow("standard first on its page") << "ComboMAG(59)" << "ComboMAG(20)";
        QTest::addRow("transfer mode to safety bead") << "ComboMAG(16)" << "Opt_SR(0)";
        QTest::addRow("units are in the cycle") << "ComboMAG(25)" << "ComboMAG(26)";
        QTest::addRow("last value to the resistance") << "ComboMAG(53)" << "TB_Resistivite";
        QTest::addRow("inductance back to wire speed") << "TB_Inductance" << "ComboMAG(23)";
        QTest::addRow("last colour back to the verifier") << "OptCouleur(5)" << "CB_Verificateur";
        // clang-format on
    }
    void enter()
    {
        QFETCH(QString, depuis);
        QFETCH(QString, vers);
        // `suivant` returns an optional. Comparing it with a wrapped name makes a missing
        // successor (nullopt) fail the row.
        QCOMPARE(PagesRemplacement::suivant(depuis), std::optional<QString>(vers));
    }
};

// No application object is built, so the rules and the page order must work without one.
QTEST_APPLESS_MAIN(TestReglesRemplacement)
#include "TestReglesRemplacement.moc"
