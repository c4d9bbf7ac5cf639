#include "EnvironnementTest.h"

#include "sheetfile/ErreurFiche.h"
#include "sheetfile/FichierFiche.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/TitreFenetre.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

QImage photo(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < largeur; ++x)
            ligne[x] = qRgb(x & 0xff, y & 0xff, (x + y) & 0xff);
    }
    return image;
}

} // namespace

class TestProgramme : public QObject
{
    Q_OBJECT

private slots:
    // The program started on a sheet given on its command line reaches its event loop with the
    // sheet shown, then closes as a user closes it: on one processor as on all of them.
    void demarreSurUneFiche_data()
    {
        QTest::addColumn<QStringList>("processeurs");
        QTest::addColumn<QList<QSize>>("photos");
        const QList<QSize> grandes{{1280, 960}, {1024, 768}};
        QTest::addRow("large photos, one processor") << QStringList{"-c", "0"} << grandes;
        QTest::addRow("usual photos, one processor") << QStringList{"-c", "0"} << QList<QSize>{{727, 545}};
        QTest::addRow("large photos, every processor") << QStringList() << grandes;
    }
    void demarreSurUneFiche()
    {
        QFETCH(QStringList, processeurs);
        QFETCH(QList<QSize>, photos);
        EnvironnementTest env;
        FicheParametres fiche;
        fiche.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("42");
        for (qsizetype i = 0; i < photos.size(); ++i)
            fiche.images[std::size_t(i)] = photo(photos[i].width(), photos[i].height());
        const QString chemin = env.chemin(QStringLiteral("grande.trvx"));
        ErreurFiche erreur;
        QVERIFY2(EnregistrerFiche(chemin, fiche, &erreur), qPrintable(erreur.message(Langue::En)));

        QProcess programme;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        // The program folder is the test's (TREVOLUX_HOME), and so is the settings file.
        environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), env.chemin(QStringLiteral("config")));
        environnement.insert(QStringLiteral("TREVOLUX_DEMARRAGE_SEUL"), QStringLiteral("1"));
        programme.setProcessEnvironment(environnement);
        if (processeurs.isEmpty()) {
            programme.start(QStringLiteral(TREVOLUX_PROGRAMME), {chemin});
        } else {
            const QString taskset = QStandardPaths::findExecutable(QStringLiteral("taskset"));
            QVERIFY2(!taskset.isEmpty(), "taskset (util-linux) is missing");
            programme.start(taskset, processeurs + QStringList{QStringLiteral(TREVOLUX_PROGRAMME), chemin});
        }
        if (!programme.waitForFinished(60000)) {
            programme.kill();
            programme.waitForFinished();
            QFAIL("the program did not reach its event loop");
        }
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(programme.readAllStandardOutput()).trimmed(),
                 QStringLiteral("grande.trvx") + TitreFenetre::Suffixe);
    }
};

QTEST_GUILESS_MAIN(TestProgramme)
#include "TestProgramme.moc"
