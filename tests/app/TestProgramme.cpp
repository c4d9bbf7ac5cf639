#include "EnvironnementTest.h"
#include "ProgrammeExterne.h"
#include "UtilisateurAPart.h"

#include "platform/DossierExecution.h"
#include "sheetfile/ErreurFiche.h"
#include "sheetfile/FichierFiche.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/TitreFenetre.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

#include <unistd.h>

namespace {

// The folders of TEMP, by name.
QStringList dossiersDe(const QString &temp)
{
    return QDir(temp).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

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
    // sheet shown, then closes as a user closes it: on one processor as on all of them, and on X as
    // a user starts it by hand on a machine without a desktop, where no session bus is named: there
    // the address sanitizer's build, with the suppressions of its script, fails on any leak, and the
    // thread sanitizer's, which reports Qt's own hand-overs with the bus's thread, skips it.
    void demarreSurUneFiche_data()
    {
        QTest::addColumn<QStringList>("lanceur"); // what starts the program
        QTest::addColumn<QList<QSize>>("photos");
        const QList<QSize> grandes{{1280, 960}, {1024, 768}};
        const QStringList unProcesseur{"taskset", "-c", "0"};
        QTest::addRow("large photos, one processor") << unProcesseur << grandes;
        QTest::addRow("usual photos, one processor") << unProcesseur << QList<QSize>{{727, 545}};
        QTest::addRow("large photos, every processor") << QStringList() << grandes;
        QTest::addRow("large photos, on X without a session bus")
            << QStringList{TREVOLUX_ECRAN_X, "env", "-u", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM=xcb"} << grandes;
    }
    void demarreSurUneFiche()
    {
        QFETCH(QStringList, lanceur);
        QFETCH(QList<QSize>, photos);
#if defined(__SANITIZE_THREAD__)
        if (lanceur.value(0) == QLatin1String(TREVOLUX_ECRAN_X))
            QSKIP(
                "the thread sanitizer reports Qt's own hand-overs with its session bus's thread, unseen in Qt's locks");
#endif
        EnvironnementTest env;
        FicheParametres fiche;
        fiche.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("42");
        for (qsizetype i = 0; i < photos.size(); ++i)
            fiche.images[std::size_t(i)] = PlaceImage{photo(photos[i].width(), photos[i].height())};
        const QString chemin = env.chemin(QStringLiteral("grande.trvx"));
        ErreurFiche erreur;
        QVERIFY2(EnregistrerFiche(chemin, fiche, &erreur), qPrintable(erreur.message(Langue::En)));

        // The program folder is the test's (TREVOLUX_HOME), and so is the settings file.
        const QStringList environnement{QStringLiteral("XDG_CONFIG_HOME=") + env.chemin(QStringLiteral("config")),
                                        QStringLiteral("TREVOLUX_DEMARRAGE_SEUL=1")};
        lanceur << QStringLiteral(TREVOLUX_PROGRAMME) << chemin;
        QVERIFY2(!QStandardPaths::findExecutable(lanceur.first()).isEmpty(),
                 qPrintable(lanceur.first() + " is missing"));
        ProgrammeExterne programme(lanceur.first(), lanceur.mid(1), environnement);
        QVERIFY2(programme.attendre(60000), "the program did not reach its event loop");
        QVERIFY2(programme.code() == 0, programme.erreurs().constData());
        QCOMPARE(QString::fromLocal8Bit(programme.sortie()).trimmed(),
                 QStringLiteral("grande.trvx") + TitreFenetre::Suffixe);
    }

    // Started by a user whose processes are capped (the user's `ulimit -u`, or a container's pids
    // limit, which count threads alike). Offscreen, the program starts with its main thread alone:
    // with room for two threads more, Qt's pool gets one, the other is left to the thread Qt makes
    // for the session bus on a desktop, and the program reaches its event loop with the sheet shown,
    // closes and ends; with less, Qt could never make or paint the window, and the program says so
    // and stops. Either way it asks the system for no thread the cap refuses, and leaves no working
    // folder.
    void sousUnPlafondDeProcessus_data()
    {
        QTest::addColumn<int>("processus");
        QTest::addColumn<bool>("demarre");
        QTest::addRow("room for two threads") << 3 << true;
        QTest::addRow("room for one thread") << 2 << false;
        QTest::addRow("no room") << 1 << false;
    }
    void sousUnPlafondDeProcessus()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's own threads (the thread sanitizer's from the start, the leak checker's at the end) "
              "count against the cap");
#endif
        QFETCH(int, processus);
        QFETCH(bool, demarre);
        EnvironnementTest env;
        FicheParametres fiche;
        fiche.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("42");
        fiche.images[0] = PlaceImage{photo(1280, 960)};
        fiche.images[1] = PlaceImage{photo(1024, 768)};
        const QString chemin = env.chemin(QStringLiteral("grande.trvx"));
        QVERIFY(EnregistrerFiche(chemin, fiche));
        // This test's own working folder goes: TEMP then holds the run's alone.
        DossierExecution::supprimer();
        const QString temp = env.dossierProgramme() + QStringLiteral("/TEMP");
        const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
        QVERIFY2(!prlimit.isEmpty(), "prlimit (util-linux) is missing");
        QStringList arguments{QStringLiteral("--nproc=%1:%1").arg(processus)};
        if (::geteuid() == 0) {
            const uid_t utilisateur = utilisateurAPart();
            QVERIFY(donnerA(env.chemin(QString()), utilisateur));
            const QStringList lanceur = commeUtilisateur(utilisateur);
            QVERIFY2(!lanceur.first().isEmpty(), "setpriv (util-linux) is missing");
            arguments << lanceur;
        } else if (processus > 1) {
            // The user's other processes count against the cap too.
            QSKIP("room for a thread is left to a user of the test's own, which needs the superuser");
        }
        arguments << QStringLiteral(TREVOLUX_PROGRAMME) << chemin;
        ProgrammeExterne programme(prlimit, arguments,
                                   {QStringLiteral("XDG_CONFIG_HOME=") + env.chemin(QStringLiteral("config")),
                                    QStringLiteral("TREVOLUX_DEMARRAGE_SEUL=1")});
        QVERIFY2(programme.attendre(60000), ("the program did not end: " + programme.erreurs()).constData());
        const QByteArray &erreurs = programme.erreurs();
        if (demarre) {
            QVERIFY2(programme.code() == 0, erreurs.constData());
            QCOMPARE(QString::fromLocal8Bit(programme.sortie()).trimmed(),
                     QStringLiteral("grande.trvx") + TitreFenetre::Suffixe);
        } else {
            QCOMPARE(programme.code(), 1);
            QVERIFY2(erreurs.contains("Le système refuse au programme un fil d'exécution de plus"),
                     erreurs.constData());
            QCOMPARE(programme.sortie(), QByteArray());
        }
        QVERIFY2(!erreurs.contains("Thread creation error"), erreurs.constData());
        QCOMPARE(dossiersDe(temp), QStringList());
    }

    // A run killed while it shows a sheet leaves its working folder in TEMP: the next start
    // removes it, leaves the folder of a run still working, and removes its own as it ends.
    void dossierDUneExecutionTuee()
    {
        EnvironnementTest env;
        FicheParametres fiche;
        fiche.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("42");
        const QString chemin = env.chemin(QStringLiteral("a.trvx"));
        QVERIFY(EnregistrerFiche(chemin, fiche));
        // This test's own working folder goes: TEMP then holds the runs' alone.
        DossierExecution::supprimer();
        const QString temp = env.dossierProgramme() + QStringLiteral("/TEMP");
        const QStringList environnement{QStringLiteral("XDG_CONFIG_HOME=") + env.chemin(QStringLiteral("config"))};
        const QString programme = QStringLiteral(TREVOLUX_PROGRAMME);

        ProgrammeExterne tuee(programme, {chemin}, environnement);
        QTRY_COMPARE_WITH_TIMEOUT(dossiersDe(temp).size(), 1, 60000);
        const QString dossierTue = dossiersDe(temp).constFirst();
        ProgrammeExterne vivante(programme, {chemin}, environnement);
        QTRY_COMPARE_WITH_TIMEOUT(dossiersDe(temp).size(), 2, 60000);
        QStringList vivant = dossiersDe(temp);
        vivant.removeOne(dossierTue);
        tuee.tuer();
        QVERIFY(tuee.attendre(30000));
        QCOMPARE(tuee.signal(), SIGKILL);

        ProgrammeExterne suivante(programme, {chemin},
                                  environnement + QStringList{QStringLiteral("TREVOLUX_DEMARRAGE_SEUL=1")});
        QVERIFY2(suivante.attendre(60000), "the program did not reach its event loop");
        QVERIFY2(suivante.code() == 0, suivante.erreurs().constData());
        QCOMPARE(dossiersDe(temp), vivant);
    }
};

QTEST_GUILESS_MAIN(TestProgramme)
#include "TestProgramme.moc"
