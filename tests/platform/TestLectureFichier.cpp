#include "EnvironnementTest.h"
#include "SurGrandePage.h"

#include "platform/LectureFichier.h"
#include "platform/VerrouFichier.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Bytes that differ from their neighbours, so that a piece read at the wrong place shows.
QByteArray octetsNumerotes(qint64 taille)
{
    QByteArray octets(taille, '\0');
    for (qint64 i = 0; i < taille; ++i)
        octets[i] = char(i * 7);
    return octets;
}

} // namespace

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
        const QByteArray octets = octetsNumerotes(taille);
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

        // A file the caller holds reads the same through what holds it, from its start at every
        // reading, and is refused alike.
        {
            const VerrouFichier verrou(chemin);
            for (int lecture = 0; lecture < 2; ++lecture) {
                const Resultat<QByteArray> tenu = lireFichier(verrou, chemin, 4096);
                QCOMPARE(int(tenu.erreur.cause()), cause);
                if (tenu.ok())
                    QCOMPARE(*tenu.valeur, octets);
            }
        }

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

    // A database's container of a few hundred kilobytes is read into large pages: in small ones,
    // each fresh page faulted in on a virtual machine cost more than the reading.
    void lectureEnGrandesPages()
    {
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("lu"));
        const QByteArray octets = octetsNumerotes(SeuilLectureGrandesPages);
        ecrireOctets(chemin, octets);
        const Resultat<QByteArray> lu = lireFichier(chemin, octets.size());
        QVERIFY(lu.ok());
        QCOMPARE(*lu.valeur, octets);
        QVERIFY(surGrandePage(lu.valeur->constData()));
    }

    // A held file that grew since it was opened is read whole.
    void lectureTenueApresAjout()
    {
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("lu"));
        ecrireOctets(chemin, "debut");
        const VerrouFichier verrou(chemin);
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::Append));
        QCOMPARE(fichier.write(" et suite"), 9);
        fichier.close();
        QCOMPARE(lireFichier(verrou, chemin, 4096).valeur, QByteArray("debut et suite"));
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

    // A file read back against bytes in pieces: it is read in slices whose ends fall anywhere in
    // the pieces, and a difference is found wherever it lies.
    void relectureEnMorceaux_data()
    {
        QTest::addColumn<QList<qsizetype>>("coupures"); // where the expected bytes are cut into pieces
        QTest::addColumn<qsizetype>("change");          // the byte of the file changed; -1 none
        QTest::addColumn<qsizetype>("ecart");           // bytes the file has more (or fewer) than expected
        QTest::addColumn<bool>("relu");
        const QList<qsizetype> morceaux{4, 4, 4, 70000, 70000, 70004, 150000, 150000, 200001};
        QTest::addRow("one piece") << QList<qsizetype>{} << qsizetype(-1) << qsizetype(0) << true;
        QTest::addRow("many pieces, empty ones too") << morceaux << qsizetype(-1) << qsizetype(0) << true;
        QTest::addRow("first byte") << morceaux << qsizetype(0) << qsizetype(0) << false;
        QTest::addRow("first byte of a piece") << morceaux << qsizetype(70000) << qsizetype(0) << false;
        QTest::addRow("last byte of a slice") << morceaux << qsizetype(65535) << qsizetype(0) << false;
        QTest::addRow("last byte") << morceaux << qsizetype(200000) << qsizetype(0) << false;
        QTest::addRow("one byte short") << morceaux << qsizetype(-1) << qsizetype(-1) << false;
        QTest::addRow("one byte more") << morceaux << qsizetype(-1) << qsizetype(1) << false;
    }
    void relectureEnMorceaux()
    {
        QFETCH(QList<qsizetype>, coupures);
        QFETCH(qsizetype, change);
        QFETCH(qsizetype, ecart);
        QFETCH(bool, relu);
        QByteArray attendu(200001, Qt::Uninitialized);
        for (qsizetype i = 0; i < attendu.size(); ++i)
            attendu[i] = char(i * 7 % 251);
        QList<QByteArrayView> morceaux;
        qsizetype debut = 0;
        for (const qsizetype fin : coupures + QList<qsizetype>{attendu.size()}) {
            morceaux.append(QByteArrayView(attendu).sliced(debut, fin - debut));
            debut = fin;
        }
        QByteArray fichier = attendu;
        if (change >= 0)
            fichier[change] = char(fichier[change] ^ 1);
        if (ecart < 0)
            fichier.chop(-ecart);
        fichier.append(QByteArray(ecart > 0 ? ecart : 0, 'x'));
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("ecrit"));
        ecrireOctets(chemin, fichier);
        const Erreur e = relireFichier(chemin, morceaux);
        QCOMPARE(int(e.cause()), int(relu ? Erreur::Cause::Aucune : Erreur::Cause::EcritureImpossible));
    }
};

QTEST_GUILESS_MAIN(TestLectureFichier)
#include "TestLectureFichier.moc"
