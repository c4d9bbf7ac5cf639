#include "EnvironnementTest.h"

#include "platform/LectureFichier.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

// Files from outside are read whole only when they are regular files within their cap, or only
// their beginning; anything else is refused before it is read, and never blocks.
class TestLectureFichier : public QObject
{
    Q_OBJECT

private slots:
    void lecture_data()
    {
        using C = Erreur::Cause;
        QTest::addColumn<QString>("sorte");
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("raison");
        QTest::addRow("file") << "fichier" << qint64(1000) << int(C::Aucune) << QString();
        QTest::addRow("empty file") << "fichier" << qint64(0) << int(C::Aucune) << QString();
        QTest::addRow("file of the cap") << "fichier" << qint64(4096) << int(C::Aucune) << QString();
        QTest::addRow("one byte above the cap")
            << "fichier" << qint64(4097) << int(C::FichierEndommage) << QStringLiteral("fichier trop grand");
        QTest::addRow("missing") << "absent" << qint64(0) << int(C::FichierAbsent) << QString();
        QTest::addRow("folder") << "dossier" << qint64(0) << int(C::FichierIllisible)
                                << QStringLiteral("ce n'est pas un fichier");
        QTest::addRow("named pipe") << "tube" << qint64(0) << int(C::FichierIllisible)
                                    << QStringLiteral("ce n'est pas un fichier");
        QTest::addRow("device") << "/dev/zero" << qint64(0) << int(C::FichierIllisible)
                                << QStringLiteral("ce n'est pas un fichier");
    }
    void lecture()
    {
        QFETCH(QString, sorte);
        QFETCH(qint64, taille);
        QFETCH(int, cause);
        QFETCH(QString, raison);
        EnvironnementTest env;
        QString chemin = env.chemin(QStringLiteral("lu"));
        QByteArray octets(taille, '\0');
        for (qint64 i = 0; i < taille; ++i)
            octets[i] = char(i * 7);
        if (sorte == QLatin1String("fichier"))
            ecrireOctets(chemin, octets);
        else if (sorte == QLatin1String("dossier"))
            QVERIFY(QDir().mkpath(chemin));
        else if (sorte == QLatin1String("tube"))
            QVERIFY(mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0);
        else if (sorte.startsWith(QLatin1Char('/')))
            chemin = sorte;
        const Resultat<QByteArray> lu = lireFichier(chemin, 4096);
        QCOMPARE(int(lu.erreur.cause()), cause);
        if (lu.ok())
            QCOMPARE(*lu.valeur, octets);
        else if (!raison.isEmpty())
            QCOMPARE(lu.erreur.raison(), raison);

        // A look at the beginning refuses the same files, whatever their size.
        const Resultat<DebutFichier> debut = lireDebutFichier(chemin, 100);
        QCOMPARE(debut.ok(), sorte == QLatin1String("fichier"));
        if (debut.ok()) {
            QCOMPARE(debut.valeur->octets, octets.left(100));
            QCOMPARE(debut.valeur->taille, taille);
        } else {
            QCOMPARE(int(debut.erreur.cause()), cause);
        }
    }

    void relecture()
    {
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("ecrit"));
        ecrireOctets(chemin, "contenu");
        QVERIFY(!relireFichier(chemin, "contenu"));
        QCOMPARE(relireFichier(chemin, "autre contenu").cause(), Erreur::Cause::EcritureImpossible);
        QCOMPARE(relireFichier(chemin, "conten").cause(), Erreur::Cause::EcritureImpossible);
        QCOMPARE(relireFichier(env.chemin(QStringLiteral("absent")), "x").cause(), Erreur::Cause::FichierAbsent);
    }
};

QTEST_GUILESS_MAIN(TestLectureFichier)
#include "TestLectureFichier.moc"
