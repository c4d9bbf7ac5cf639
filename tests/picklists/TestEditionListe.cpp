/*
 * Checks the list editor (EditionListe) and the save step (sauverListe) that writes its result and
 * refills the fields showing the list. EditionListe is driven by charger, then cocher or
 * cocherToutSupprimer, then supprimer; the tests read the shown list (actuelle), the list to save
 * (nouvelle), the enabled state of the buttons and the bytes contenuSauve would write. sauverListe
 * takes a file name, a menu code, the fields and a cache, and on success refills only the fields
 * that champsDuCode maps to that code, keeping each field's text. Other tests check the window
 * title built from a menu caption and that every menu command names a file the loaders know.
 */
#include "ChampsMemoire.h"
#include "EnvironnementTest.h"

#include "picklists/CacheListes.h"
#include "picklists/ChargementListes.h"
#include "picklists/CommandesListes.h"
#include "picklists/EditionListe.h"
#include "picklists/ListesDesChamps.h"
#include "picklists/TableMarques.h"

#include <QFile>
#include <QTest>

// The list editor's rules: ticks, "Supprimer", "Tout supprimer", the file "Sauver" writes and the
// fields it refills.
class TestEditionListe : public QObject
{
    Q_OBJECT

private slots:
    void supprimerLesEntreesCochees()
    {
        EditionListe e;
        // The empty and blank-only entries are not shown, while duplicates and a padded " B " are
        // kept in the shown list.
        e.charger({QString(), QStringLiteral(" "), QStringLiteral("A"), QStringLiteral(" B "), QStringLiteral("A"),
                   QStringLiteral("C")});
        QCOMPARE(e.actuelle(), (QStringList{"A", " B ", "A", "C"}));
        // With no tick and nothing deleted, both Supprimer and Sauver are disabled.
        QVERIFY(!e.supprimerActif());
        QVERIFY(!e.sauverActif());
        // Index 2 is the second "A" of the shown list; index 3 is ticked and then unticked, so
        // only one entry goes.
        e.cocher(2, true);
        QVERIFY(e.supprimerActif());
        e.cocher(3, true);
        e.cocher(3, false);
        e.supprimer();
        QCOMPARE(e.nouvelle(), (QStringList{"A", " B ", "C"}));
        // After Supprimer the shown list is the new list and the ticks are cleared.
        QCOMPARE(e.actuelle(), e.nouvelle());
        QVERIFY(!e.estCochee(2));
        QVERIFY(e.sauverActif());
        QVERIFY(!e.listeVideVisible());
        // The saved file always starts with an empty quoted line before the remaining items.
        QCOMPARE(e.contenuSauve(), QByteArray("\"\"\r\n\"A\"\r\n\" B \"\r\n\"C\"\r\n"));

        // A tick made after "Supprimer" does not reach the file.
        e.cocher(0, true);
        QCOMPARE(e.contenuSauve(), QByteArray("\"\"\r\n\"A\"\r\n\" B \"\r\n\"C\"\r\n"));
    }

    void toutCocherVideLaListe()
    {
        // Ticking every entry one by one empties the list and shows the empty-list notice.
        EditionListe e;
        e.charger({QStringLiteral("A"), QStringLiteral("B")});
        e.cocher(0, true);
        e.cocher(1, true);
        e.supprimer();
        QVERIFY(e.nouvelle().isEmpty());
        QVERIFY(e.actuelle().isEmpty());
        QVERIFY(e.listeVideVisible());
        // Even an empty list saves its leading empty quoted line.
        QCOMPARE(e.contenuSauve(), QByteArray("\"\"\r\n"));
    }

    void toutSupprimer()
    {
        EditionListe e;
        e.charger({QStringLiteral("A"), QStringLiteral("B")});
        e.cocher(0, true);
        // "Tout supprimer" alone enables Supprimer, whatever entries are ticked.
        e.cocherToutSupprimer(true);
        QVERIFY(e.supprimerActif());
        e.supprimer();
        QVERIFY(e.sauverActif());
        QVERIFY(e.listeVideVisible());
        QVERIFY(e.nouvelle().isEmpty());
        // The new list is empty but the shown list still holds both entries.
        QCOMPARE(e.actuelle(), (QStringList{"A", "B"}));
        QVERIFY(!e.estCochee(0)); // the ticks went with the marks
        // Unticking "Tout supprimer" disables Supprimer but does not bring the entries back.
        e.cocherToutSupprimer(false);
        QVERIFY(!e.supprimerActif());
        QVERIFY(e.nouvelle().isEmpty());
    }

    void aucuneLimiteAuxCoches()
    {
        QStringList entrees;
        // 10005 entries, so a tick at index 10003 lies past any small fixed limit; one deletion
        // leaves 10004.
        for (int i = 0; i < 10005; ++i)
            entrees.append(QString::number(i));
        EditionListe e;
        e.charger(entrees);
        e.cocher(10003, true);
        e.supprimer();
        QCOMPARE(e.nouvelle().size(), 10004);
        QVERIFY(!e.nouvelle().contains(QStringLiteral("10003")));
    }

    void champsDuCode_data()
    {
        // "code" is a menu code ("C" prefix for the header table); "champs" lists the controls it
        // maps to, in order.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("champs");
        QTest::addRow("names") << "C3" << QStringList{"Combo(3)", "Combo(7)"};
        QTest::addRow("plant") << "C8" << QStringList{"Combo(8)"};
        QTest::addRow("product") << "C10" << QStringList{"Combo(10)"};
        // "C0" (the name lists) and the unknown "C5" map to no field.
        QTest::addRow("name lists") << "C0" << QStringList();
        QTest::addRow("gas") << "8" << QStringList{"ComboMAG(8)"};
        QTest::addRow("thicknesses") << "20" << QStringList{"ComboMAG(20)", "ComboMAG(21)"};
        // Material code 55 maps to field 55 first and then to field 22.
        QTest::addRow("material 55") << "55" << QStringList{"ComboMAG(55)", "ComboMAG(22)"};
        QTest::addRow("robot type") << "1" << QStringList{"ComboMAG(1)"};
        QTest::addRow("not a code") << "C5" << QStringList();
    }
    void champsDuCode()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, champs);
        QStringList noms;
        for (const Champ &c : ::champsDuCode(code))
            noms.append(nomControle(c));
        QCOMPARE(noms, champs);
    }

    // "Sauver" refills the fields that show the list, each keeping its text; a type field only
    // while its brand is the list's.
    void sauverRemplitEnGardantLesTextes_data()
    {
        // "marque" is the entry selected in every brand field; "remplis" lists the controls whose
        // items must be refilled.
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("marque");
        QTest::addColumn<QStringList>("remplis");
        // clang-format off
        QTest::addRow("thicknesses") << "Epaisseur" << "20" << -1 << QStringList{"ComboMAG(20)", "ComboMAG(21)"};
        QTest::addRow("generator of the brand shown") << "GenerateurCloos" << "3" << 1 << QStringList{"ComboMAG(3)"};
        // The Cloos generator file refills the generator type only while brand entry 1 is
        // selected, not entry 4.
        QTest::addRow("generator of another brand") << "GenerateurCloos" << "3" << 4 << QStringList();
        QTest::addRow("synergy follows the generator") << "SynergieSks" << "6" << 9 << QStringList{"ComboMAG(6)"};
        QTest::addRow("YASKAWA shows the MOTOMAN list") << "RobotMotoman" << "1" << 10 << QStringList{"ComboMAG(1)"};
        QTest::addRow("name list refills nothing") << "NomVerificateur" << "C0" << -1 << QStringList();
        // clang-format on
    }
    void sauverRemplitEnGardantLesTextes()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, code);
        QFETCH(int, marque);
        QFETCH(QStringList, remplis);
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(fichier), "\"A\"\r\n\"B\"\r\n");
        ChampsMemoire champs;
        for (int m : ChampMAG::Marques)
            champs.selectionner(champMAG(m), marque);
        const QList<Champ> tous = {champMAG(ChampMAG::TypeRobot), champMAG(ChampMAG::TypeGenerateur),
                                   champMAG(ChampMAG::Synergie), champMAG(ChampMAG::Epaisseur1),
                                   champMAG(ChampMAG::Epaisseur2)};
        // Every candidate field starts with text "TEXTE" and list {"OLD"}, so refilled and
        // untouched fields can be told apart.
        for (const Champ &c : tous)
            champs[c] = {QStringLiteral("TEXTE"), {QStringLiteral("OLD")}, -1};
        EditionListe e;
        e.charger(CacheListes().lire(fichier).items);
        // Deleting entry 0 ("A") gives a new list of {"B"}, saved with its leading empty line.
        e.cocher(0, true);
        e.supprimer();
        CacheListes cache;
        QString erreur;
        QVERIFY(sauverListe(e, fichier, code, &champs, cache, &erreur));
        QCOMPARE(lireOctets(env.fichierMenu(fichier)), QByteArray("\"\"\r\n\"B\"\r\n"));
        for (const Champ &c : tous) {
            QCOMPARE(champs.texte(c), QStringLiteral("TEXTE"));
            // A refilled field gets the saved items, including the leading empty one; the others
            // keep {"OLD"}.
            const QStringList attendus = remplis.contains(nomControle(c)) ? QStringList{"", "B"} : QStringList{"OLD"};
            QCOMPARE(champs.etat(c).items, attendus);
        }
    }

    void toutSupprimerEffaceLeFichier()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("NORMES")), "\"ISO\"\r\n");
        ChampsMemoire champs;
        champs[champMAG(ChampMAG::Norme)] = {QStringLiteral("ISO"), {QStringLiteral("ISO")}, -1};
        EditionListe e;
        e.charger({QStringLiteral("ISO")});
        e.cocherToutSupprimer(true);
        e.supprimer();
        CacheListes cache;
        // A null error pointer is accepted; saving a fully deleted list removes the file and
        // leaves the field with one empty item and its text.
        QVERIFY(sauverListe(e, QStringLiteral("Normes"), QStringLiteral("59"), &champs, cache, nullptr));
        QVERIFY(!QFile::exists(env.fichierMenu(QStringLiteral("NORMES"))));
        QCOMPARE(champs.etat(champMAG(ChampMAG::Norme)).items, QStringList{""});
        QCOMPARE(champs.texte(champMAG(ChampMAG::Norme)), QStringLiteral("ISO"));
    }

    void echecDEcritureNeRemplitRien()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("Usine")), "\"LYON\"\r\n\"METZ\"\r\n");
        ChampsMemoire champs;
        champs[champCombo(ChampEntete::Usine)] = {
            QStringLiteral("LYON"), {QStringLiteral("LYON"), QStringLiteral("METZ")}, 0};
        EditionListe e;
        e.charger({QStringLiteral("LYON"), QStringLiteral("METZ")});
        e.cocher(1, true);
        e.supprimer();
        CacheListes cache;
        QString erreur;
        {
            // While this object is alive, the write must fail; the block ends it before the checks
            // below.
            EchecEcriture echec(2);
            QVERIFY(!sauverListe(e, QStringLiteral("Usine"), QStringLiteral("C8"), &champs, cache, &erreur));
        }
        QVERIFY(!erreur.isEmpty());
        // A failed save leaves both the file bytes and the field's list as they were.
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("Usine"))), QByteArray("\"LYON\"\r\n\"METZ\"\r\n"));
        QCOMPARE(champs.etat(champCombo(ChampEntete::Usine)).items, (QStringList{"LYON", "METZ"}));
    }

    void titre_data()
    {
        // "caption" is the menu item caption with its ampersand; "titre" is the expected window
        // title.
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("titre");
        // clang-format off
        QTest::addRow("French item") << Langue::Fr << " &Gaz" << "Suppression des données dans la liste :  Gaz";
        QTest::addRow("brand item") << Langue::Fr << "&CLOOS" << "Suppression des données dans la liste : CLOOS";
        QTest::addRow("English") << Langue::En << " &Gas" << "Deleting data in a list :  Gas";
        // For another language the old title is returned with its ampersand removed.
        QTest::addRow("other language keeps the title") << Langue::Autre << " &Gas" << "Ancien titre";
        // clang-format on
    }
    void titre()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, caption);
        QFETCH(QString, titre);
        QCOMPARE(titreModifList(langue, caption, QStringLiteral("Ancien &titre")), titre);
    }

    // The menu names its files its own way; each must be a file that the loaders create.
    void commandesNommentLesFichiersDesListes()
    {
        QStringList connus;
        // Names are compared in upper case, since the menu spells file names its own way.
        for (const ListeDemarrage &l : planChargCombo() + planChargComboMag())
            connus.append(l.fichier.toUpper());
        // Brand table positions 0 to 12 are gathered for the robot, generator, synergy and feeder
        // kinds.
        for (int position = 0; position < 13; ++position) {
            for (auto sorte : {TableMarques::Sorte::Robot, TableMarques::Sorte::Generateur,
                               TableMarques::Sorte::Synergie, TableMarques::Sorte::Devidoir})
                connus.append(TableMarques::fichier(sorte, position).toUpper());
        }
        for (const CommandeListe &c : commandesModifListe()) {
            // Sub-menu entries carry no file and are not checked.
            if (!c.estSousMenu())
                QVERIFY2(connus.contains(c.fichier.toUpper()), qPrintable(c.objet));
        }
        // The material command covers both material codes, 22 and 55.
        const auto matiere = std::find_if(commandesModifListe().begin(), commandesModifListe().end(),
                                          [](const CommandeListe &c) { return c.objet == u"mnuMatiere"; });
        QCOMPARE(matiere->codes, (QStringList{"22", "55"}));
    }
};

// Runs the test object without creating a GUI application.
QTEST_GUILESS_MAIN(TestEditionListe)
#include "TestEditionListe.moc"
