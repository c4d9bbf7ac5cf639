// The run's own working folder. Runs are child processes (this program, TREVOLUX_EXECUTION_ENFANT
// set): each makes its folder, writes a scratch file there, says the folder's path and ends
// normally once its input ends; a killed run is killed by the system's SIGKILL.
#include "EnvironnementTest.h"
#include "ProgrammeExterne.h"

#include "platform/DossierExecution.h"
#include "platform/EcritureAtomique.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char VariableEnfant[] = "TREVOLUX_EXECUTION_ENFANT";
constexpr uid_t Personne = 65534;

int executerEnfant()
{
    const Resultat<QString> fichier = DossierExecution::nouveauFichier(QStringLiteral("Donnees.Tmp"));
    if (!fichier.ok() || !ecrireFichierSimple(*fichier.valeur, "bloc")) {
        std::printf("refused: %s\n", qPrintable(fichier.erreur.message(Langue::En)));
        return 1;
    }
    std::printf("%s\n", qPrintable(DossierExecution::actuel()));
    std::fflush(stdout);
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
}

QString tempDe(const EnvironnementTest &env)
{
    return env.dossierProgramme() + QStringLiteral("/TEMP");
}

// A run of a program folder, in a temporary area; as another user when `lanceur` says so.
std::unique_ptr<ProgrammeExterne> lancer(const QString &programme, const QString &zone, const QStringList &lanceur = {})
{
    const QStringList environnement{QString::fromLatin1(VariableEnfant) + QStringLiteral("=1"),
                                    QStringLiteral("TREVOLUX_HOME=") + programme, QStringLiteral("TMPDIR=") + zone};
    const QString moi = QCoreApplication::applicationFilePath();
    if (lanceur.isEmpty())
        return std::make_unique<ProgrammeExterne>(moi, QStringList(), environnement);
    return std::make_unique<ProgrammeExterne>(lanceur.first(), lanceur.mid(1) << moi, environnement);
}

// The folder the run says it works in; empty when it said something else.
QString dossierDe(ProgrammeExterne &run)
{
    const QByteArray ligne = run.ligne(30000).value_or(QByteArray());
    return ligne.startsWith('/') ? QString::fromLocal8Bit(ligne) : QString();
}

struct stat etatDe(const QString &chemin)
{
    struct stat etat = {};
    ::lstat(QFile::encodeName(chemin).constData(), &etat);
    return etat;
}

bool present(const QString &chemin)
{
    return QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink();
}

QStringList setpriv()
{
    return {QStandardPaths::findExecutable(QStringLiteral("setpriv")), QStringLiteral("--reuid=65534"),
            QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
}

enum class Lieu { SansTemp, TempFichier, TempInterdit, NullePart };
enum class Sorte { Tuee, TueeDansLaZone, Vivante, AutreNom, Lien, AutreUtilisateur, OuvertAuxAutres, Fichier };

} // namespace

class TestDossierExecution : public QObject
{
    Q_OBJECT

private slots:
    // Made inside TEMP, the user's alone; a name taken there, even by a link, is freed without
    // the link's file being touched; removed at the end, and a new one has another name.
    void dossierDeLExecution()
    {
        EnvironnementTest env;
        const QString victime = env.chemin(QStringLiteral("documents/lettre.txt"));
        ecrireOctets(victime, "the user's letter");
        const Resultat<QString> dossier = DossierExecution::obtenir();
        QVERIFY(dossier.ok());
        const QFileInfo info(*dossier.valeur);
        QCOMPARE(info.path(), tempDe(env));
        QVERIFY(info.fileName().startsWith(QLatin1String(DossierExecution::Prefixe)));
        const struct stat etat = etatDe(*dossier.valeur);
        QVERIFY(S_ISDIR(etat.st_mode));
        QCOMPARE(etat.st_mode & 07777, mode_t(0700));
        QCOMPARE(etat.st_uid, ::geteuid());
        QCOMPARE(DossierExecution::obtenir().valeur, dossier.valeur);

        QVERIFY(QFile::link(victime, *dossier.valeur + QStringLiteral("/Pic0.Tmp")));
        const Resultat<QString> fichier = DossierExecution::nouveauFichier(QStringLiteral("Pic0.Tmp"));
        QVERIFY(fichier.ok());
        QVERIFY(!present(*fichier.valeur));
        QVERIFY(ecrireFichierSimple(*fichier.valeur, "scratch"));
        QCOMPARE(lireOctets(victime), QByteArray("the user's letter"));

        DossierExecution::supprimer();
        QVERIFY(!present(*dossier.valeur));
        QCOMPARE(QDir(tempDe(env)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        const Resultat<QString> autre = DossierExecution::obtenir();
        QVERIFY(autre.ok());
        QVERIFY(*autre.valeur != *dossier.valeur);
    }

    // Where the program may not write into TEMP, the folder goes to the user's temporary area;
    // where it can go nowhere, each place is named with the reason.
    void ailleursQueDansTemp_data()
    {
        QTest::addColumn<Lieu>("lieu");
        QTest::addRow("no TEMP") << Lieu::SansTemp;
        QTest::addRow("TEMP is a file") << Lieu::TempFichier;
        QTest::addRow("TEMP the user may not write") << Lieu::TempInterdit;
        QTest::addRow("no temporary area either") << Lieu::NullePart;
    }
    void ailleursQueDansTemp()
    {
        QFETCH(Lieu, lieu);
        EnvironnementTest env;
        const ZoneTemporaire zone(env.chemin(QStringLiteral("zone")));
        const QString temp = tempDe(env);
        if (lieu == Lieu::TempInterdit) {
            if (::geteuid() != 0)
                QSKIP("the test runs the program as another user, which needs the superuser");
            // An installed program: its folder is root's, which every user may read, none write.
            const auto lecture = QFile::Permissions(0x7755);
            for (const QString &d : {env.chemin(QString()), env.dossierProgramme(), temp})
                QVERIFY(QFile::setPermissions(d, lecture));
            QVERIFY(QFile::setPermissions(zone.dossier(), QFile::Permissions(0x7777)));
            auto run = lancer(env.dossierProgramme(), zone.dossier(), setpriv());
            const QString dossier = dossierDe(*run);
            QVERIFY2(!dossier.isEmpty(), run->erreurs().constData());
            QCOMPARE(QFileInfo(dossier).path(), zone.dossier());
            QCOMPARE(etatDe(dossier).st_uid, Personne);
            QCOMPARE(etatDe(dossier).st_mode & 07777, mode_t(0700));
            run->fermerEntree();
            QVERIFY(run->attendre(30000));
            QVERIFY(!present(dossier));
            return;
        }
        QVERIFY(QDir(temp).removeRecursively());
        if (lieu == Lieu::TempFichier)
            ecrireOctets(temp, "not a folder");
        if (lieu == Lieu::NullePart) {
            QVERIFY(QDir(zone.dossier()).removeRecursively());
            const Resultat<QString> refus = DossierExecution::obtenir();
            QVERIFY(!refus.ok());
            const QString message = refus.erreur.message(Langue::Fr);
            QVERIFY2(message.contains(QDir::toNativeSeparators(temp) + QStringLiteral(" (fichier introuvable)")),
                     qPrintable(message));
            return;
        }
        const Resultat<QString> dossier = DossierExecution::obtenir();
        QVERIFY2(dossier.ok(), qPrintable(dossier.erreur.message(Langue::En)));
        QCOMPARE(QFileInfo(*dossier.valeur).path(), zone.dossier());
        QCOMPARE(etatDe(*dossier.valeur).st_mode & 07777, mode_t(0700));
    }

    // Two runs at the same time work in folders of their own; each is removed when its run
    // ends.
    void deuxExecutions()
    {
        EnvironnementTest env;
        const ZoneTemporaire zone(env.chemin(QStringLiteral("zone")));
        auto premier = lancer(env.dossierProgramme(), zone.dossier());
        auto second = lancer(env.dossierProgramme(), zone.dossier());
        const QString a = dossierDe(*premier);
        const QString b = dossierDe(*second);
        QVERIFY2(!a.isEmpty() && !b.isEmpty(), premier->erreurs() + second->erreurs());
        QVERIFY(a != b);
        for (const QString &d : {a, b}) {
            QCOMPARE(QFileInfo(d).path(), tempDe(env));
            QCOMPARE(lireOctets(d + QStringLiteral("/Donnees.Tmp")), QByteArray("bloc"));
        }
        premier->fermerEntree();
        QVERIFY(premier->attendre(30000));
        QVERIFY(!present(a));
        QVERIFY(present(b));
        second->fermerEntree();
        QVERIFY(second->attendre(30000));
        QCOMPARE(QDir(tempDe(env)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // At start, the folders that killed runs left, in TEMP or in the temporary area, go with
    // what they hold (a link there goes as a link); a live run's folder stays, and so does
    // whatever the program did not make.
    void abandonnes_data()
    {
        QTest::addColumn<Sorte>("sorte");
        QTest::addColumn<bool>("supprime");
        QTest::addRow("killed run's, in TEMP") << Sorte::Tuee << true;
        QTest::addRow("killed run's, in the temporary area") << Sorte::TueeDansLaZone << true;
        QTest::addRow("live run's") << Sorte::Vivante << false;
        QTest::addRow("a folder of another name") << Sorte::AutreNom << false;
        QTest::addRow("a link of the program's name") << Sorte::Lien << false;
        QTest::addRow("another user's") << Sorte::AutreUtilisateur << false;
        QTest::addRow("readable by others") << Sorte::OuvertAuxAutres << false;
        QTest::addRow("a file of the program's name") << Sorte::Fichier << false;
    }
    void abandonnes()
    {
        QFETCH(Sorte, sorte);
        QFETCH(bool, supprime);
        EnvironnementTest env;
        const ZoneTemporaire zone(env.chemin(QStringLiteral("zone")));
        const QString documents = env.chemin(QStringLiteral("documents"));
        const QString victime = documents + QStringLiteral("/lettre.txt");
        ecrireOctets(victime, "the user's letter");
        const QString nomDuProgramme = tempDe(env) + QLatin1Char('/') + DossierExecution::Prefixe + "Ab12Cd";
        QString entree = nomDuProgramme;
        std::unique_ptr<ProgrammeExterne> run;
        switch (sorte) {
        case Sorte::Tuee:
        case Sorte::TueeDansLaZone:
        case Sorte::Vivante: {
            // Without TEMP, the run works in the temporary area.
            const QString programme =
                sorte == Sorte::TueeDansLaZone ? env.chemin(QStringLiteral("sans TEMP")) : env.dossierProgramme();
            run = lancer(programme, zone.dossier());
            entree = dossierDe(*run);
            QVERIFY2(!entree.isEmpty(), run->erreurs().constData());
            QCOMPARE(QFileInfo(entree).path(), sorte == Sorte::TueeDansLaZone ? zone.dossier() : tempDe(env));
            QVERIFY(QFile::link(victime, entree + QStringLiteral("/lien")));
            if (sorte != Sorte::Vivante) {
                run->tuer();
                QVERIFY(run->attendre(30000));
                QCOMPARE(run->signal(), SIGKILL);
                QVERIFY(present(entree));
            }
            break;
        }
        case Sorte::AutreNom:
            entree = tempDe(env) + QLatin1Char('/') + DossierExecution::Prefixe + "Ab12";
            QVERIFY(QDir().mkdir(entree, QFile::Permissions(0x7700)));
            break;
        case Sorte::Lien:
            // To a folder that looks like the program's own: only the link shows it is not.
            QVERIFY(QFile::setPermissions(documents, QFile::Permissions(0x7700)));
            QVERIFY(QFile::link(documents, entree));
            break;
        case Sorte::AutreUtilisateur:
            if (::geteuid() != 0)
                QSKIP("giving a folder to another user needs the superuser");
            QVERIFY(QDir().mkdir(entree, QFile::Permissions(0x7700)));
            QVERIFY(::chown(QFile::encodeName(entree).constData(), Personne, Personne) == 0);
            break;
        case Sorte::OuvertAuxAutres:
            QVERIFY(QDir().mkdir(entree, QFile::Permissions(0x7755)));
            break;
        case Sorte::Fichier:
            ecrireOctets(entree, "someone's");
            break;
        }

        DossierExecution::nettoyerAbandonnes();

        QCOMPARE(present(entree), !supprime);
        QCOMPARE(lireOctets(victime), QByteArray("the user's letter"));
        if (run && sorte == Sorte::Vivante)
            QCOMPARE(lireOctets(entree + QStringLiteral("/Donnees.Tmp")), QByteArray("bloc"));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(VariableEnfant))
        return executerEnfant();
    TestDossierExecution test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TestDossierExecution.moc"
