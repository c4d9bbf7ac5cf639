/*
 * Checks how brand selections drive the robot, generator, synergy and feeder type lists. It uses
 * an in-memory field store, a temporary program folder and a list cache. Each test writes the
 * quoted, CRLF-terminated menu files it needs, selects a brand position, runs OuvrirList or
 * ChargListeMarque, and then inspects field texts, field lists and file bytes. TableMarques
 * supplies both the brand-to-file mapping and the per-field brand lists the assertions compare
 * against. Every test builds its own EnvironnementTest, CacheListes and ChampsMemoire, so no state
 * carries between rows.
 */
#include "ChampsMemoire.h"
#include "EnvironnementTest.h"

#include "picklists/CacheListes.h"
#include "picklists/ListeMarque.h"
#include "picklists/TableMarques.h"

#include <QTest>

using TableMarques::Sorte;

// The type lists that follow the robot, generator and feeder brands.
class TestListeMarque : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a list kind and a brand position with the expected menu file name, which is
    // the kind's prefix followed by the brand. Negative or too-high positions must give an empty
    // name.
    void fichierParPosition_data()
    {
        QTest::addColumn<int>("sorte");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fichier");
        QTest::addRow("robot ABB") << int(Sorte::Robot) << 0 << "RobotABB";
        QTest::addRow("robot MOTOMAN") << int(Sorte::Robot) << 6 << "RobotMOTOMAN";
        // Position 10 maps to the MOTOMAN file, so two entries of the robot list share one type
        // list.
        QTest::addRow("robot YASKAWA shares MOTOMAN") << int(Sorte::Robot) << 10 << "RobotMOTOMAN";
        QTest::addRow("robot NACHI") << int(Sorte::Robot) << 12 << "RobotNACHI";
        // Position 12 still maps to a file while 13 gives an empty name.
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
        // The column holds a plain int, so it is cast back to Sorte before the lookup.
        QCOMPARE(TableMarques::fichier(Sorte(sorte), position), fichier);
    }

    // A sheet's brand is looked up in its own field's list: a robot word in the generator field
    // selects nothing.
    void ouvrirListPosition_data()
    {
        // num is the brand field's index; the test body treats num + 1 as its type field.
        QTest::addColumn<int>("num");
        QTest::addColumn<QString>("marque");
        QTest::addColumn<int>("position");
        // PANASONIC sits at 7 in the robot list but at 6 in the generator list, so each lookup
        // must use the list of the field being opened.
        QTest::addRow("robot KUKA") << 0 << "KUKA" << 4;
        QTest::addRow("robot YASKAWA") << 0 << "YASKAWA" << 10;
        QTest::addRow("robot PANASONIC") << 0 << "PANASONIC" << 7;
        QTest::addRow("generator PANASONIC") << 2 << "PANASONIC" << 6;
        QTest::addRow("feeder SKS") << 4 << "SKS" << 9;
        QTest::addRow("robot word in generator") << 2 << "KUKA" << -1;
        QTest::addRow("IGM in feeder") << 4 << "IGM" << -1;
        // Matching is exact, so a lower-case spelling of a listed brand finds nothing.
        QTest::addRow("lower case") << 0 << "kuka" << -1;
        QTest::addRow("unknown") << 0 << "ROBOTIX" << -1;
    }
    void ouvrirListPosition()
    {
        QFETCH(int, num);
        QFETCH(QString, marque);
        QFETCH(int, position);
        // The type and synergy texts are preset so the checks can show they survive the click.
        ChampsMemoire champs;
        champs[champMAG(num)].texte = marque;
        champs[champMAG(num + 1)].texte = QStringLiteral("TYPE");
        champs[champMAG(ChampMAG::Synergie)].texte = QStringLiteral("COURBE");
        QList<Champ> clics;
        // Records each simulated click and, as a brand reload would, replaces the type list and
        // empties the synergy list. The checks below then require both texts to stay TYPE and
        // COURBE.
        champs.surClic = [&](Champ c) {
            clics.append(c);
            champs.remplacerListe(champMAG(num + 1), {QStringLiteral("AUTRE")});
            champs.remplacerListe(champMAG(ChampMAG::Synergie), {});
        };
        OuvrirList(num, champs);
        QCOMPARE(champs.positionChoisie(champMAG(num)), position);
        // One click fires when the brand is found and none when it is not.
        QCOMPARE(clics.size(), position < 0 ? 0 : 1);
        QCOMPARE(champs.texte(champMAG(num + 1)), QStringLiteral("TYPE"));
        QCOMPARE(champs.texte(champMAG(ChampMAG::Synergie)), QStringLiteral("COURBE"));
        // On a match the field's text becomes the list's own entry; otherwise the typed text stays
        // as entered.
        if (position >= 0)
            QCOMPARE(champs.texte(champMAG(num)), TableMarques::marques(num).at(position));
        else
            QCOMPARE(champs.texte(champMAG(num)), marque);
    }

    // Selecting generator position 9 loads the SKS generator file into the type list and the SKS
    // synergy file into the synergy list. It leaves the feeder type list alone even though a
    // feeder SKS file exists.
    void generateurChargeTypesEtCourbes()
    {
        EnvironnementTest env;
        // The first line is an empty quoted string, and the expected list keeps it as an empty
        // first item.
        ecrireOctets(env.fichierMenu(QStringLiteral("GenerateurSKS")), "\"\"\r\n\"SKS 400\"\r\n");
        ecrireOctets(env.fichierMenu(QStringLiteral("SynergieSKS")), "\"ALU 1.2\"\r\n");
        ecrireOctets(env.fichierMenu(QStringLiteral("DevidoirSKS")), "\"DV1\"\r\n");
        CacheListes cache;
        ChampsMemoire champs;
        // Text, list and position -1 are preset, so the test can detect whether the generator load
        // touches the feeder type.
        champs[champMAG(ChampMAG::TypeDevidoir)] = {QStringLiteral("ANCIEN"), {QStringLiteral("ANCIEN")}, -1};
        champs.selectionner(champMAG(ChampMAG::MarqueGenerateur), 9);
        QVERIFY(ChargListeMarque(ChampMAG::MarqueGenerateur, champs, cache).isEmpty());
        QCOMPARE(champs.etat(champMAG(ChampMAG::TypeGenerateur)).items, (QStringList{"", "SKS 400"}));
        QCOMPARE(champs.etat(champMAG(ChampMAG::Synergie)).items, QStringList{"ALU 1.2"});
        QCOMPARE(champs.etat(champMAG(ChampMAG::TypeDevidoir)).items, QStringList{"ANCIEN"});

        // Loading the feeder brand replaces only the feeder type list and must not disturb the
        // synergy list that the generator load filled.
        champs.selectionner(champMAG(ChampMAG::MarqueDevidoir), 9);
        ChargListeMarque(ChampMAG::MarqueDevidoir, champs, cache);
        QCOMPARE(champs.etat(champMAG(ChampMAG::TypeDevidoir)).items, QStringList{"DV1"});
        QCOMPARE(champs.etat(champMAG(ChampMAG::Synergie)).items, QStringList{"ALU 1.2"});
    }

    // The type text survives a reload only when the brand is the one the sheet's type goes with.
    void texteGardeSelonMarqueMemorisee_data()
    {
        // memorisee is the brand stored with the sheet; typeApres and courbeApres are the type and
        // synergy texts expected after the reload.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("memorisee");
        QTest::addColumn<QString>("typeApres");
        QTest::addColumn<QString>("courbeApres");
        // clang-format off
        QTest::addRow("same brand") << 4 << "FRONIUS" << "TPS 400" << "CMT";
        // Position 3 differs from the remembered FRONIUS, so both texts are cleared. An empty
        // remembered brand clears them as well.
        QTest::addRow("other brand") << 3 << "FRONIUS" << "" << "";
        QTest::addRow("nothing remembered") << 4 << "" << "" << "";
        // clang-format on
    }
    void texteGardeSelonMarqueMemorisee()
    {
        QFETCH(int, position);
        QFETCH(QString, memorisee);
        QFETCH(QString, typeApres);
        QFETCH(QString, courbeApres);
        EnvironnementTest env;
        // Every candidate brand gets one-item type and synergy files, so the list content is
        // identical in every row and only the text rule varies.
        for (const char *nom : {"GenerateurFRONIUS", "SynergieFRONIUS", "GenerateurESAB", "SynergieESAB"})
            ecrireOctets(env.fichierMenu(QString::fromLatin1(nom)), "\"X\"\r\n");
        CacheListes cache;
        ChampsMemoire champs;
        // valeurs[2] holds the remembered generator brand that the load compares with the selected
        // one.
        champs.valeurs[2] = memorisee;
        champs[champMAG(ChampMAG::TypeGenerateur)].texte = QStringLiteral("TPS 400");
        champs[champMAG(ChampMAG::Synergie)].texte = QStringLiteral("CMT");
        champs.selectionner(champMAG(ChampMAG::MarqueGenerateur), position);
        ChargListeMarque(ChampMAG::MarqueGenerateur, champs, cache);
        QCOMPARE(champs.texte(champMAG(ChampMAG::TypeGenerateur)), typeApres);
        QCOMPARE(champs.texte(champMAG(ChampMAG::Synergie)), courbeApres);
        // The type list is reloaded in every row, whether or not its text was kept.
        QCOMPARE(champs.etat(champMAG(ChampMAG::TypeGenerateur)).items, QStringList{"X"});
    }

    // Position 10 loads the MOTOMAN robot file. Because the remembered brand is MOTOMAN, the type
    // text MA1440 is kept, while the brand field shows YASKAWA.
    void yaskawaGardeLeTypeMotoman()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("RobotMOTOMAN")), "\"MA1440\"\r\n");
        CacheListes cache;
        ChampsMemoire champs;
        champs.valeurs[0] = QStringLiteral("MOTOMAN");
        champs[champMAG(ChampMAG::TypeRobot)].texte = QStringLiteral("MA1440");
        champs.selectionner(champMAG(ChampMAG::MarqueRobot), 10);
        ChargListeMarque(ChampMAG::MarqueRobot, champs, cache);
        QCOMPARE(champs.etat(champMAG(ChampMAG::TypeRobot)).items, QStringList{"MA1440"});
        QCOMPARE(champs.texte(champMAG(ChampMAG::TypeRobot)), QStringLiteral("MA1440"));
        QCOMPARE(champs.texte(champMAG(ChampMAG::MarqueRobot)), QStringLiteral("YASKAWA"));
    }

    // A missing brand file yields an empty list on that load and is created holding one quoted
    // blank line.
    void fichierManquantCreeVide()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("GenerateurSAF")), "\"PRESTO\"\r\n");
        CacheListes cache;
        ChampsMemoire champs;
        champs[champMAG(ChampMAG::Synergie)] = {QStringLiteral("ANCIENNE"), {QStringLiteral("ANCIENNE")}, -1};
        champs.selectionner(champMAG(ChampMAG::MarqueGenerateur), 7);
        ChargListeMarque(ChampMAG::MarqueGenerateur, champs, cache);
        QCOMPARE(champs.etat(champMAG(ChampMAG::TypeGenerateur)).items, QStringList{"PRESTO"});
        // The old synergy list is emptied rather than kept when the synergy file is missing.
        QVERIFY(champs.etat(champMAG(ChampMAG::Synergie)).items.isEmpty());
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("SynergieSAF"))), QByteArray("\" \"\r\n"));

        champs.selectionner(champMAG(ChampMAG::MarqueRobot), 12);
        ChargListeMarque(ChampMAG::MarqueRobot, champs, cache);
        QVERIFY(champs.etat(champMAG(ChampMAG::TypeRobot)).items.isEmpty());
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("RobotNACHI"))), QByteArray("\" \"\r\n"));
        // A second load with the same cache reads the newly created file, so the list now holds
        // the single blank entry.
        ChargListeMarque(ChampMAG::MarqueRobot, champs, cache);
        QCOMPARE(champs.etat(champMAG(ChampMAG::TypeRobot)).items, QStringList{" "});
    }

    // Both rows must leave the robot type untouched. One has no chosen position; the other has
    // position 4 but only a one-letter brand text.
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
        champs[champMAG(ChampMAG::TypeRobot)] = {QStringLiteral("KR16"), {QStringLiteral("KR16")}, -1};
        champs[champMAG(ChampMAG::MarqueRobot)].position = position;
        champs[champMAG(ChampMAG::MarqueRobot)].texte = texte;
        ChargListeMarque(ChampMAG::MarqueRobot, champs, cache);
        QCOMPARE(champs.etat(champMAG(ChampMAG::TypeRobot)).items, QStringList{"KR16"});
        QCOMPARE(champs.texte(champMAG(ChampMAG::TypeRobot)), QStringLiteral("KR16"));
        // The cache must hold nothing for RobotKUKA afterwards.
        QVERIFY(!cache.lireSiFichier(QStringLiteral("RobotKUKA")));
    }
};

// Builds a main that runs the tests without a GUI application. The moc include below supplies the
// meta-object code for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TestListeMarque)
#include "TestListeMarque.moc"
