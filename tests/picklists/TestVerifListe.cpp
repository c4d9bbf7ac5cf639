/*
 * Drives VerifListeCombo for header fields and VerifListeComboMAG for welding fields against
 * temporary menu files and an in-memory field store. A local parser turns names such as
 * ComboMAG(14) into fields, and a dispatcher sends each to the matching check. Each data row
 * writes an optional file, presets the field with a single OLD item and the brand fields with one
 * brand text, then compares the file's bytes and what the field's list gained. Separate tests
 * cover files shared by two fields and a write that leaves the file unchanged.
 */
#include "ChampsMemoire.h"
#include "EnvironnementTest.h"

#include "picklists/CacheListes.h"
#include "picklists/VerifListe.h"

#include <QFile>
#include <QTest>

// An opened sheet's values join the lists that lack them: existing files only, header values in
// upper case compared as stored, welding values as read compared without regard to case.
class TestVerifListe : public QObject
{
    Q_OBJECT

    static Champ champ(const QString &nom)
    {
        // Takes the text after the first parenthesis and drops the closing one: "ComboMAG(14)"
        // gives "14)", then "14", then 14.
        const int index = nom.section(u'(', 1).chopped(1).toInt();
        // The ComboMAG prefix selects the welding table; any other name is treated as a header
        // field.
        return nom.startsWith(u"ComboMAG") ? champMAG(index) : champCombo(index);
    }

    static QString verifier(Champ c, ChampsMemoire &champs, CacheListes &cache)
    {
        return c.tableau == Tableau::Combo ? VerifListeCombo(c.index, champs, cache)
                                           : VerifListeComboMAG(c.index, champs, cache);
    }

private slots:
    void verifier_data()
    {
        QTest::addColumn<QString>("nomChamp");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("marque"); // text of the three brand fields
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QByteArray>("avant"); // null: no file
        QTest::addColumn<QByteArray>("apres");
        QTest::addColumn<QStringList>("ajouts"); // what the field's list gained

        // A null array means the file is absent and must stay absent.
        const QByteArray aucun;
        // clang-format off
        QTest::addRow("gas in other case: listed") << "ComboMAG(8)" << "argon" << "" << "GAZ" << QByteArray("\"ARGON\"\r\n") << QByteArray("\"ARGON\"\r\n") << QStringList();
        QTest::addRow("gas new: with its case") << "ComboMAG(8)" << "Ar 5% CO2" << "" << "GAZ" << QByteArray("\"ARGON\"\r\n") << QByteArray("\"ARGON\"\r\n\"Ar 5% CO2\"\r\n") << QStringList{"Ar 5% CO2"};
        // JEAN is added although Jean is listed, because the upper-cased value is compared with
        // lines as stored.
        QTest::addRow("author mixed case: upper case joins") << "Combo(3)" << "Jean" << "" << "Nom" << QByteArray("\"Jean\"\r\n") << QByteArray("\"Jean\"\r\n\"JEAN\"\r\n") << QStringList{"JEAN"};
        // Blanks are ignored, so "jean dupont" upper-cased matches JEANDUPONT.
        QTest::addRow("author listed without blanks") << "Combo(7)" << "jean dupont" << "" << "Nom" << QByteArray("\"JEANDUPONT\"\r\n") << QByteArray("\"JEANDUPONT\"\r\n") << QStringList();
        // A one-letter plant is rejected while a one-letter designation joins, so the length floor
        // depends on the field.
        QTest::addRow("plant one letter: too short") << "Combo(8)" << "L" << "" << "Usine" << QByteArray("") << QByteArray("") << QStringList();
        QTest::addRow("designation of one letter joins") << "ComboMAG(14)" << "a" << "" << "DESIGNATION" << QByteArray("") << QByteArray("\"a\"\r\n") << QStringList{"a"};
        QTest::addRow("missing file not created") << "ComboMAG(59)" << "ISO" << "" << "NORMES" << aucun << aucun << QStringList();
        QTest::addRow("robot NACHI type") << "ComboMAG(1)" << "MZ07" << "NACHI" << "RobotNACHI" << QByteArray("\" \"\r\n") << QByteArray("\" \"\r\n\"MZ07\"\r\n") << QStringList{"MZ07"};
        // YASKAWA types go to the MOTOMAN robot file, which is created here from empty.
        QTest::addRow("robot YASKAWA goes to MOTOMAN") << "ComboMAG(1)" << "GP25" << "YASKAWA" << "RobotMOTOMAN" << QByteArray("") << QByteArray("\"GP25\"\r\n") << QStringList{"GP25"};
        // The brand text must match exactly; lower case selects no file and nothing is written.
        QTest::addRow("robot brand in lower case: no check") << "ComboMAG(1)" << "MZ07" << "nachi" << "RobotNACHI" << QByteArray("") << QByteArray("") << QStringList();
        QTest::addRow("generator field holds a robot word") << "ComboMAG(3)" << "TPS" << "KUKA" << "GenerateurFRONIUS" << QByteArray("") << QByteArray("") << QStringList();
        QTest::addRow("synergy of the generator") << "ComboMAG(6)" << "Alu 1.2" << "SKS" << "SynergieSKS" << QByteArray("") << QByteArray("\"Alu 1.2\"\r\n") << QStringList{"Alu 1.2"};
        // A value containing a double quote is never written to a file.
        QTest::addRow("double quote never enters") << "ComboMAG(14)" << "TUBE 2\"" << "" << "DESIGNATION" << QByteArray("") << QByteArray("") << QStringList();
        // Field 24 has no list, so nothing is written even though a GAZ file exists.
        QTest::addRow("field without list") << "ComboMAG(24)" << "180" << "" << "GAZ" << QByteArray("") << QByteArray("") << QStringList();
        // clang-format on
    }
    void verifier()
    {
        QFETCH(QString, nomChamp);
        QFETCH(QString, texte);
        QFETCH(QString, marque);
        QFETCH(QString, fichier);
        QFETCH(QByteArray, avant);
        QFETCH(QByteArray, apres);
        QFETCH(QStringList, ajouts);

        EnvironnementTest env;
        if (!avant.isNull())
            ecrireOctets(env.fichierMenu(fichier), avant);
        ChampsMemoire champs;
        // The same brand text goes into all three brand fields, so each type field finds its
        // brand.
        for (int m : ChampMAG::Marques)
            champs[champMAG(m)].texte = marque;
        const Champ c = champ(nomChamp);
        // The field gets its text, one OLD item and no position; any additions must be appended
        // after OLD.
        champs[c] = {texte, {QStringLiteral("OLD")}, -1};
        CacheListes cache;
        // An empty result is expected in every row.
        QVERIFY(verifier(c, champs, cache).isEmpty());
        QCOMPARE(QFile::exists(env.fichierMenu(fichier)), !apres.isNull());
        QCOMPARE(lireOctets(env.fichierMenu(fichier)), apres);
        // The check never changes the field's text.
        QCOMPARE(champs.texte(c), texte);
        QCOMPARE(champs.etat(c).items, QStringList{"OLD"} + ajouts);
    }

    // The partners and the archive browser's gas choice are offered the new value too; a value
    // added for one field is found by its partner's check.
    void listesPartagees()
    {
        EnvironnementTest env;
        // Each file starts with a blank quoted line and GAZ exists but is empty, so every value
        // here is new.
        ecrireOctets(env.fichierMenu(QStringLiteral("Nom")), "\" \"\r\n");
        ecrireOctets(env.fichierMenu(QStringLiteral("EPAISSEUR")), "\" \"\r\n");
        ecrireOctets(env.fichierMenu(QStringLiteral("GAZ")), "");
        ChampsMemoire champs;
        champs[champCombo(ChampEntete::Auteur)].texte = QStringLiteral("Paul");
        champs[champCombo(ChampEntete::Modificateur)].texte = QStringLiteral("paul");
        champs[champMAG(ChampMAG::Epaisseur1)].texte = QStringLiteral("2.0");
        champs[champMAG(ChampMAG::Epaisseur2)].texte = QStringLiteral("3.0");
        champs[champMAG(ChampMAG::Gaz)].texte = QStringLiteral("Argon");
        CacheListes cache;
        // Runs every header check from 0 to 10 and every welding check from 0 to 60, so partner
        // fields are processed in turn.
        for (int i = 0; i <= 10; ++i)
            VerifListeCombo(i, champs, cache);
        for (int i = 0; i <= 60; ++i)
            VerifListeComboMAG(i, champs, cache);
        // Auteur "Paul" adds PAUL once. Modificateur "paul" upper-cases to PAUL and finds it, and
        // both lists receive that single entry.
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("Nom"))), QByteArray("\" \"\r\n\"PAUL\"\r\n"));
        QCOMPARE(champs.etat(champCombo(ChampEntete::Auteur)).items, QStringList{"PAUL"});
        QCOMPARE(champs.etat(champCombo(ChampEntete::Modificateur)).items, QStringList{"PAUL"});
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("EPAISSEUR"))),
                 QByteArray("\" \"\r\n\"2.0\"\r\n\"3.0\"\r\n"));
        // Both thickness values join EPAISSEUR, and both thickness fields are offered both.
        QCOMPARE(champs.etat(champMAG(ChampMAG::Epaisseur1)).items, (QStringList{"2.0", "3.0"}));
        QCOMPARE(champs.etat(champMAG(ChampMAG::Epaisseur2)).items, (QStringList{"2.0", "3.0"}));
        // The archive browser's gas field also receives the new gas value.
        QCOMPARE(champs.etat(ChampBaseGaz).items, QStringList{"Argon"});
    }

    void echecDEcritureOffreQuandMemeLaValeur()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("DESIGNATION")), "\"A\"\r\n");
        ChampsMemoire champs;
        champs[champMAG(ChampMAG::Designation)].texte = QStringLiteral("ANGLE");
        CacheListes cache;
        // While echec exists, the DESIGNATION file stays unchanged and the check returns a
        // non-empty result, yet ANGLE is still added to the field's list.
        EchecEcriture echec(0);
        QVERIFY(!VerifListeComboMAG(ChampMAG::Designation, champs, cache).isEmpty());
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("DESIGNATION"))), QByteArray("\"A\"\r\n"));
        QCOMPARE(champs.etat(champMAG(ChampMAG::Designation)).items, QStringList{"ANGLE"});
    }
};

// Qt test entry point without a GUI; the moc include provides this file's Q_OBJECT meta-object
// code.
QTEST_GUILESS_MAIN(TestVerifListe)
#include "TestVerifListe.moc"
