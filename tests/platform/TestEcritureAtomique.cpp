#include "EnvironnementTest.h"
#include "platform/EcritureAtomique.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

class TestEcritureAtomique : public QObject
{
    Q_OBJECT

private slots:
    void remplaceLeFichier()
    {
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("fiche.trvx"));
        ecrireOctets(fichier, "ancien contenu");
        QString erreur;
        QVERIFY(ecrireFichierAtomique(fichier, QByteArray("nouveau"), &erreur));
        QCOMPARE(lireOctets(fichier), QByteArray("nouveau"));
        QVERIFY(erreur.isEmpty());
    }

    void echecGardeLAncienFichier_data()
    {
        QTest::addColumn<qint64>("limite");
        QTest::addRow("nothing written") << qint64(0);
        QTest::addRow("half written") << qint64(5000);
    }
    void echecGardeLAncienFichier()
    {
        QFETCH(qint64, limite);
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("fiche.trvx"));
        ecrireOctets(fichier, "ancien contenu");
        QString erreur;
        {
            EchecEcriture echec(limite);
            QVERIFY(!ecrireFichierAtomique(fichier, QByteArray(10000, 'n'), &erreur));
        }
        QCOMPARE(lireOctets(fichier), QByteArray("ancien contenu"));
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(QDir(env.chemin({})).entryList(QDir::Files), QStringList{QStringLiteral("fiche.trvx")});
    }

    void ecrivainQuiAbandonne()
    {
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("liste"));
        ecrireOctets(fichier, "garde");
        QVERIFY(!ecrireFichierAtomique(fichier, [](QIODevice &d) {
            d.write("partiel");
            return false;
        }));
        QCOMPARE(lireOctets(fichier), QByteArray("garde"));
    }

    // Working files: written in place, and a failure leaves no part of one behind.
    void ecritureSimple()
    {
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("Pic0.Tmp"));
        ecrireOctets(fichier, "ancien contenu plus long");
        QVERIFY(ecrireFichierSimple(fichier, "nouveau"));
        QCOMPARE(lireOctets(fichier), QByteArray("nouveau"));
        QString erreur;
        {
            EchecEcriture echec(3);
            QVERIFY(!ecrireFichierSimple(fichier, "trop long", &erreur));
        }
        QVERIFY(!erreur.isEmpty());
        QVERIFY(!QFileInfo::exists(fichier));
        QVERIFY(!ecrireFichierSimple(env.chemin(QStringLiteral("absent/Pic0.Tmp")), "x", &erreur));
    }

    void dossierAbsent()
    {
        EnvironnementTest env;
        QString erreur;
        QVERIFY(!ecrireFichierAtomique(env.chemin(QStringLiteral("absent/fiche.trvx")), QByteArray("x"), &erreur));
        QVERIFY(!erreur.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEcritureAtomique)
#include "TestEcritureAtomique.moc"
