/*
 * Checks that VerrouFichier holds a file against other holders, and that FichierOuvert reports
 * whether some lock holds it, both inside the program and across processes. Each test makes its
 * files under an EnvironnementTest and takes its locks in scoped objects, so that destroying the
 * lock is what must free the file. Paths that are not regular files must give neither a hold nor a
 * refusal, only an error that names the path.
 */
#include "EnvironnementTest.h"
#include "ProgrammeExterne.h"
#include "TubeNomme.h"
#include "platform/VerrouFichier.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

class TestVerrouFichier : public QObject
{
    Q_OBJECT

private slots:
    void fichierLibreOuAbsent()
    {
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("Archive PA.trvd"));
        QVERIFY(!FichierOuvert(fichier));
        // With no file yet, taking the lock fails with the cause FichierAbsent.
        QCOMPARE(VerrouFichier(fichier).erreur().cause(), Erreur::Cause::FichierAbsent);
        ecrireOctets(fichier, "x");
        QVERIFY(!FichierOuvert(fichier));
        QVERIFY(!FichierOuvert(fichier)); // the test itself leaves nothing held
        QVERIFY(!VerrouFichier(fichier).erreur());
    }

    void fichierTenuDansLeProgramme()
    {
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("base.trvd"));
        ecrireOctets(fichier, "x");
        {
            VerrouFichier verrou(fichier);
            QVERIFY(verrou.tenu());
            QVERIFY(FichierOuvert(fichier));
            // A second lock from the same process is refused, so the hold also works inside one
            // program and not only between processes.
            VerrouFichier second(fichier);
            QVERIFY(!second.tenu());
            QVERIFY(second.refuse());
        }
        // Leaving the block destroys both locks, which must release the file.
        QVERIFY(!FichierOuvert(fichier));
    }

    // Only a regular file is held. What is not one is refused with its reason, and a named pipe
    // is never waited on (it would hold the program until something writes into it).
    void pasUnFichier_data()
    {
        QTest::addColumn<QString>("sorte");
        QTest::addRow("named pipe") << "tube";
        QTest::addRow("folder") << "dossier";
        QTest::addRow("device") << "/dev/zero";
    }
    void pasUnFichier()
    {
        QFETCH(QString, sorte);
        EnvironnementTest env;
        QString chemin = env.chemin(QStringLiteral("ArchivePA.trvd"));
        // The pipe lives only for its row, so bloque() can be asked once the lock attempt is over.
        std::optional<TubeNomme> tube;
        if (sorte == QLatin1String("tube"))
            QVERIFY(tube.emplace(chemin).cree());
        else if (sorte == QLatin1String("dossier"))
            QVERIFY(QDir().mkpath(chemin));
        else
            chemin = sorte;
        const VerrouFichier verrou(chemin);
        QVERIFY(!verrou.tenu());
        QVERIFY(!verrou.refuse());
        QCOMPARE(verrou.erreur().raison(), QStringLiteral("ce n'est pas un fichier"));
        QVERIFY(verrou.erreur().message(Langue::Fr).contains(QDir::toNativeSeparators(chemin)));
        QVERIFY(!FichierOuvert(chemin));
        QVERIFY(!tube || !tube->bloque());
    }

    // Another copy of the program holds the file: the lock is seen across processes.
    void fichierTenuParUnAutreProcessus()
    {
        const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
        if (flock.isEmpty())
            QSKIP("flock(1) is not installed");
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("base.trvd"));
        ecrireOctets(fichier, "x");
        ProgrammeExterne autre(
            flock, {fichier, QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo tenu; read ligne")});
        // flock(1) runs the shell only once it holds the lock, so reading "tenu" within 10 s
        // orders the check after the other process took the file.
        QCOMPARE(autre.ligne(10000).value_or("nothing"), QByteArray("tenu"));
        QVERIFY(FichierOuvert(fichier));
        // Closing its input ends the shell's read, so the process exits and its lock goes with it.
        autre.fermerEntree();
        QVERIFY(autre.attendre(10000));
        QVERIFY(!FichierOuvert(fichier));
    }
};

QTEST_GUILESS_MAIN(TestVerrouFichier)
#include "TestVerrouFichier.moc"
