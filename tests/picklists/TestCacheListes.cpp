/*
 * Exercises CacheListes against a throwaway program folder from EnvironnementTest, whose Menu
 * folder each test fills with raw bytes before building a fresh cache. Each test reads with lire,
 * appends with ajouter or replaces with ecrire, then checks the bytes left on disk and the state
 * the cache reports (Lue, Absente or Illisible). Failures are forced in several ways:
 * EchecEcriture scopes, a read-only mode, a sparse oversize file, a FIFO or a removed Menu folder.
 * The checks then confirm that a failed write leaves the earlier file bytes as they were.
 */
#include "EnvironnementTest.h"

#include "picklists/CacheListes.h"
#include "picklists/FichierListe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

// The list files on disk: found whatever their letter case, kept in memory until they change,
// and never half-written.
class TestCacheListes : public QObject
{
    Q_OBJECT

private slots:
    // The file on disk is upper-case GAZ while the cache is asked for Gaz. Reading, lireSiFichier
    // and ajouter must all resolve to that one file, so the append lands in GAZ and no second file
    // named Gaz appears.
    void nomSansCasse()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("GAZ")), "\"ARGON\"\r\n");
        CacheListes cache;
        const CacheListes::Lecture lecture = cache.lire(QStringLiteral("Gaz"));
        QCOMPARE(lecture.etat, CacheListes::Etat::Lue);
        QCOMPARE(lecture.items, QStringList{"ARGON"});
        const auto siFichier = cache.lireSiFichier(QStringLiteral("Gaz"));
        QVERIFY(siFichier);
        QCOMPARE(siFichier->items, QStringList{"ARGON"});
        QVERIFY(cache.ajouter(QStringLiteral("Gaz"), "\"CO2\"\r\n"));
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("GAZ"))), QByteArray("\"ARGON\"\r\n\"CO2\"\r\n"));
        QVERIFY(!QFile::exists(env.fichierMenu(QStringLiteral("Gaz"))));
    }

    // When no file matches in any case, lire reports Absente. ajouter then creates the file under
    // the exact name it was given, mixed case kept, and it is the only entry in Menu.
    void creeAvecLeNomDonne()
    {
        EnvironnementTest env;
        CacheListes cache;
        QCOMPARE(cache.lire(QStringLiteral("RobotNACHI")).etat, CacheListes::Etat::Absente);
        QVERIFY(cache.ajouter(QStringLiteral("RobotNACHI"), "\"MZ07\"\r\n"));
        QCOMPARE(QDir(env.dossierProgramme() + QStringLiteral("/Menu")).entryList(QDir::Files),
                 QStringList{"RobotNACHI"});
    }

    // The cache must notice each change on disk between reads. A rewrite from one item to two is
    // seen on the next lire, and a deleted file turns back into Absente instead of still giving
    // LYON.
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

    // A directory under the list's name exists but cannot be read as a list, so lire gives
    // Illisible with no items.
    void illisible()
    {
        EnvironnementTest env;
        QDir().mkpath(env.fichierMenu(QStringLiteral("GAZ")));
        CacheListes cache;
        const CacheListes::Lecture lecture = cache.lire(QStringLiteral("GAZ"));
        QCOMPARE(lecture.etat, CacheListes::Etat::Illisible);
        QVERIFY(lecture.items.isEmpty());
    }

    // Both an append and a full rewrite fail inside the scope and report into the same erreur
    // string. Afterwards the file still holds its two entries byte for byte, and the cache still
    // reads A and B.
    void echecDEcritureLaisseLeFichierEntier()
    {
        EnvironnementTest env;
        const QByteArray avant = "\"A\"\r\n\"B\"\r\n";
        ecrireOctets(env.fichierMenu(QStringLiteral("Machine")), avant);
        CacheListes cache;
        QString erreur;
        {
            // Writes fail only while echec is alive, so the inner block bounds the failing calls.
            EchecEcriture echec(3);
            QVERIFY(!cache.ajouter(QStringLiteral("Machine"), "\"C\"\r\n", &erreur));
            QVERIFY(!cache.ecrire(QStringLiteral("Machine"), "\"\"\r\n", &erreur));
        }
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("Machine"))), avant);
        QCOMPARE(cache.lire(QStringLiteral("Machine")).items, (QStringList{"A", "B"}));
    }

    // A read-only list file is appended to and rewritten like any other: its read-only mode goes
    // first. Root writes whatever the mode says, so the mode the program clears is checked on a
    // write that then fails: the old file stays whole, no longer read-only.
    void listeEnLectureSeule()
    {
        EnvironnementTest env;
        const QString gaz = env.fichierMenu(QStringLiteral("GAZ"));
        ecrireOctets(gaz, "\"ARGON\"\r\n");
        const auto lecture = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(gaz, lecture));
        CacheListes cache;
        QString erreur;
        {
            EchecEcriture disquePlein(0);
            QVERIFY(!cache.ajouter(QStringLiteral("GAZ"), "\"CO2\"\r\n", &erreur));
        }
        QCOMPARE(lireOctets(gaz), QByteArray("\"ARGON\"\r\n"));
        QVERIFY(QFile::permissions(gaz) & QFileDevice::WriteOwner);

        // The read-only mode is put back before each step, so ajouter and ecrire are each shown to
        // clear it on their own.
        QVERIFY(QFile::setPermissions(gaz, lecture));
        QVERIFY2(cache.ajouter(QStringLiteral("GAZ"), "\"CO2\"\r\n", &erreur), qPrintable(erreur));
        QCOMPARE(lireOctets(gaz), QByteArray("\"ARGON\"\r\n\"CO2\"\r\n"));
        QVERIFY(QFile::permissions(gaz) & QFileDevice::WriteOwner);

        QVERIFY(QFile::setPermissions(gaz, lecture));
        QVERIFY2(cache.ecrire(QStringLiteral("GAZ"), "\"\"\r\n", &erreur), qPrintable(erreur));
        QCOMPARE(lireOctets(gaz), QByteArray("\"\"\r\n"));
        QVERIFY(QFile::permissions(gaz) & QFileDevice::WriteOwner);
    }

    // A list file is read whole only when it is a regular file within the cap.
    void listeTropGrandeOuSpeciale()
    {
        EnvironnementTest env;
        const QString gaz = env.fichierMenu(QStringLiteral("GAZ"));
        ecrireOctets(gaz, "\"ARGON\"\r\n");
        QVERIFY(QFile(gaz).resize(FichierListe::TailleMax + 1)); // sparse: no disk is used
        CacheListes cache;
        // One byte over FichierListe::TailleMax is enough for Illisible, and ajouter refuses
        // rather than growing the file; the size check afterwards shows nothing was appended.
        QCOMPARE(cache.lire(QStringLiteral("GAZ")).etat, CacheListes::Etat::Illisible);
        QString erreur;
        QVERIFY(!cache.ajouter(QStringLiteral("GAZ"), "\"CO2\"\r\n", &erreur));
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(QFileInfo(gaz).size(), FichierListe::TailleMax + 1);

        const QString usine = env.fichierMenu(QStringLiteral("Usine"));
        // A FIFO is not a regular file, so it must be refused for reading and appending alike.
        QVERIFY(mkfifo(QFile::encodeName(usine).constData(), 0600) == 0);
        QCOMPARE(cache.lire(QStringLiteral("Usine")).etat, CacheListes::Etat::Illisible);
        QVERIFY(!cache.ajouter(QStringLiteral("Usine"), "\"LYON\"\r\n", &erreur));
    }

    // With Menu removed, ecrire fails with a message and must not create the folder on its own.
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
