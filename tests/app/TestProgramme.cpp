#include "EnvironnementTest.h"
#include "ProgrammeExterne.h"

#include "sheetfile/ErreurFiche.h"
#include "sheetfile/FichierFiche.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/TitreFenetre.h"

#include <QImage>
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

        // The program folder is the test's (TREVOLUX_HOME), and so is the settings file.
        const QStringList environnement{QStringLiteral("XDG_CONFIG_HOME=") + env.chemin(QStringLiteral("config")),
                                        QStringLiteral("TREVOLUX_DEMARRAGE_SEUL=1")};
        QString lanceur = QStringLiteral(TREVOLUX_PROGRAMME);
        QStringList arguments{chemin};
        if (!processeurs.isEmpty()) {
            lanceur = QStandardPaths::findExecutable(QStringLiteral("taskset"));
            QVERIFY2(!lanceur.isEmpty(), "taskset (util-linux) is missing");
            arguments = processeurs + QStringList{QStringLiteral(TREVOLUX_PROGRAMME), chemin};
        }
        ProgrammeExterne programme(lanceur, arguments, environnement);
        QVERIFY2(programme.attendre(60000), "the program did not reach its event loop");
        QVERIFY2(programme.code() == 0, programme.erreurs().constData());
        QCOMPARE(QString::fromLocal8Bit(programme.sortie()).trimmed(),
                 QStringLiteral("grande.trvx") + TitreFenetre::Suffixe);
    }
};

QTEST_GUILESS_MAIN(TestProgramme)
#include "TestProgramme.moc"
