/*
 * Checks the start-up loaders ChargCombo and ChargComboMag. Each takes a CacheListes and returns
 * one ListeChargee per field it managed to fill, and can append one reason per failing file to a
 * QStringList. The tests start from an empty or prepared Menu folder, run the header loader and
 * then the welding loader, look up each field's items with itemsDe, and compare the files left on
 * disk. planChargCombo and planChargComboMag pair files with fields, and menuInutilisable walks
 * them to predict the reasons in order.
 */
#include "DisquePlein.h"
#include "EnvironnementTest.h"

#include "picklists/CacheListes.h"
#include "picklists/ChargementListes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <optional>

// Start-up: every list-fed field gets its file's items; a missing file is created with the
// blank item and the designed entries; a list that fails does not keep the others from loading.
class TestChargementListes : public QObject
{
    Q_OBJECT

    static QStringList itemsDe(const QList<ListeChargee> &listes, Champ champ)
    {
        // Linear search by field, where the first matching ListeChargee wins.
        for (const ListeChargee &l : listes) {
            if (l.champ == champ)
                return l.items;
        }
        // A field missing from the result yields a marker item, so a load that did not happen
        // fails the comparison visibly instead of looking like an empty list, which a file can
        // legitimately give.
        return {QStringLiteral("<not loaded>")};
    }

private slots:
    // Each row gives a file name and the exact bytes the loaders must write when that file is
    // missing. The quoted blank item comes first, then the designed entries, each quoted and ended
    // by CR LF. The table mixes files from both loaders.
    void fichiersCrees_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QByteArray>("octets");
        QTest::addRow("GAZ") << "GAZ"
                             << QByteArray("\" \"\r\n\"C1 100% CO2\"\r\n\"I1 100% Argon\"\r\n\"I2 100% He\"\r\n"
                                           "\"I3 15% Argon 85% H\xe9lium\"\r\n\"I3 25% Argon 75% H\xe9lium\"\r\n"
                                           "\"I3 50% Argon 50% H\xe9lium\"\r\n\"I3 70% Argon 30% H\xe9lium\"\r\n"
                                           "\"M21 82% Argon 18% CO2\"\r\n\"M21 92% Argon 8% CO2\"\r\n");
        QTest::addRow("CLASSIFICATION") << "CLASSIFICATION"
                                        << QByteArray("\" \"\r\n\"AlMG 4,5 Mn\"\r\n\"AlSi 5\"\r\n\"CrNi 19 9\"\r\n"
                                                      "\"CuAl 5 Ni 2\"\r\n\"CuAl 8\"\r\n\"CuSi 3\"\r\n\"G3 Si 1\"\r\n");
        // The thickness entries are in text order, so "10.0" to "11.5" come before "2.0".
        QTest::addRow("EPAISSEUR") << "EPAISSEUR"
                                   << QByteArray("\" \"\r\n\"1.0\"\r\n\"1.5\"\r\n\"10.0\"\r\n\"10.5\"\r\n\"11.0\"\r\n"
                                                 "\"11.5\"\r\n\"2.0\"\r\n\"2.5\"\r\n\"3.0\"\r\n\"3.5\"\r\n");
        QTest::addRow("MATIERE") << "MATIERE" << QByteArray("\" \"\r\n");
        QTest::addRow("DATA6") << "DATA6" << QByteArray("\" \"\r\n");
        QTest::addRow("Nom") << "Nom" << QByteArray("\" \"\r\n");
        QTest::addRow("Produit") << "Produit" << QByteArray("\" \"\r\n");
    }
    // Both loaders run, since a row's file may belong to either; each row checks only its own
    // file.
    void fichiersCrees()
    {
        QFETCH(QString, fichier);
        QFETCH(QByteArray, octets);
        EnvironnementTest env;
        CacheListes cache;
        ChargCombo(cache);
        ChargComboMag(cache);
        QCOMPARE(lireOctets(env.fichierMenu(fichier)), octets);
    }

    // On an empty Menu every planned list is created and loaded. GAZ gives ten items with the
    // blank first, so at(5) is the 25% Argon mix. Both thickness fields share the EPAISSEUR list,
    // whose last text-sorted entry is 3.5. Fields with no designed entries get only the blank.
    void premierDemarrage()
    {
        EnvironnementTest env;
        CacheListes cache;
        const QList<ListeChargee> entete = ChargCombo(cache);
        const QList<ListeChargee> soudure = ChargComboMag(cache);
        QCOMPARE(itemsDe(entete, champCombo(ChampEntete::Auteur)), QStringList{" "});
        QCOMPARE(itemsDe(entete, champCombo(ChampEntete::Modificateur)), QStringList{" "});
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::Gaz)).size(), 10);
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::Gaz)).at(5), QStringLiteral("I3 25% Argon 75% Hélium"));
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::Epaisseur2)), itemsDe(soudure, champMAG(ChampMAG::Epaisseur1)));
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::Epaisseur1)).last(), QStringLiteral("3.5"));
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::Matiere1)), QStringList{" "});
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::Matiere2)), QStringList{" "});
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::valeurParamSpecif(6))), QStringList{" "});
        // Brand-dependent types wait for a brand.
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::TypeRobot)), QStringList{"<not loaded>"});
    }

    // Existing files are taken as they are: empty and duplicate items survive, and an empty
    // CLASSIFICATION stays empty rather than being refilled. The mixed-case Gaz file is the one
    // used, and no upper-case GAZ is created beside it.
    void fichiersExistantsLusTelsQuels()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("Gaz")), "\"\"\r\n\"ARGON\"\r\n\"ARGON\"\r\n");
        ecrireOctets(env.fichierMenu(QStringLiteral("CLASSIFICATION")), QByteArray());
        CacheListes cache;
        const QList<ListeChargee> soudure = ChargComboMag(cache);
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::Gaz)), (QStringList{"", "ARGON", "ARGON"}));
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::Classification)), QStringList());
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("CLASSIFICATION"))), QByteArray());
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("Gaz"))), QByteArray("\"\"\r\n\"ARGON\"\r\n\"ARGON\"\r\n"));
        QVERIFY(!QFile::exists(env.fichierMenu(QStringLiteral("GAZ"))));
    }

    // Directories named GAZ and Usine make those two lists unreadable, so their fields are left
    // out of the results. The other lists in both loaders still load, CLASSIFICATION with its
    // eight designed lines.
    void uneListeEnEchecNArretePasLesAutres()
    {
        EnvironnementTest env;
        QDir().mkpath(env.fichierMenu(QStringLiteral("GAZ")));
        QDir().mkpath(env.fichierMenu(QStringLiteral("Usine")));
        CacheListes cache;
        QStringList erreurs;
        const QList<ListeChargee> entete = ChargCombo(cache, &erreurs);
        const QList<ListeChargee> soudure = ChargComboMag(cache, &erreurs);
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::Gaz)), QStringList{"<not loaded>"});
        QCOMPARE(itemsDe(entete, champCombo(ChampEntete::Usine)), QStringList{"<not loaded>"});
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::Classification)).size(), 8);
        QCOMPARE(itemsDe(soudure, champMAG(ChampMAG::Norme)), QStringList{" "});
        QCOMPARE(itemsDe(entete, champCombo(ChampEntete::Produit)), QStringList{" "});
        // Two reasons, one per failing file, although both loaders append to the same list.
        QCOMPARE(erreurs.size(), 2);
    }

    // No list can be read nor made, with no folder Menu (which the program never makes) or a
    // read-only one: nothing loads, and the reasons name each file once, Nom too, which the plan
    // loads for two fields.
    void menuInutilisable_data()
    {
        QTest::addColumn<bool>("lectureSeule");
        QTest::addRow("no folder Menu") << false;
        QTest::addRow("a read-only folder Menu") << true;
    }
    void menuInutilisable()
    {
        QFETCH(bool, lectureSeule);
        EnvironnementTest env;
        const QString menu = env.dossierProgramme() + QStringLiteral("/Menu");
        // Only the read-only case builds a DisquePlein on Menu and applies figer to it; the other
        // case deletes Menu outright.
        std::optional<DisquePlein> disque;
        if (lectureSeule) {
            disque.emplace(menu);
            SAUTER_SANS_DISQUE_PLEIN(*disque);
            disque->figer();
        } else {
            QDir(menu).removeRecursively();
        }
        CacheListes cache;
        QStringList erreurs;
        // Both loaders return nothing, yet they go through their whole plan so that each file gets
        // its reason.
        QVERIFY(ChargCombo(cache, &erreurs).isEmpty());
        QVERIFY(ChargComboMag(cache, &erreurs).isEmpty());
        QStringList nommes;
        // The expected prefixes are built from both plans in order, each file path once, so Nom,
        // planned for two fields, is expected once; reasons must come in that first-seen order.
        for (const QList<ListeDemarrage> *plan : {&planChargCombo(), &planChargComboMag()}) {
            for (const ListeDemarrage &l : *plan) {
                const QString nom = env.fichierMenu(l.fichier) + QStringLiteral(" : ");
                if (!nommes.contains(nom))
                    nommes.append(nom);
            }
        }
        QCOMPARE(erreurs.size(), nommes.size());
        for (qsizetype i = 0; i < nommes.size(); ++i)
            QVERIFY2(erreurs.at(i).startsWith(nommes.at(i)), qPrintable(erreurs.join(QLatin1Char('\n'))));
        // Menu must not be created by the loaders when it is absent, and the frozen one must still
        // exist.
        QCOMPARE(QFileInfo::exists(menu), lectureSeule);
    }
};

QTEST_GUILESS_MAIN(TestChargementListes)
#include "TestChargementListes.moc"
