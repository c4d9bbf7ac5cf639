/*
 * Checks what leaving a field does to its list file, its text and its list, by calling
 * EcrireListeCombo or EcrireListeComboMAG on an in-memory set of fields. Each test case builds an
 * EnvironnementTest, may seed a list file, fills a ChampsMemoire (brand selections, the field, and
 * its partner when it has one) and then compares the file bytes, the field text and the field
 * items. The list items are first set to {"OLD"} so a test can tell whether the list was offered
 * again. Other tests cover decimal completion of measured values, the brand remembered by a type
 * field, and the error returned when the Menu folder is gone.
 */
#include "ChampsMemoire.h"
#include "EnvironnementTest.h"

#include "picklists/CacheListes.h"
#include "picklists/EcritureListe.h"

#include <QFile>
#include <QTest>

// Leaving a field: a typed value joins its list (upper case or not, minimum length, duplicates
// compared without blanks), measured values get their decimals, and the field asks for its
// recalculations.
class TestEcritureListe : public QObject
{
    Q_OBJECT

    static Champ champ(const QString &nom)
    {
        // Parses a control name into its index: for "ComboMAG(14)", section after '(' gives "14)",
        // chopped(1) gives "14" and toInt gives 14; any name not starting with "ComboMAG", such as
        // "Combo(3)", is taken from the header table.
        const int index = nom.section(u'(', 1).chopped(1).toInt();
        return nom.startsWith(u"ComboMAG") ? champMAG(index) : champCombo(index);
    }

    // The field that shows the same list: the other name, thickness or material, or the
    // archive browser's gas choice.
    static std::optional<Champ> partenaire(Champ c)
    {
        // clang-format off
        const QList<QPair<Champ, Champ>> paires = {{champCombo(ChampEntete::Auteur), champCombo(ChampEntete::Modificateur)}, {champCombo(ChampEntete::Modificateur), champCombo(ChampEntete::Auteur)},
                                                   {champMAG(ChampMAG::Epaisseur1), champMAG(ChampMAG::Epaisseur2)},   {champMAG(ChampMAG::Matiere1), champMAG(ChampMAG::Matiere2)},
                                                   {champMAG(ChampMAG::Gaz), ChampBaseGaz}};
        // clang-format on
        for (const auto &p : paires) {
            // Only the listed direction matches, so the second thickness and the second material
            // get no partner here and their rows check the field alone.
            if (p.first == c)
                return p.second;
        }
        // No partner: ajout() then skips filling and checking a second field.
        return std::nullopt;
    }

private slots:
    void ajout_data()
    {
        QTest::addColumn<QString>("nomChamp");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("marque"); // entry selected in the three brand fields
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QByteArray>("avant"); // null: no file
        QTest::addColumn<QByteArray>("apres");
        QTest::addColumn<QString>("texteApres");
        QTest::addColumn<QStringList>("listeApres"); // {"OLD"}: the list was not offered again

        // aucun is a null QByteArray and vide a non-null one of zero bytes; ajout() writes a file
        // only for non-null "avant" and expects a file to exist only for non-null "apres", so the
        // two mean "no file" and "empty file".
        const QByteArray aucun;
        const QByteArray vide(""); // a file of zero bytes
        // The same single item that ajout() puts in the field before the call.
        const QStringList garde = {"OLD"};
        // clang-format off
        QTest::addRow("author one letter: too short") << "Combo(3)" << "j" << -1 << "Nom" << QByteArray("\"A\"\r\n") << QByteArray("\"A\"\r\n") << "j" << garde;
        // The machine field accepts a single letter where the author field does not, and its text
        // is upper-cased both in the field and in the file.
        QTest::addRow("machine one letter joins in upper case") << "Combo(9)" << "x" << -1 << "Machine" << QByteArray("\"A\"\r\n") << QByteArray("\"A\"\r\n\"X\"\r\n") << "X" << QStringList{"A", "X"};
        // "JEAN DUPONT" matches "JEANDUPONT" once blanks are ignored, so nothing is appended; the
        // text is still upper-cased and the list is left as it was.
        QTest::addRow("author listed without blank") << "Combo(3)" << "jean dupont" << -1 << "Nom" << QByteArray("\"JEANDUPONT\"\r\n") << QByteArray("\"JEANDUPONT\"\r\n") << "JEAN DUPONT" << garde;
        QTest::addRow("author new: both name fields") << "Combo(3)" << "marie" << -1 << "Nom" << QByteArray("\" \"\r\n") << QByteArray("\" \"\r\n\"MARIE\"\r\n") << "MARIE" << QStringList{" ", "MARIE"};
        // The comparison keeps case: the typed text becomes "JEAN", which differs from "Jean", so
        // it is appended.
        QTest::addRow("modifier listed in mixed case is new") << "Combo(7)" << "Jean" << -1 << "Nom" << QByteArray("\"Jean\"\r\n") << QByteArray("\"Jean\"\r\n\"JEAN\"\r\n") << "JEAN" << QStringList{"Jean", "JEAN"};
        QTest::addRow("plant missing file created") << "Combo(8)" << "lyon" << -1 << "Usine" << aucun << QByteArray("\"LYON\"\r\n") << "LYON" << garde;
        QTest::addRow("designation stored capitalised is new") << "ComboMAG(14)" << "Soudure angle" << -1 << "DESIGNATION" << QByteArray("\"Soudure angle\"\r\n") << QByteArray("\"Soudure angle\"\r\n\"SOUDURE ANGLE\"\r\n") << "SOUDURE ANGLE" << QStringList{"Soudure angle", "SOUDURE ANGLE"};
        QTest::addRow("designation one letter too short") << "ComboMAG(14)" << "a" << -1 << "DESIGNATION" << QByteArray() << QByteArray() << "a" << garde;
        // The gas field is not upper-cased, so "Argon" differs from "ARGON" and is appended with
        // its own case.
        QTest::addRow("gas keeps its case: new") << "ComboMAG(8)" << "Argon" << -1 << "GAZ" << QByteArray("\"ARGON\"\r\n") << QByteArray("\"ARGON\"\r\n\"Argon\"\r\n") << "Argon" << QStringList{"ARGON", "Argon"};
        // Unlike the listed author, a listed gas refreshes the list from the file ({"ARGON"})
        // while the typed text stays as typed.
        QTest::addRow("gas listed: offered again") << "ComboMAG(8)" << "AR GON" << -1 << "GAZ" << QByteArray("\"ARGON\"\r\n") << QByteArray("\"ARGON\"\r\n") << "AR GON" << QStringList{"ARGON"};
        QTest::addRow("gas missing file created") << "ComboMAG(8)" << "Argon" << -1 << "GAZ" << aucun << QByteArray("\"Argon\"\r\n") << "Argon" << garde;
        QTest::addRow("wire classification keeps case") << "ComboMAG(11)" << "G3 Si 1" << -1 << "CLASSIFICATION" << vide << QByteArray("\"G3 Si 1\"\r\n") << "G3 Si 1" << QStringList{"G3 Si 1"};
        // "5" is completed to "5.0" before it is written, and the partner thickness field receives
        // the same list.
        QTest::addRow("thickness gets .0, both fields") << "ComboMAG(20)" << "5" << -1 << "EPAISSEUR" << QByteArray("\" \"\r\n") << QByteArray("\" \"\r\n\"5.0\"\r\n") << "5.0" << QStringList{" ", "5.0"};
        QTest::addRow("thickness 0 stays 0") << "ComboMAG(21)" << "0" << -1 << "EPAISSEUR" << vide << QByteArray("\"0\"\r\n") << "0" << QStringList{"0"};
        QTest::addRow("thickness empty: nothing") << "ComboMAG(20)" << "" << -1 << "EPAISSEUR" << QByteArray("\"1.0\"\r\n") << QByteArray("\"1.0\"\r\n") << "" << garde;
        // É is written as the single Windows-1252 byte 0xC9; the partner material field keeps its
        // own text "PARTNER" but shares the new list.
        QTest::addRow("material upper case, partner keeps text") << "ComboMAG(22)" << "acier é" << -1 << "MATIERE" << vide << QByteArray("\"ACIER \xc9\"\r\n") << "ACIER É" << QStringList{"ACIER É"};
        QTest::addRow("specific parameter keeps case") << "ComboMAG(44)" << "Vitesse" << -1 << "AUTRE2" << vide << QByteArray("\"Vitesse\"\r\n") << "Vitesse" << QStringList{"Vitesse"};
        QTest::addRow("specific value one character") << "ComboMAG(53)" << "x" << -1 << "DATA6" << vide << QByteArray("\"x\"\r\n") << "x" << QStringList{"x"};
        QTest::addRow("standard keeps case") << "ComboMAG(59)" << "iso 14175" << -1 << "NORMES" << vide << QByteArray("\"iso 14175\"\r\n") << "iso 14175" << QStringList{"iso 14175"};
        // With every brand at -1 no robot-type file is chosen, so no file appears and the field is
        // left untouched.
        QTest::addRow("robot type without brand: no list") << "ComboMAG(1)" << "kr16" << -1 << "RobotKUKA" << aucun << aucun << "kr16" << garde;
        QTest::addRow("robot type of the brand selected") << "ComboMAG(1)" << "kr16" << 4 << "RobotKUKA" << vide << QByteArray("\"KR16\"\r\n") << "KR16" << QStringList{"KR16"};
        // The robot brand entry 10 writes to the RobotMOTOMAN file rather than to a file named
        // after the row's brand.
        QTest::addRow("robot YASKAWA: MOTOMAN list") << "ComboMAG(1)" << "ma1440" << 10 << "RobotMOTOMAN" << vide << QByteArray("\"MA1440\"\r\n") << "MA1440" << QStringList{"MA1440"};
        QTest::addRow("synergy of the generator brand") << "ComboMAG(6)" << "cmt alu" << 4 << "SynergieFRONIUS" << vide << QByteArray("\"CMT ALU\"\r\n") << "CMT ALU" << QStringList{"CMT ALU"};
        QTest::addRow("feeder type") << "ComboMAG(5)" << "dv 1" << 3 << "DevidoirESAB" << vide << QByteArray("\"DV 1\"\r\n") << "DV 1" << QStringList{"DV 1"};
        // A value with a double quote is neither written nor changed in a MAG field.
        QTest::addRow("double quote never enters") << "ComboMAG(14)" << "tube 2\"" << -1 << "DESIGNATION" << QByteArray() << QByteArray() << "tube 2\"" << garde;
        // In a header field the same value is still upper-cased, but the file is not created.
        QTest::addRow("header double quote: upper case only") << "Combo(10)" << "tube 2\"" << -1 << "Produit" << QByteArray() << QByteArray() << "TUBE 2\"" << garde;
        // clang-format on
    }
    void ajout()
    {
        QFETCH(QString, nomChamp);
        QFETCH(QString, texte);
        QFETCH(int, marque);
        QFETCH(QString, fichier);
        QFETCH(QByteArray, avant);
        QFETCH(QByteArray, apres);
        QFETCH(QString, texteApres);
        QFETCH(QStringList, listeApres);

        // Gives a test program folder; fichierMenu turns a list name into the path of its file
        // under that folder.
        EnvironnementTest env;
        const QString chemin = env.fichierMenu(fichier);
        // A null "avant" leaves the file absent, to test creation.
        if (!avant.isNull())
            ecrireOctets(chemin, avant);
        ChampsMemoire champs;
        // The same entry is selected in every brand field, so the type, synergy and feeder fields
        // all see one brand.
        for (int m : ChampMAG::Marques)
            champs.selectionner(champMAG(m), marque);
        const Champ c = champ(nomChamp);
        champs[c] = {texte, {QStringLiteral("OLD")}, -1};
        const auto autre = partenaire(c);
        const QString texteAutre = autre == ChampBaseGaz ? QString() : QStringLiteral("PARTNER");
        if (autre)
            champs[*autre] = {texteAutre, {QStringLiteral("OLD")}, -1};

        CacheListes cache;
        // The field's table decides which writer runs; both take the index within that table.
        const QString erreur = c.tableau == Tableau::Combo ? EcrireListeCombo(c.index, champs, cache)
                                                           : EcrireListeComboMAG(c.index, champs, cache);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        // The file must exist exactly when an "apres" content is given, so a created file and a
        // file left absent are both checked.
        QCOMPARE(QFile::exists(chemin), !apres.isNull());
        QCOMPARE(lireOctets(chemin), apres);
        QCOMPARE(champs.texte(c), texteApres);
        QCOMPARE(champs.etat(c).items, listeApres);
        // The partner must keep its text and end with the same list as the field itself.
        if (autre) {
            QCOMPARE(champs.texte(*autre), texteAutre);
            QCOMPARE(champs.etat(*autre).items, listeApres);
        }
    }

    void completion_data()
    {
        // Index of the MAG field whose text is completed; "unite" is the text of the unit field
        // read alongside it.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("unite");
        QTest::addColumn<QString>("attendu");
        // clang-format off
        QTest::addRow("wire speed") << 23 << "5" << "" << "5.0";
        QTest::addRow("wire speed empty") << 23 << "" << "" << "";
        QTest::addRow("voltage with point") << 27 << "21.5" << "" << "21.5";
        QTest::addRow("current") << 24 << "180" << "" << "180";
        QTest::addRow("wire diameter") << 10 << "1.2" << "" << "1.2";
        // Travel speed decimals follow the unit: mm/s gives one decimal with a comma, cm/min none
        // and m/min two, and a final comma is completed or dropped the same way.
        QTest::addRow("mm/s whole") << 28 << "12" << "mm/s" << "12,0";
        QTest::addRow("mm/s final comma") << 28 << "12," << "mm/s" << "12,0";
        QTest::addRow("mm/s decimals") << 28 << "12,25" << "mm/s" << "12,25";
        QTest::addRow("cm/min final comma") << 28 << "72," << "cm/min" << "72";
        QTest::addRow("cm/min whole") << 28 << "72" << "cm/min" << "72";
        QTest::addRow("m/min whole") << 28 << "2" << "m/min" << "2,00";
        QTest::addRow("m/min final comma") << 28 << "2," << "m/min" << "2,00";
        QTest::addRow("m/min one decimal") << 28 << "2,5" << "m/min" << "2,50";
        QTest::addRow("travel speed empty") << 28 << "" << "mm/s" << "";
        QTest::addRow("bead length") << 17 << "150" << "" << "150";
        // Zero keeps no decimals, as with the thickness "0" in ajout_data.
        QTest::addRow("pre-gas 0 stays") << 32 << "0" << "" << "0";
        QTest::addRow("post-gas") << 33 << "2" << "" << "2.0";
        QTest::addRow("arc-off ramp") << 41 << "1" << "" << "1.0";
        // The arc correction has one decimal in volts and none in percent.
        QTest::addRow("arc correction in volts") << 25 << "3" << "V" << "3.0";
        QTest::addRow("arc correction in percent") << 25 << "3" << "%" << "3";
        // Burnback gets two decimals for a whole value, while "-0.5" is kept as typed.
        QTest::addRow("burnback") << 31 << "1" << "" << "1.00";
        QTest::addRow("burnback negative") << 31 << "-0.5" << "" << "-0.5";
        QTest::addRow("self: nothing") << 30 << "2" << "" << "2";
        // clang-format on
    }
    void completion()
    {
        QFETCH(int, index);
        QFETCH(QString, texte);
        QFETCH(QString, unite);
        QFETCH(QString, attendu);
        EnvironnementTest env;
        ChampsMemoire champs;
        champs[champMAG(index)].texte = texte;
        // The arc correction (index 25) reads its unit from field 26; every other index reads
        // field 29, which most rows leave empty.
        champs[champMAG(index == 25 ? 26 : 29)].texte = unite;
        CacheListes cache;
        // An empty returned string means no error.
        QCOMPARE(EcrireListeComboMAG(index, champs, cache), QString());
        QCOMPARE(champs.texte(champMAG(index)), attendu);
    }

    // Leaving a type remembers the brand it goes with, selected or only typed.
    void marqueMemorisee_data()
    {
        // "index" is the type field; the brand field is the one just before it (index - 1).
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("memorisee");
        // clang-format off
        QTest::addRow("robot type") << 1 << "KR16" << "kuka";
        // " K " is too short once blanks count, so the remembered brand is cleared rather than
        // kept.
        QTest::addRow("robot type too short") << 1 << " K " << "";
        QTest::addRow("generator type") << 3 << "TPS" << "kuka";
        QTest::addRow("feeder type emptied") << 5 << "" << "";
        // clang-format on
    }
    void marqueMemorisee()
    {
        QFETCH(int, index);
        QFETCH(QString, type);
        QFETCH(QString, memorisee);
        EnvironnementTest env;
        ChampsMemoire champs;
        // Stored value of the brand field, set to something other than the brand text so the test
        // shows which one wins.
        champs.valeurs[index - 1] = QStringLiteral("ABB");
        champs[champMAG(index - 1)].texte = QStringLiteral("kuka");
        champs[champMAG(index)].texte = type;
        CacheListes cache;
        // The returned error is not checked here; only the remembered brand is.
        EcrireListeComboMAG(index, champs, cache);
        QCOMPARE(champs.valeurFichier(index - 1), memorisee);
    }

    void sansDossierMenuLErreurEstDite()
    {
        EnvironnementTest env;
        // Both a file and a folder named Menu are removed, so that neither stands where the list
        // folder should be.
        QFile::remove(env.dossierProgramme() + QStringLiteral("/Menu"));
        QDir(env.dossierProgramme() + QStringLiteral("/Menu")).removeRecursively();
        ChampsMemoire champs;
        champs[champMAG(ChampMAG::Designation)] = {QStringLiteral("angle"), {QStringLiteral("OLD")}, -1};
        CacheListes cache;
        // The writer must report an error, and the field must keep both its text and its old list.
        QVERIFY(!EcrireListeComboMAG(ChampMAG::Designation, champs, cache).isEmpty());
        QCOMPARE(champs.texte(champMAG(ChampMAG::Designation)), QStringLiteral("angle"));
        QCOMPARE(champs.etat(champMAG(ChampMAG::Designation)).items, QStringList{"OLD"});
    }
};

// Runs the test object without creating a GUI application.
QTEST_GUILESS_MAIN(TestEcritureListe)
#include "TestEcritureListe.moc"
