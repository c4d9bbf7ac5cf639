#include "EnvironnementTest.h"
#include "platform/VerrouFichier.h"
#include "sheet/UtilitairesFichier.h"

#include <QProcess>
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
        ecrireOctets(fichier, "x");
        QVERIFY(!FichierOuvert(fichier));
        QVERIFY(!FichierOuvert(fichier)); // the test itself leaves nothing held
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
            VerrouFichier second(fichier);
            QVERIFY(!second.tenu());
            QVERIFY(second.refuse());
        }
        QVERIFY(!FichierOuvert(fichier));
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
        QProcess autre;
        autre.start(flock, {fichier, QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo tenu; read ligne")});
        QVERIFY(autre.waitForReadyRead(10000));
        QVERIFY(FichierOuvert(fichier));
        autre.closeWriteChannel();
        QVERIFY(autre.waitForFinished(10000));
        QVERIFY(!FichierOuvert(fichier));
    }
};

QTEST_GUILESS_MAIN(TestVerrouFichier)
#include "TestVerrouFichier.moc"
