/*
 * Checks creerFicheDepuisArchive, which turns one archive record of TexteArchive::Champs into
 * calls on a CibleFicheArchive, and also checks ConversionsArchive::penteFrancaise. CibleMemoire
 * stands for the window: each call becomes one line in operations. Field texts written through
 * ecrireChamp are kept, so texteChamp gives them back to the conversion. ligneAnglaise builds a
 * full record, and creer runs the conversion on it with a fixed date. Each test either compares
 * the whole list of lines or changes one column and looks for the lines it yields.
 */
#include "archive/ConversionsArchive.h"
#include "archive/FicheDepuisArchive.h"
#include "platform/Cp1252.h"

#include <QHash>
#include <QTest>

#include <algorithm>

namespace {

// The main window in memory: every operation becomes a line, the welding fields keep their texts.
class CibleMemoire : public CibleFicheArchive
{
public:
    // Lines in call order; the tests compare them, filter them or search them.
    QStringList operations;

    void nouvelleFiche() override { operations << QStringLiteral("nouvelleFiche"); }
    // Header texts are only recorded; unlike field texts, they are not kept for reading back.
    void ecrireEntete(int champ, const QString &texte) override { note(u"Combo", champ, texte); }
    void ecrireChamp(int champ, const QString &texte) override
    {
        // Kept so texteChamp returns the last text written to a field; a field never written reads
        // as an empty string.
        m_champs[champ] = texte;
        note(u"ComboMAG", champ, texte);
    }
    // clang-format off
    QString texteChamp(int champ) const override { return m_champs.value(champ); }
    void choisirEntete(int champ, int entree) override { choix(u"Combo", champ, entree); }
    void choisirChamp(int champ, int entree) override { choix(u"ComboMAG", champ, entree); }
    void choisirCordonSecurite(int option) override { operations << QStringLiteral("Opt_SR(%1)").arg(option); }
    void choisirSens(int option) override { operations << QStringLiteral("Option_Sens(%1)").arg(option); }
    void aucunePhase() override { operations << QStringLiteral("aucunePhase"); }
    void imagesNeuves() override { operations << QStringLiteral("imagesNeuves"); }
    void imageAssemblage(const QString &fichier) override { operations << QStringLiteral("imageAssemblage ") + fichier; }
    void listeTypesJoint() override { operations << QStringLiteral("ListeTypeJoint"); }
    void indexTypeJoint() override { operations << QStringLiteral("ListIndexComboMag56_Fr"); }
    void orientationJoint() override { operations << QStringLiteral("ChargImageAngleSoud"); }
    void remplissage(bool enCours) override { operations << (enCours ? QStringLiteral("b_open = true") : QStringLiteral("b_open = false")); }
    void titreFenetre(const QString &titre) override { operations << QStringLiteral("Caption = ") + titre; }
    void calculs() override { operations << QStringLiteral("calculs"); }
    void nonValidee() override { operations << QStringLiteral("nonValidee"); }
    // clang-format on
    void titreFiche(const std::optional<QString> &titre) override
    {
        // A missing title is recorded as '(unchanged)', which the test for another language
        // expects as the last line.
        operations << QStringLiteral("Lbl_TypeFiche = ") + titre.value_or(QStringLiteral("(unchanged)"));
    }

private:
    void note(QStringView tableau, int champ, const QString &texte)
    {
        // For example, note(u"ComboMAG", 8, "M21") records 'ComboMAG(8) = M21'.
        operations << QStringLiteral("%1(%2) = %3").arg(tableau).arg(champ).arg(texte);
    }
    void choix(QStringView tableau, int champ, int entree)
    {
        // For example, choix(u"ComboMAG", 26, 2) records 'ComboMAG(26) entry 2'.
        operations << QStringLiteral("%1(%2) entry %3").arg(tableau).arg(champ).arg(entree);
    }
    QHash<int, QString> m_champs;
};

// A row as an English search lists it: wire speed "#" shown "0", words for the options and the
// slope, "#" where the sheet had nothing.
TexteArchive::Champs ligneAnglaise()
{
    // clang-format off
    const QStringList champs = QStringLiteral(
        "M21;15;1.2;G3Si1;15;PA Position à Plat;PULSE;70;45;3;4,5;S235;0;220;-2;A;24.5;12.75;mm/sec;#;0.05;0.1;0.5;"
        "80;%;0.2;0.1;#;A;0.3;0.2;Dynamique;-2;#;#;#;#;#;#;#;#;#;#;Rising 45°;S355;Bout à bout;0;1;ISO 4063;0°;#;#;#;#;"
        "YES;Neutral").split(u';');
    // clang-format on
    TexteArchive::Champs ligne;
    // Piece i of the split goes to column i: column 0 holds M21, column 54 holds YES and column 55
    // holds Neutral.
    for (qsizetype i = 0; i < champs.size(); ++i)
        ligne[std::size_t(i)] = champs[i];
    return ligne;
}

QStringList creer(const TexteArchive::Champs &ligne, Langue langue)
{
    CibleMemoire cible;
    // A fixed date keeps the date lines steady: the full sequence expects day 7 as 'Combo(0) entry
    // 6', March as 'Combo(1) entry 2' and the year written as 2024.
    creerFicheDepuisArchive(ligne, langue, QDate(2024, 3, 7), cible);
    return cible.operations;
}

} // namespace

class TestFicheDepuisArchive : public QObject
{
    Q_OBJECT

private slots:
    // The whole sequence for one record, compared line for line.
    void sequence()
    {
        // Expected order: a new sheet, every header field from 0 to 10 emptied, then the date
        // placeholders jj, mm and aaaa in headers 0 to 2 and 4 to 6.
        QStringList attendu{QStringLiteral("nouvelleFiche")};
        for (int c = 0; c <= 10; ++c)
            attendu << QStringLiteral("Combo(%1) = ").arg(c);
        attendu << "Combo(0) = jj"
                << "Combo(1) = mm"
                << "Combo(2) = aaaa"
                << "Combo(4) = jj"
                << "Combo(5) = mm"
                << "Combo(6) = aaaa";
        // Fields 0 to 60 are emptied before the record's values are written. In the lines that
        // follow, a value with a unit is written, its unit chooses an entry, and the value is
        // written again. Column 14, '-2', goes to field 25; 'A' chooses entry 2 of field 26; then
        // field 25 is written as '-2' again. The speed '12.75' is first cut to '12.7', mm/sec
        // chooses entry 0, then '12,75' is written with a comma. A '#' column writes nothing, and
        // a '#' value before a unit comes back empty, as field 38 does.
        for (int c = 0; c <= 60; ++c)
            attendu << QStringLiteral("ComboMAG(%1) = ").arg(c);
        // clang-format off
        attendu << "imagesNeuves" << "ComboMAG(8) = M21" << "ComboMAG(9) = 15" << "ComboMAG(10) = 1.2"
                << "ComboMAG(11) = G3Si1" << "ComboMAG(12) = 15" << "ComboMAG(15) = PA Position à Plat"
                << "ComboMAG(16) = PULSE" << "imageAssemblage Images\\Angle PA.jpg" << "ComboMAG(18) = 70"
                << "ComboMAG(19) = 45" << "ComboMAG(20) = 3" << "ComboMAG(21) = 4,5" << "ComboMAG(22) = S235"
                << "ComboMAG(23) = 0" << "ComboMAG(24) = 220" << "ComboMAG(25) = -2" << "ComboMAG(26) entry 2"
                << "ComboMAG(25) = -2" << "ComboMAG(27) = 24.5" << "ComboMAG(28) = 12.7" << "ComboMAG(29) entry 0"
                << "ComboMAG(28) = 12,75" << "ComboMAG(31) = 0.05" << "ComboMAG(32) = 0.1" << "ComboMAG(33) = 0.5"
                << "ComboMAG(34) = 80" << "ComboMAG(35) entry 0" << "ComboMAG(34) = 80" << "ComboMAG(36) = 0.2"
                << "ComboMAG(37) = 0.1" << "ComboMAG(39) entry 1" << "ComboMAG(38) = " << "ComboMAG(40) = 0.3"
                << "ComboMAG(41) = 0.2" << "ComboMAG(42) = Dynamique" << "ComboMAG(43) = -2"
                << "ComboMAG(54) = Montante 45°" << "ComboMAG(55) = S355" << "ComboMAG(56) = Bout à bout"
                << "ComboMAG(57) = 0" << "ComboMAG(58) = 1" << "ComboMAG(59) = ISO 4063" << "ComboMAG(60) = 0°"
                << "Opt_SR(0)" << "ListeTypeJoint" << "ComboMAG(56) = Bout à bout" << "b_open = true"
                << "Caption = Nouvelle Fiche - VORN International" << "ListIndexComboMag56_Fr"
                << "ChargImageAngleSoud" << "b_open = false" << "Option_Sens(2)" << "aucunePhase"
                << "ComboMAG(18) = 70" << "Combo(0) entry 6" << "Combo(1) entry 2" << "Combo(2) = 2024" << "calculs"
                << "nonValidee" << "Lbl_TypeFiche = FICHE PARAMETRES SOUDURE MIG/MAG";
        // clang-format on
        QCOMPARE(creer(ligneAnglaise(), Langue::Fr), attendu);
    }

    // The English interface has its placeholders, caption and title; another language none.
    void langues()
    {
        const QStringList anglais = creer(ligneAnglaise(), Langue::En);
        // English placeholders replace jj, mm and aaaa; 'dd' is the day in header 4.
        QVERIFY(anglais.contains(QStringLiteral("Combo(4) = dd")));
        QVERIFY(anglais.contains(QStringLiteral("Caption = New Sheet - VORN International")));
        QCOMPARE(anglais.last(), QStringLiteral("Lbl_TypeFiche = SHEET PARAMETERS WELD MIG/MAG"));

        // Another language gets no placeholders, no index line, no caption and no title, but still
        // loads the orientation sketch.
        const QStringList autre = creer(ligneAnglaise(), Langue::Autre);
        QVERIFY(!autre.contains(QStringLiteral("Combo(0) = jj")));
        QVERIFY(!autre.contains(QStringLiteral("ListIndexComboMag56_Fr")));
        QVERIFY(autre.filter(QStringLiteral("Caption")).isEmpty());
        QVERIFY(autre.contains(QStringLiteral("ChargImageAngleSoud")));
        QCOMPARE(autre.last(), QStringLiteral("Lbl_TypeFiche = (unchanged)"));
    }

    // The value mapping: each unit word chooses its entry, and the value is written again after it.
    void unites_data()
    {
        // The column changed, the unit word put there, and the line that word must produce.
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("attendu");
        // clang-format off
        QTest::addRow("arc percent") << 15 << "%" << "ComboMAG(26) entry 0";
        QTest::addRow("arc A") << 15 << "A" << "ComboMAG(26) entry 2";
        QTest::addRow("arc V") << 15 << "V" << "ComboMAG(26) entry 1";
        // Any word other than '%' and 'A' falls on entry 1, the same entry as 'V'.
        QTest::addRow("arc other") << 15 << "volts" << "ComboMAG(26) entry 1";
        QTest::addRow("speed mm/sec") << 18 << "mm/sec" << "ComboMAG(29) entry 0";
        QTest::addRow("speed cm/min") << 18 << "cm/min" << "ComboMAG(29) entry 1";
        // For the speed, any word other than mm/sec and cm/min takes entry 2.
        QTest::addRow("speed other") << 18 << "mm/s" << "ComboMAG(29) entry 2";
        QTest::addRow("arc-on percent") << 24 << "%" << "ComboMAG(35) entry 0";
        // For the arc-on unit, only '%' chooses entry 0; any other word chooses entry 1.
        QTest::addRow("arc-on other") << 24 << "A" << "ComboMAG(35) entry 1";
        QTest::addRow("arc-off percent") << 28 << "%" << "ComboMAG(39) entry 0";
        // clang-format on
    }
    void unites()
    {
        QFETCH(int, colonne);
        QFETCH(QString, mot);
        QFETCH(QString, attendu);
        TexteArchive::Champs ligne = ligneAnglaise();
        ligne[std::size_t(colonne)] = mot;
        const QStringList operations = creer(ligne, Langue::Fr);
        // Only presence is checked, not the place in the sequence; a failure prints every line.
        const qsizetype i = operations.indexOf(attendu);
        QVERIFY2(i >= 0, qPrintable(operations.join(u'\n')));
    }

    // "#" leaves a field empty: nothing is written, and a value written again after its unit
    // empties it; a unit column holding "#" chooses nothing and leaves the speed's first four
    // characters with their point.
    void diese()
    {
        TexteArchive::Champs ligne = ligneAnglaise();
        // Column 14 is the value ahead of the arc unit, and column 18 is the speed unit.
        ligne[14] = TexteArchive::ChampVide;
        ligne[18] = TexteArchive::ChampVide;
        const QStringList operations = creer(ligne, Langue::Fr);
        QVERIFY(operations.filter(QStringLiteral("#")).isEmpty());
        // The value is written again after its unit, and that last write leaves field 25 empty.
        QCOMPARE(operations.filter(QStringLiteral("ComboMAG(25) = ")).last(), QStringLiteral("ComboMAG(25) = "));
        // Only the initial emptying line names field 29, so no entry is chosen.
        QVERIFY(operations.filter(QStringLiteral("ComboMAG(29)")).size() == 1); // emptied only
        // With no unit, the speed is not written again, so it keeps '12.7': the first four
        // characters of '12.75', point included.
        QCOMPARE(operations.filter(QStringLiteral("ComboMAG(28) = ")).last(), QStringLiteral("ComboMAG(28) = 12.7"));
    }

    // A control character in a record (another tool, a hand edit) becomes a blank in every kind
    // of column: the sheet's file would otherwise be refused as damaged when opened again. The
    // undefined bytes of Windows-1252 are text a sheet keeps.
    void caracteresDeControle_data()
    {
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("attendu");
        QTest::addRow("tab in a text") << 0 << QByteArray("M21\tAr") << "ComboMAG(8) = M21 Ar";
        // The length of 8 is given explicitly because the literal holds a NUL after 'ISO', where a
        // plain char pointer would stop.
        QTest::addRow("NUL in a text") << 48 << QByteArray("ISO\0004063", 8) << "ComboMAG(59) = ISO 4063";
        // The blank left for the delete stays at the end, and the value takes a comma in its write
        // after the unit.
        QTest::addRow("delete in the travel speed") << 17 << QByteArray("7.5\x7f") << "ComboMAG(28) = 7,5 ";
        QTest::addRow("undefined byte kept in a value after its unit")
            << 14 << QByteArray("-2\x81") << QStringLiteral("ComboMAG(25) = -2\u0081");
        QTest::addRow("undefined byte kept in the slope")
            << 43 << QByteArray("Montante\x9d") << QStringLiteral("ComboMAG(54) = Montante\u009d");
        QTest::addRow("escape in the joint type") << 45 << QByteArray("Bout\x1b") << "ComboMAG(56) = Bout ";
    }
    void caracteresDeControle()
    {
        QFETCH(int, colonne);
        QFETCH(QByteArray, octets);
        QFETCH(QString, attendu);
        TexteArchive::Champs ligne = ligneAnglaise();
        ligne[std::size_t(colonne)] = Cp1252::decode(octets);
        const QStringList operations = creer(ligne, Langue::Fr);
        for (const QString &o : operations) {
            // Every recorded line is checked, not only the expected one, so the character must not
            // survive in any field it reaches.
            QVERIFY2(std::none_of(o.cbegin(), o.cend(), [](QChar c) { return Cp1252::estControle(c); }), qPrintable(o));
        }
        QVERIFY2(operations.contains(attendu), qPrintable(operations.join(u'\n')));
    }

    // Column 54 gives Opt_SR: OUI and YES choose 0, while NO and NON choose 1. Column 55 gives
    // Option_Sens: Tiré chooses 0, Push chooses 1, and Neutre and Neutral choose 2.
    void options_data()
    {
        QTest::addColumn<QString>("cordon");
        QTest::addColumn<QString>("sens");
        QTest::addColumn<QString>("attendus");
        // clang-format off
        QTest::addRow("French words") << "OUI" << "Tiré" << "Opt_SR(0) Option_Sens(0)";
        QTest::addRow("English words") << "NO" << "Push" << "Opt_SR(1) Option_Sens(1)";
        QTest::addRow("neutral") << "NON" << "Neutre" << "Opt_SR(1) Option_Sens(2)";
        // Words outside these lists record nothing, so the joined text is empty.
        QTest::addRow("unknown words choose nothing") << "0" << "maybe" << "";
        // clang-format on
    }
    void options()
    {
        QFETCH(QString, cordon);
        QFETCH(QString, sens);
        QFETCH(QString, attendus);
        TexteArchive::Champs ligne = ligneAnglaise();
        ligne[54] = cordon;
        ligne[55] = sens;
        // Opt_SR lines come first, then Option_Sens lines, joined by a space. The neutral row must
        // yield exactly 'Opt_SR(1) Option_Sens(2)', so a second choice would show.
        const QStringList operations = creer(ligne, Langue::Fr);
        // clang-format off
        QCOMPARE((operations.filter(QStringLiteral("Opt_SR")) + operations.filter(QStringLiteral("Option_Sens"))).join(u' '),
                 attendus);
        // clang-format on
    }

    void pente_data()
    {
        QTest::addColumn<QString>("listee");
        QTest::addColumn<QString>("fiche");
        // clang-format off
        QTest::addRow("rising") << "Rising 45°" << "Montante 45°";
        QTest::addRow("descending") << "Descending" << "Descendante";
        QTest::addRow("horizontal") << "Horizontal" << "Horizontale";
        QTest::addRow("French stays") << "Montante 45°" << "Montante 45°";
        // 'Rising' inside a longer word is left as it is.
        QTest::addRow("part of a word stays") << "Risings" << "Risings";
        // clang-format on
    }
    void pente()
    {
        QFETCH(QString, listee);
        QFETCH(QString, fiche);
        // Calls the conversion alone, without building a sheet.
        QCOMPARE(ConversionsArchive::penteFrancaise(listee), fiche);
    }

    // The two 45° positions take their own sketches.
    void imagePosition()
    {
        TexteArchive::Champs ligne = ligneAnglaise();
        // Column 5 holds the position; this value must select 'Angle JL.jpg', where the base
        // record gets 'Angle PA.jpg'.
        ligne[5] = QStringLiteral("J-L045 Position Descendante");
        QVERIFY(creer(ligne, Langue::Fr).contains(QStringLiteral("imageAssemblage Images\\Angle JL.jpg")));
    }
};

QTEST_GUILESS_MAIN(TestFicheDepuisArchive)
#include "TestFicheDepuisArchive.moc"
