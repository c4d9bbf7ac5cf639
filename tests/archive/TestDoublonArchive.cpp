/*
 * Checks DoublonArchive, which decides whether a stored database line holds the same settings as a
 * new sheet. Each case derives two sheets from ficheArchivee by overwriting comboMAG fields. The
 * stored sheet is turned into a line through EnregistrementArchive, and the new sheet's
 * DoublonArchive is asked whether that line is a duplicate. The tables fix which fields count and
 * which are ignored, how speeds in other units compare, and how malformed lines and whole database
 * texts are handled.
 */
#include "FicheArchivee.h"
#include "archive/DoublonArchive.h"
#include "archive/EnregistrementArchive.h"

#include <QTest>

using Changements = QMap<int, QString>; // ComboMAG field -> text

namespace {

// Starts from the reference sheet and overwrites only the listed comboMAG indexes; an empty map
// gives the reference sheet unchanged.
FicheParametres avec(const Changements &changements)
{
    FicheParametres f = ficheArchivee();
    for (auto it = changements.begin(); it != changements.end(); ++it)
        f.comboMAG[std::size_t(it.key())] = it.value();
    return f;
}

QByteArray ligneDe(const FicheParametres &f)
{
    // Drops the final CR LF but keeps the record's own CR and the closing quote, so the line ends
    // with the bytes 1\r".
    return EnregistrementArchive::depuisFiche(f).ligne().chopped(2);
}

} // namespace

class TestDoublonArchive : public QObject
{
    Q_OBJECT

private slots:
    void comparaison_data()
    {
        QTest::addColumn<Changements>("stocke");
        QTest::addColumn<Changements>("nouveau");
        QTest::addColumn<bool>("doublon");
        // A side given rien stays the reference sheet.
        const Changements rien;
        // clang-format off
        QTest::addRow("same sheet") << rien << rien << true;
        QTest::addRow("another current") << Changements{{24, "230"}} << rien << false;
        QTest::addRow("case counts") << Changements{{8, "m21 ar-18co2"}} << rien << false;
        // A prefix match in either direction is not a duplicate, so whole fields are compared.
        QTest::addRow("a current the new one begins with") << Changements{{24, "22"}} << rien << false;
        QTest::addRow("a current that begins with the new one") << Changements{{24, "2205"}} << rien << false;
        QTest::addRow("burnback ignored") << Changements{{31, "0.9"}} << rien << true;
        QTest::addRow("a longer burnback ignored") << Changements{{31, "0.055"}} << rien << true;
        // An ignored burnback of another length must not shift the fields after it: the differing
        // field 34 is still caught.
        QTest::addRow("a longer burnback, then another arc-on current") << Changements{{31, "0.055"}, {34, "90"}} << rien << false;
        QTest::addRow("pre-gas and post-gas ignored") << Changements{{32, "2"}, {33, "3"}} << rien << true;
        QTest::addRow("fields outside the record ignored") << Changements{{13, "99"}, {17, "10"}, {0, "Autre"}} << rien << true;
        // Fields 34 to 37 are ignored only when the new sheet's field 36 is exactly the text 0. A
        // value of 0.5 or 0.0 keeps them compared, and a 0 in the stored line alone does not
        // ignore them.
        QTest::addRow("arc-on time 0: arc-on fields ignored")
            << Changements{{34, "90"}, {35, "A"}, {36, "0.7"}, {37, "1"}} << Changements{{36, "0"}} << true;
        QTest::addRow("arc-on time 0.5: compared") << Changements{{34, "90"}, {36, "0.5"}} << Changements{{36, "0.5"}} << false;
        QTest::addRow("arc-on time 0.0 is not 0") << Changements{{34, "90"}, {36, "0.0"}} << Changements{{36, "0.0"}} << false;
        QTest::addRow("arc-on time 0 of the stored record only") << Changements{{34, "90"}, {36, "0"}} << rien << false;
        QTest::addRow("arc-off time 0: arc-off fields ignored")
            << Changements{{38, "10"}, {39, "A"}, {40, "0.4"}, {41, "2"}} << Changements{{40, "0"}} << true;
        QTest::addRow("arc-off current compared") << Changements{{38, "10"}} << rien << false;
        QTest::addRow("arc-on fields ignored, then another arc-off current")
            << Changements{{34, "100"}, {35, "A"}, {38, "10"}} << Changements{{36, "0"}} << false;
        // An underscore equals nothing in fields 59 and 22, but it does not equal a blank, and it
        // still counts in field 60.
        QTest::addRow("standard with _ and without") << Changements{{59, "ISO4063"}} << Changements{{59, "ISO_4063"}} << true;
        QTest::addRow("_ in a material") << Changements{{22, "S_235"}} << rien << true;
        QTest::addRow("_ in the new material only") << rien << Changements{{22, "S_235"}} << true;
        QTest::addRow("_ in a material, then another current") << Changements{{22, "S235_"}, {24, "230"}} << rien << false;
        QTest::addRow("_ in the new material only, then another current") << Changements{{24, "230"}} << Changements{{22, "S_235"}} << false;
        QTest::addRow("_ is not a blank") << Changements{{59, "ISO 4063"}} << Changements{{59, "ISO_4063"}} << false;
        QTest::addRow("_ counts in the orientation") << Changements{{60, "0_°"}} << rien << false;
        // Speeds are compared after conversion: 45 cm/min and 0,45 m/min both match 7,5 mm/s. Only
        // the comma is changed in mm/s values, so 7,50 still differs from 7,5.
        QTest::addRow("45 cm/min matches 7,5 mm/s") << Changements{{28, "7,5"}, {29, "mm/s"}} << Changements{{28, "45"}, {29, "cm/min"}} << true;
        QTest::addRow("0,45 m/min matches 7,5 mm/s") << Changements{{28, "7,5"}, {29, "mm/s"}} << Changements{{28, "0,45"}, {29, "m/min"}} << true;
        QTest::addRow("7,50 mm/s is not 7,5") << Changements{{28, "7,50"}} << rien << false;
        // A stored line whose first field is Version 7 is never a duplicate, even of a sheet with
        // the same text, while Version 2 is treated as an ordinary record.
        QTest::addRow("a line beginning Version 7") << Changements{{8, "Version 7"}} << Changements{{8, "Version 7"}} << false;
        QTest::addRow("Version 2 is a record") << Changements{{8, "Version 2"}} << Changements{{8, "Version 2"}} << true;
        // clang-format on
    }
    void comparaison()
    {
        QFETCH(Changements, stocke);
        QFETCH(Changements, nouveau);
        QFETCH(bool, doublon);
        // The stored side always becomes a line, while the new side stays a sheet inside
        // DoublonArchive.
        QCOMPARE(DoublonArchive(avec(nouveau)).estDoublon(ligneDe(avec(stocke))), doublon);
    }

    void lignesIrregulieres_data()
    {
        QTest::addColumn<QByteArray>("ligne");
        QTest::addColumn<bool>("doublon");
        const QByteArray ligne = ligneDe(ficheArchivee());
        QTest::addRow("as written") << ligne << true;
        QTest::addRow("without its quotes") << ligne.mid(1).chopped(1) << true;
        // Missing, stray or closing-only quotes still match the reference line.
        QTest::addRow("a stray quote") << QByteArray(ligne).insert(10, '"') << true;
        // Removing byte size-2 drops the record's CR before the closing quote, and the line then
        // no longer matches.
        QTest::addRow("without the final CR") << QByteArray(ligne).remove(ligne.size() - 2, 1) << false;
        QTest::addRow("without its closing quote") << ligne.chopped(1) << true;
        QTest::addRow("a byte after the closing quote") << ligne + "x" << false;
        // An extra or missing field at either end rejects the line.
        QTest::addRow("a field more at the end") << QByteArray(ligne).insert(ligne.size() - 2, ";x") << false;
        QTest::addRow("one field more") << QByteArray(ligne).insert(1, "x;") << false;
        // Starting after the opening quote, indexOf(';') bytes are removed, which deletes the
        // first field and its separator.
        QTest::addRow("one field less") << QByteArray(ligne).remove(1, ligne.indexOf(';') - 1 + 1) << false;
        QTest::addRow("empty") << QByteArray() << false;
        // 55 separators give 56 empty fields, and these do not match.
        QTest::addRow("separators only") << QByteArray(55, ';') << false;
    }
    void lignesIrregulieres()
    {
        QFETCH(QByteArray, ligne);
        QFETCH(bool, doublon);
        QCOMPARE(DoublonArchive(ficheArchivee()).estDoublon(ligne), doublon);
    }

    void trouveDansUneBase()
    {
        const DoublonArchive test(ficheArchivee());
        const QByteArray autre = EnregistrementArchive::depuisFiche(avec({{24, "250"}})).ligne();
        const QByteArray meme = EnregistrementArchive::depuisFiche(ficheArchivee()).ligne();
        // Records are split on CR LF, and the Version 7 header line is never taken as a match.
        QVERIFY(!test.trouveDans({}));
        QVERIFY(!test.trouveDans("Version 7\r\n" + autre + autre));
        QVERIFY(test.trouveDans("Version 7\r\n" + autre + meme + autre));
        // The last record may lack its CR LF and is still found.
        QVERIFY(test.trouveDans(autre + meme.chopped(2))); // last line without CR LF
    }
};

// QTEST_GUILESS_MAIN runs these tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestDoublonArchive)
#include "TestDoublonArchive.moc"
