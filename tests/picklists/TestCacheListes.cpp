#include "EnvironnementTest.h"

#include "picklists/CacheListes.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The list files on disk: found whatever their letter case, kept in memory until they change,
// and never half-written.
class TestCacheListes : public QObject
{
    Q_OBJECT

private slots:
    void nomSansCasse()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("GAZ")), "\"ARGON\"\r\n");
        CacheListes cache;
        const CacheListes::Lecture lecture = cache.lire(QStringLiteral("Gaz"));
        QCOMPARE(lecture.etat, CacheListes::Etat::Lue);
        QCOMPARE(lecture.items, QStringList{"ARGON"});
        QVERIFY(cache.ajouter(QStringLiteral("Gaz"), "\"CO2\"\r\n"));
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("GAZ"))), QByteArray("\"ARGON\"\r\n\"CO2\"\r\n"));
        QVERIFY(!QFile::exists(env.fichierMenu(QStringLiteral("Gaz"))));
    }

    void creeAvecLeNomDonne()
    {
        EnvironnementTest env;
        CacheListes cache;
        QCOMPARE(cache.lire(QStringLiteral("RobotNACHI")).etat, CacheListes::Etat::Absente);
        QVERIFY(cache.ajouter(QStringLiteral("RobotNACHI"), "\"MZ07\"\r\n"));
        QCOMPARE(QDir(env.dossierProgramme() + QStringLiteral("/Menu")).entryList(QDir::Files), QStringList{"RobotNACHI"});
    }

    void relitUnFichierChange()
    {
        EnvironnementTest env;
        CacheListes cache;
        ecrireOctets(env.fichierMenu(QStringLiteral("Usine")), "\"LYON\"\r\n");
        QCOMPARE(cache.lire(QStringLiteral("Usine")).items, QStringList{"LYON"});
        ecrireOctets(env.fichierMenu(QStringLiteral("Usine")), "\"LYON\"\r\n\"METZ\"\r\n");
        QCOMPARE(cache.lire(QStringLiteral("Usine")).items, (QStringList{"LYON", "METZ"}));
        QFile::remove(env.fichierMenu(QStringLiteral("Usine")));
        QCOMPARE(cache.lire(QStringLiteral("Usine")).etat, CacheListes::Etat::Absente);
    }

    void illisible()
    {
        EnvironnementTest env;
        QDir().mkpath(env.fichierMenu(QStringLiteral("GAZ")));
        CacheListes cache;
        const CacheListes::Lecture lecture = cache.lire(QStringLiteral("GAZ"));
        QCOMPARE(lecture.etat, CacheListes::Etat::Illisible);
        QVERIFY(lecture.items.isEmpty());
    }

    void echecDEcritureLaisseLeFichierEntier()
    {
        EnvironnementTest env;
        const QByteArray avant = "\"A\"\r\n\"B\"\r\n";
        ecrireOctets(env.fichierMenu(QStringLiteral("Machine")), avant);
        CacheListes cache;
        QString erreur;
        {
            EchecEcriture echec(3);
            QVERIFY(!cache.ajouter(QStringLiteral("Machine"), "\"C\"\r\n", &erreur));
            QVERIFY(!cache.ecrire(QStringLiteral("Machine"), "\"\"\r\n", &erreur));
        }
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("Machine"))), avant);
        QCOMPARE(cache.lire(QStringLiteral("Machine")).items, (QStringList{"A", "B"}));
    }

    void sansDossierMenu()
    {
        EnvironnementTest env;
        QDir(env.dossierProgramme() + QStringLiteral("/Menu")).removeRecursively();
        CacheListes cache;
        QString erreur;
        QVERIFY(!cache.ecrire(QStringLiteral("GAZ"), "\" \"\r\n", &erreur));
        QVERIFY(!erreur.isEmpty());
        QVERIFY(!QFile::exists(env.dossierProgramme() + QStringLiteral("/Menu")));
    }
};

QTEST_GUILESS_MAIN(TestCacheListes)
#include "TestCacheListes.moc"
