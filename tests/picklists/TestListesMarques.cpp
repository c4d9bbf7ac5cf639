/*
 * Tests the brand-to-file table and the loading of type lists that follow a brand selection,
 * addressing fields by raw index. Menu files are placed under the test program folder's Menu
 * directory through a local helper, each written as quoted lines ending in CRLF. Every test builds
 * its own environment, list cache and in-memory fields, acts through OuvrirList or
 * ChargListeMarque, and compares field texts, lists and file bytes. The assertions line up the
 * indices: loading brand 2 fills fields 3 and 6 from the generator and synergy files, brand 4
 * fills field 5 from the feeder file, and brand 0 fills field 1 from the robot file.
 */
#include "ChampsMemoire.h"
#include "EnvironnementTest.h"

#include "picklists/CacheListes.h"
#include "picklists/ListeMarque.h"
#include "picklists/TableMarques.h"

#include <QTest>

using TableMarques::Sorte;

// The type lists that follow the robot, generator and feeder brands.
class TestListesMarques : public QObject
{
    Q_OBJECT

    static QString menu(const EnvironnementTest &env, const QString &nom)
    {
        // Joins the program folder, /Menu/ and the name; for example, menu(env, "RobotNACHI") ends
        // in /Menu/RobotNACHI.
        return env.dossierProgramme() + QStringLiteral("/Menu/") + nom;
    }

private slots:
    // Expected names are the kind prefix plus the brand. Position 10 shares the MOTOMAN file, and
    // positions 13 for robots, 10 for feeders and -1 give an empty name.
    void fichierParPosition_data()
    {
        QTest::addColumn<int>("sorte");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fichier");
        QTest::addRow("robot ABB") << int(Sorte::Robot) << 0 << "RobotABB";
        QTest::addRow("robot MOTOMAN") << int(Sorte::Robot) << 6 << "RobotMOTOMAN";
        QTest::addRow("robot YASKAWA shares MOTOMAN") << int(Sorte::Robot) << 10 << "RobotMOTOMAN";
        QTest::addRow("robot NACHI") << int(Sorte::Robot) << 12 << "RobotNACHI";
        QTest::addRow("robot past the list") << int(Sorte::Robot) << 13 << "";
        QTest::addRow("no robot") << int(Sorte::Robot) << -1 << "";
        QTest::addRow("generator COMMERCY") << int(Sorte::Generateur) << 2 << "GenerateurCOMMERCY";
        QTest::addRow("synergy SKS") << int(Sorte::Synergie) << 9 << "SynergieSKS";
        QTest::addRow("feeder PANASONIC") << int(Sorte::Devidoir) << 6 << "DevidoirPANASONIC";
        QTest::addRow("feeder past the list") << int(Sorte::Devidoir) << 10 << "";
    }
    void fichierParPosition()
    {
        QFETCH(int, sorte);
        QFETCH(int, position);
        QFETCH(QString, fichier);
        QCOMPARE(TableMarques::fichier(Sorte(sorte), position), fichier);
    }

    // A sheet's brand is looked up in its own field's list: a robot word in the generator field
    // selects nothing.
    void ouvrirListPosition_data()
    {
        // num is a brand field, num + 1 its type field, and field 6 carries the synergy text in
        // the body below.
        QTest::addColumn<int>("num");
        QTest::addColumn<QString>("marque");
        QTest::addColumn<int>("position");
        QTest::addRow("robot KUKA") << 0 << "KUKA" << 4;
        QTest::addRow("robot YASKAWA") << 0 << "YASKAWA" << 10;
        QTest::addRow("robot PANASONIC") << 0 << "PANASONIC" << 7;
        QTest::addRow("generator PANASONIC") << 2 << "PANASONIC" << 6;
        QTest::addRow("feeder SKS") << 4 << "SKS" << 9;
        // KUKA is robot position 4, but looked up in the generator field's own list it selects
        // nothing.
        QTest::addRow("robot word in generator") << 2 << "KUKA" << -1;
        QTest::addRow("IGM in feeder") << 4 << "IGM" << -1;
        QTest::addRow("lower case") << 0 << "kuka" << -1;
        QTest::addRow("unknown") << 0 << "ROBOTIX" << -1;
    }
    void ouvrirListPosition()
    {
        QFETCH(int, num);
        QFETCH(QString, marque);
        QFETCH(int, position);
        ChampsMemoire champs;
        champs[champMAG(num)].texte = marque;
        champs[champMAG(num + 1)].texte = QStringLiteral("TYPE");
        champs[champMAG(6)].texte = QStringLiteral("COURBE");
        QList<Champ> clics;
        // Each simulated click is recorded, then the type and synergy lists are replaced as a
        // reload would. The texts checked below must still be TYPE and COURBE.
        champs.surClic = [&](Champ c) {
            clics.append(c);
            champs.remplacerListe(champMAG(num + 1), {QStringLiteral("AUTRE")});
            champs.remplacerListe(champMAG(6), {});
        };
        OuvrirList(num, champs);
        QCOMPARE(champs.positionChoisie(champMAG(num)), position);
        QCOMPARE(clics.size(), position < 0 ? 0 : 1);
        QCOMPARE(champs.texte(champMAG(num + 1)), QStringLiteral("TYPE"));
        QCOMPARE(champs.texte(champMAG(6)), QStringLiteral("COURBE"));
        // A found brand is rewritten to the list's spelling; an unmatched text is left exactly as
        // entered.
        if (position >= 0)
            QCOMPARE(champs.texte(champMAG(num)), TableMarques::marques(num).at(position));
        else
            QCOMPARE(champs.texte(champMAG(num)), marque);
    }

    // Generator brand 9 fills fields 3 and 6 from the SKS files but leaves field 5. Feeder brand 9
    // then fills only field 5.
    void generateurChargeTypesEtCourbes()
    {
        EnvironnementTest env;
        // The empty first quoted line becomes an empty first item of the list.
        ecrireOctets(menu(env, QStringLiteral("GenerateurSKS")), "\"\"\r\n\"SKS 400\"\r\n");
        ecrireOctets(menu(env, QStringLiteral("SynergieSKS")), "\"ALU 1.2\"\r\n");
        ecrireOctets(menu(env, QStringLiteral("DevidoirSKS")), "\"DV1\"\r\n");
        CacheListes cache;
        ChampsMemoire champs;
        champs[champMAG(5)] = {QStringLiteral("ANCIEN"), {QStringLiteral("ANCIEN")}, -1};
        champs.selectionner(champMAG(2), 9);
        QVERIFY(ChargListeMarque(2, champs, cache).isEmpty());
        QCOMPARE(champs.etat(champMAG(3)).items, (QStringList{"", "SKS 400"}));
        QCOMPARE(champs.etat(champMAG(6)).items, QStringList{"ALU 1.2"});
        // Field 5 still holds ANCIEN although a feeder SKS file exists.
        QCOMPARE(champs.etat(champMAG(5)).items, QStringList{"ANCIEN"});

        champs.selectionner(champMAG(4), 9);
        ChargListeMarque(4, champs, cache);
        QCOMPARE(champs.etat(champMAG(5)).items, QStringList{"DV1"});
        // Reloading the feeder must not disturb the synergy list.
        QCOMPARE(champs.etat(champMAG(6)).items, QStringList{"ALU 1.2"});
    }

    // The type text survives a reload only when the brand is the one the sheet's type goes with.
    void texteGardeSelonMarqueMemorisee_data()
    {
        // Position 4 is the remembered FRONIUS and 3 is another brand; the third row remembers
        // nothing.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("memorisee");
        QTest::addColumn<QString>("typeApres");
        QTest::addColumn<QString>("courbeApres");
        QTest::addRow("same brand") << 4 << "FRONIUS" << "TPS 400" << "CMT";
        QTest::addRow("other brand") << 3 << "FRONIUS" << "" << "";
        QTest::addRow("nothing remembered") << 4 << "" << "" << "";
    }
    void texteGardeSelonMarqueMemorisee()
    {
        QFETCH(int, position);
        QFETCH(QString, memorisee);
        QFETCH(QString, typeApres);
        QFETCH(QString, courbeApres);
        EnvironnementTest env;
        for (const char *nom : {"GenerateurFRONIUS", "SynergieFRONIUS", "GenerateurESAB", "SynergieESAB"})
            ecrireOctets(menu(env, QString::fromLatin1(nom)), "\"X\"\r\n");
        CacheListes cache;
        ChampsMemoire champs;
        // Slot 2 of valeurs is the remembered generator brand compared with the selection.
        champs.valeurs[2] = memorisee;
        champs[champMAG(3)].texte = QStringLiteral("TPS 400");
        champs[champMAG(6)].texte = QStringLiteral("CMT");
        champs.selectionner(champMAG(2), position);
        ChargListeMarque(2, champs, cache);
        // Type and synergy texts survive only in the same-brand row, while every row reloads the
        // type list to X.
        QCOMPARE(champs.texte(champMAG(3)), typeApres);
        QCOMPARE(champs.texte(champMAG(6)), courbeApres);
        QCOMPARE(champs.etat(champMAG(3)).items, QStringList{"X"});
    }

    // YASKAWA at position 10 loads the MOTOMAN file, and the remembered MOTOMAN counts as a match,
    // so MA1440 is kept and the brand reads YASKAWA.
    void yaskawaGardeLeTypeMotoman()
    {
        EnvironnementTest env;
        ecrireOctets(menu(env, QStringLiteral("RobotMOTOMAN")), "\"MA1440\"\r\n");
        CacheListes cache;
        ChampsMemoire champs;
        champs.valeurs[0] = QStringLiteral("MOTOMAN");
        champs[champMAG(1)].texte = QStringLiteral("MA1440");
        champs.selectionner(champMAG(0), 10);
        ChargListeMarque(0, champs, cache);
        QCOMPARE(champs.etat(champMAG(1)).items, QStringList{"MA1440"});
        QCOMPARE(champs.texte(champMAG(1)), QStringLiteral("MA1440"));
        QCOMPARE(champs.texte(champMAG(0)), QStringLiteral("YASKAWA"));
    }

    // SynergieSAF is missing, so the synergy list is emptied and the file is created with one
    // quoted blank line. The NACHI robot file behaves the same way.
    void fichierManquantCreeVide()
    {
        EnvironnementTest env;
        ecrireOctets(menu(env, QStringLiteral("GenerateurSAF")), "\"PRESTO\"\r\n");
        CacheListes cache;
        ChampsMemoire champs;
        champs[champMAG(6)] = {QStringLiteral("ANCIENNE"), {QStringLiteral("ANCIENNE")}, -1};
        champs.selectionner(champMAG(2), 7);
        ChargListeMarque(2, champs, cache);
        QCOMPARE(champs.etat(champMAG(3)).items, QStringList{"PRESTO"});
        QVERIFY(champs.etat(champMAG(6)).items.isEmpty());
        QCOMPARE(lireOctets(menu(env, QStringLiteral("SynergieSAF"))), QByteArray("\" \"\r\n"));

        champs.selectionner(champMAG(0), 12);
        ChargListeMarque(0, champs, cache);
        QVERIFY(champs.etat(champMAG(1)).items.isEmpty());
        QCOMPARE(lireOctets(menu(env, QStringLiteral("RobotNACHI"))), QByteArray("\" \"\r\n"));
        // The second load with the same cache reads the created file as one blank item.
        ChargListeMarque(0, champs, cache);
        QCOMPARE(champs.etat(champMAG(1)).items, QStringList{" "});
    }

    // A typed brand without a chosen position, or a one-letter brand text even with position 4,
    // must change nothing.
    void sansMarqueRienNeChange_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("position");
        QTest::addRow("typed brand, no entry") << "KUKA" << -1;
        QTest::addRow("brand too short") << "K" << 4;
    }
    void sansMarqueRienNeChange()
    {
        QFETCH(QString, texte);
        QFETCH(int, position);
        EnvironnementTest env;
        CacheListes cache;
        ChampsMemoire champs;
        champs[champMAG(1)] = {QStringLiteral("KR16"), {QStringLiteral("KR16")}, -1};
        champs[champMAG(0)].position = position;
        champs[champMAG(0)].texte = texte;
        ChargListeMarque(0, champs, cache);
        QCOMPARE(champs.etat(champMAG(1)).items, QStringList{"KR16"});
        QCOMPARE(champs.texte(champMAG(1)), QStringLiteral("KR16"));
        // The cache must not hold RobotKUKA afterwards.
        QVERIFY(!cache.existe(QStringLiteral("RobotKUKA")));
    }
};

// Runs the tests under a non-GUI Qt application; the moc include supplies the meta-object code for
// this file's Q_OBJECT class.
QTEST_GUILESS_MAIN(TestListesMarques)
#include "TestListesMarques.moc"
