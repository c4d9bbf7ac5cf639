// The run's own working folder. Runs are child processes (this program, TREVOLUX_EXECUTION_ENFANT
// set, TREVOLUX_DOSSIER_SYSTEME naming the system's temporary folder the test gave them): each
// makes its folder, writes a scratch file there (and, TREVOLUX_BROUILLON naming a path, notes a
// scratch file of that path outside it and writes it, with the one the atomic writer would name
// after it; TREVOLUX_BROUILLON_OUBLIE set, removes them and gives up the note), says the folder's
// path and ends normally once its input ends; a killed run is killed by the system's SIGKILL.
#include "DisquePlein.h"
#include "EnvironnementTest.h"
#include "ProgrammeExterne.h"
#include "SystemeTemporaire.h"
#include "UtilisateurAPart.h"

#include "platform/DossierExecution.h"
#include "platform/EcritureAtomique.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char VariableEnfant[] = "TREVOLUX_EXECUTION_ENFANT";
constexpr char VariableSysteme[] = "TREVOLUX_DOSSIER_SYSTEME";
constexpr char VariableBrouillon[] = "TREVOLUX_BROUILLON";
constexpr char VariableOubli[] = "TREVOLUX_BROUILLON_OUBLIE";

// The name the atomic writer would give its file beside a scratch file.
QString provisoire(const QString &brouillon)
{
    return brouillon + QStringLiteral(".Ab12Cd");
}

Erreur ecrireBrouillonNote(const QString &brouillon)
{
    const Resultat<QString> note = DossierExecution::noterBrouillon(brouillon);
    if (!note.ok())
        return note.erreur;
    for (const QString &f : {brouillon, provisoire(brouillon)}) {
        if (QString raison; !ecrireFichierSimple(f, "scratch", &raison))
            return Erreur::ecriture(f, raison);
    }
    if (qEnvironmentVariableIsSet(VariableOubli)) {
        QFile::remove(brouillon);
        QFile::remove(provisoire(brouillon));
        DossierExecution::oublierBrouillon(*note.valeur);
    }
    return {};
}

// What a run does in its child process (above).
int travailEnfant()
{
    DossierExecution::definirDossierSysteme(qEnvironmentVariable(VariableSysteme));
    const Resultat<QString> fichier = DossierExecution::nouveauFichier(QStringLiteral("Donnees.Tmp"));
    if (!fichier.ok() || !ecrireFichierSimple(*fichier.valeur, "bloc")) {
        std::printf("refused: %s\n", qPrintable(fichier.erreur.message(Langue::En)));
        return 1;
    }
    if (const QString brouillon = qEnvironmentVariable(VariableBrouillon); !brouillon.isEmpty()) {
        if (const Erreur e = ecrireBrouillonNote(brouillon)) {
            std::printf("refused: %s\n", qPrintable(e.message(Langue::En)));
            return 1;
        }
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

// A run of a program folder, in a temporary area; as another user when `lanceur` says so; with
// `autres` added to its environment.
std::unique_ptr<ProgrammeExterne> lancer(const QString &programme, const QString &zone, const QStringList &lanceur = {},
                                         const QStringList &autres = {})
{
    const QStringList environnement =
        QStringList{QString::fromLatin1(VariableEnfant) + QStringLiteral("=1"),
                    QString::fromLatin1(VariableSysteme) + QLatin1Char('=') + DossierExecution::dossierSysteme(),
                    QStringLiteral("TREVOLUX_HOME=") + programme, QStringLiteral("TMPDIR=") + zone}
        + autres;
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

enum class Lieu { SansTemp, TempFichier, TempInterdit, NullePart };
enum class Note { Tuee, Vivante, Dossier, Lien, Oubliee, AutreUtilisateur };
enum class Systeme { SansTemp, Reel, TempInterdit, NullePart };
enum class Sorte {
    Tuee,
    TueeDansLaZone,
    TueeDansLeSysteme,
    Vivante,
    AutreNom,
    Lien,
    AutreUtilisateur,
    OuvertAuxAutres,
    Fichier,
    NonMarque,
    AutreProgramme,
    MarqueLien,
};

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
            auto run = lancer(env.dossierProgramme(), zone.dossier(), commeUtilisateur(Personne));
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
            const SystemeTemporaire systeme(env.chemin(QStringLiteral("systeme")));
            DisquePlein disque(systeme.dossier());
            SAUTER_SANS_DISQUE_PLEIN(disque);
            QVERIFY(QDir(zone.dossier()).removeRecursively());
            disque.figer();
            const Resultat<QString> refus = DossierExecution::obtenir();
            QVERIFY(!refus.ok());
            const QString message = refus.erreur.message(Langue::Fr);
            for (const QString &place :
                 {QDir::toNativeSeparators(temp) + QStringLiteral(" (fichier introuvable)"),
                  QDir::toNativeSeparators(zone.dossier()) + QStringLiteral(" (fichier introuvable)"),
                  systeme.dossier() + QStringLiteral(" (système de fichiers en lecture seule)")})
                QVERIFY2(message.contains(place), qPrintable(message));
            return;
        }
        const Resultat<QString> dossier = DossierExecution::obtenir();
        QVERIFY2(dossier.ok(), qPrintable(dossier.erreur.message(Langue::En)));
        QCOMPARE(QFileInfo(*dossier.valeur).path(), zone.dossier());
        QCOMPARE(etatDe(*dossier.valeur).st_mode & 07777, mode_t(0700));
    }

    // Where TMPDIR names a folder that does not exist and the program may not write into TEMP
    // (an installed program, another user), the folder goes to the system's temporary folder;
    // where that refuses it too, each place is named with the system's own reason. The system's
    // folder is one of the test's own, but in one case, where a run takes the real one.
    void dansLeDossierDuSysteme_data()
    {
        QTest::addColumn<Systeme>("cas");
        QTest::addRow("no TEMP") << Systeme::SansTemp;
        QTest::addRow("no TEMP, the system's real folder") << Systeme::Reel;
        QTest::addRow("TEMP the user may not write") << Systeme::TempInterdit;
        QTest::addRow("TEMP on a read-only volume, the system's folder read-only") << Systeme::NullePart;
    }
    void dansLeDossierDuSysteme()
    {
        QFETCH(Systeme, cas);
        if (cas == Systeme::TempInterdit && ::geteuid() != 0)
            QSKIP("the test runs the program as another user, which needs the superuser");
        EnvironnementTest env;
        const QString temp = tempDe(env);
        std::optional<SystemeTemporaire> systeme;
        if (cas != Systeme::Reel)
            systeme.emplace(env.chemin(QStringLiteral("systeme")));
        const QString lieuSysteme = systeme ? systeme->dossier() : QDir::cleanPath(QStringLiteral(P_tmpdir));
        // Mounted while the temporary area, where a disk makes its mount point, exists.
        std::optional<DisquePlein> volume;
        std::optional<DisquePlein> disqueSysteme;
        if (cas == Systeme::NullePart) {
            volume.emplace(temp);
            SAUTER_SANS_DISQUE_PLEIN(*volume);
            disqueSysteme.emplace(lieuSysteme);
            SAUTER_SANS_DISQUE_PLEIN(*disqueSysteme);
        }
        const QString absente = env.chemin(QStringLiteral("absente/x"));
        const ZoneTemporaire zone(absente);
        QVERIFY(QDir(env.chemin(QStringLiteral("absente"))).removeRecursively());
        switch (cas) {
        case Systeme::SansTemp:
        case Systeme::Reel: {
            QVERIFY(QDir(temp).removeRecursively());
            const Resultat<QString> dossier = DossierExecution::obtenir();
            QVERIFY2(dossier.ok(), qPrintable(dossier.erreur.message(Langue::En)));
            QCOMPARE(QFileInfo(*dossier.valeur).path(), lieuSysteme);
            QCOMPARE(etatDe(*dossier.valeur).st_mode & 07777, mode_t(0700));
            DossierExecution::supprimer();
            QVERIFY(!present(*dossier.valeur));
            break;
        }
        case Systeme::TempInterdit: {
            for (const QString &d : {env.chemin(QString()), env.dossierProgramme(), temp})
                QVERIFY(QFile::setPermissions(d, QFile::Permissions(0x7755)));
            auto run = lancer(env.dossierProgramme(), absente, commeUtilisateur(Personne));
            const QString dossier = dossierDe(*run);
            QVERIFY2(!dossier.isEmpty(), run->erreurs().constData());
            QCOMPARE(QFileInfo(dossier).path(), lieuSysteme);
            QCOMPARE(etatDe(dossier).st_uid, Personne);
            run->fermerEntree();
            QVERIFY(run->attendre(30000));
            QVERIFY(!present(dossier));
            break;
        }
        case Systeme::NullePart: {
            volume->figer();
            disqueSysteme->figer();
            const Resultat<QString> refus = DossierExecution::obtenir();
            QVERIFY(!refus.ok());
            const QString lectureSeule = QStringLiteral(" (système de fichiers en lecture seule)");
            QCOMPARE(refus.erreur.message(Langue::Fr),
                     QStringLiteral("Le dossier de travail ne peut pas être créé : %1 ; %2 ; %3")
                         .arg(QDir::toNativeSeparators(temp) + lectureSeule,
                              QDir::toNativeSeparators(absente) + QStringLiteral(" (fichier introuvable)"),
                              lieuSysteme + lectureSeule));
            break;
        }
        }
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
        QTest::addRow("killed run's, in the system's temporary folder") << Sorte::TueeDansLeSysteme << true;
        QTest::addRow("live run's") << Sorte::Vivante << false;
        QTest::addRow("a folder of another name") << Sorte::AutreNom << false;
        QTest::addRow("a link of the program's name") << Sorte::Lien << false;
        QTest::addRow("another user's") << Sorte::AutreUtilisateur << false;
        QTest::addRow("readable by others") << Sorte::OuvertAuxAutres << false;
        QTest::addRow("a file of the program's name") << Sorte::Fichier << false;
        QTest::addRow("a folder of the program's name no run marked") << Sorte::NonMarque << false;
        QTest::addRow("another program's temporary folder of the program's name") << Sorte::AutreProgramme << false;
        QTest::addRow("a run's mark that is a link") << Sorte::MarqueLien << false;
    }
    void abandonnes()
    {
        QFETCH(Sorte, sorte);
        QFETCH(bool, supprime);
        EnvironnementTest env;
        const ZoneTemporaire zone(env.chemin(QStringLiteral("zone")));
        const SystemeTemporaire systeme(env.chemin(QStringLiteral("systeme")));
        const QString documents = env.chemin(QStringLiteral("documents"));
        const QString victime = documents + QStringLiteral("/lettre.txt");
        ecrireOctets(victime, "the user's letter");
        const QString nomDuProgramme = tempDe(env) + QLatin1Char('/') + DossierExecution::Prefixe + "Ab12Cd";
        QString entree = nomDuProgramme;
        std::unique_ptr<ProgrammeExterne> run;
        switch (sorte) {
        case Sorte::Tuee:
        case Sorte::TueeDansLaZone:
        case Sorte::TueeDansLeSysteme:
        case Sorte::Vivante: {
            // Without TEMP, the run works in the temporary area; without that either, in the
            // system's temporary folder.
            const QString programme = sorte == Sorte::Tuee || sorte == Sorte::Vivante
                ? env.dossierProgramme()
                : env.chemin(QStringLiteral("sans TEMP"));
            const QString sansZone = env.chemin(QStringLiteral("sans zone"));
            run = lancer(programme, sorte == Sorte::TueeDansLeSysteme ? sansZone : zone.dossier());
            entree = dossierDe(*run);
            QVERIFY2(!entree.isEmpty(), run->erreurs().constData());
            const QString attendu = sorte == Sorte::TueeDansLaZone ? zone.dossier()
                : sorte == Sorte::TueeDansLeSysteme                ? systeme.dossier()
                                                                   : tempDe(env);
            QCOMPARE(QFileInfo(entree).path(), attendu);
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
        case Sorte::NonMarque:
            QVERIFY(QDir().mkdir(entree, QFile::Permissions(0x7700)));
            ecrireOctets(entree + QStringLiteral("/Donnees.Tmp"), "someone's");
            break;
        case Sorte::AutreProgramme: {
            // A program that shares the name: Qt names its temporary folders after it.
            const QString nom = QCoreApplication::applicationName();
            const auto remettre = qScopeGuard([&nom] { QCoreApplication::setApplicationName(nom); });
            QCoreApplication::setApplicationName(QStringLiteral("trevolux"));
            QTemporaryDir autre;
            autre.setAutoRemove(false);
            entree = autre.path();
            QCOMPARE(QFileInfo(entree).path(), zone.dossier());
            ecrireOctets(entree + QStringLiteral("/classeur.xlsx"), "someone's");
            break;
        }
        case Sorte::MarqueLien:
            // To a folder of the user's: only the link shows it is no mark.
            QVERIFY(QDir().mkdir(entree, QFile::Permissions(0x7700)));
            QVERIFY(QFile::link(documents, entree + QLatin1Char('/') + DossierExecution::Marque));
            break;
        }

        DossierExecution::nettoyerAbandonnes();

        QCOMPARE(present(entree), !supprime);
        QCOMPARE(lireOctets(victime), QByteArray("the user's letter"));
        if (run && sorte == Sorte::Vivante)
            QCOMPARE(lireOctets(entree + QStringLiteral("/Donnees.Tmp")), QByteArray("bloc"));
    }

    // A run notes a scratch file it makes outside its folder: at the next start after it was
    // killed, the file goes with the atomic writer's file named after it; a live run's stays, and
    // so do a folder or another user's file under the noted name, a file made under it once the
    // run gave up its note, and every file merely named like them.
    void brouillonsNotes_data()
    {
        QTest::addColumn<Note>("note");
        QTest::addColumn<bool>("supprime");        // the noted file goes
        QTest::addColumn<bool>("provisoireParti"); // the atomic writer's file is gone afterwards
        QTest::addRow("a killed run's") << Note::Tuee << true << true;
        QTest::addRow("a live run's") << Note::Vivante << false << false;
        QTest::addRow("a folder under a killed run's noted name") << Note::Dossier << false << true;
        QTest::addRow("a link under a killed run's noted name") << Note::Lien << true << true;
        QTest::addRow("a file made under a name whose note was given up") << Note::Oubliee << false << true;
        QTest::addRow("another user's files under a killed run's noted names")
            << Note::AutreUtilisateur << false << false;
    }
    void brouillonsNotes()
    {
        QFETCH(Note, note);
        QFETCH(bool, supprime);
        QFETCH(bool, provisoireParti);
        if (note == Note::AutreUtilisateur && ::geteuid() != 0)
            QSKIP("giving a file to another user needs the superuser");
        EnvironnementTest env;
        const ZoneTemporaire zone(env.chemin(QStringLiteral("zone")));
        const QString documents = env.chemin(QStringLiteral("documents"));
        const QString victime = documents + QStringLiteral("/lettre.txt");
        ecrireOctets(victime, "the user's letter");
        const QString brouillon = documents + QStringLiteral("/P1.trvx.remplacement-0123abcd");
        const QStringList pareils{provisoire(brouillon) + QStringLiteral(".txt"), brouillon + QStringLiteral("0"),
                                  brouillon + QStringLiteral(".Ab12C"),
                                  documents + QStringLiteral("/P1.trvx.remplacement-89abcdef")};
        for (const QString &f : pareils)
            ecrireOctets(f, "the user's");

        QStringList variables{QString::fromLatin1(VariableBrouillon) + QLatin1Char('=') + brouillon};
        if (note == Note::Oubliee)
            variables << QString::fromLatin1(VariableOubli) + QStringLiteral("=1");
        auto run = lancer(env.dossierProgramme(), zone.dossier(), {}, variables);
        QVERIFY2(!dossierDe(*run).isEmpty(), run->erreurs().constData());
        QCOMPARE(present(brouillon), note != Note::Oubliee);
        if (note != Note::Vivante) {
            run->tuer();
            QVERIFY(run->attendre(30000));
            QCOMPARE(run->signal(), SIGKILL);
        }
        switch (note) {
        case Note::Dossier:
            QVERIFY(QFile::remove(brouillon));
            QVERIFY(QDir().mkdir(brouillon));
            break;
        case Note::Lien:
            QVERIFY(QFile::remove(brouillon));
            QVERIFY(QFile::link(victime, brouillon));
            break;
        case Note::Oubliee:
            ecrireOctets(brouillon, "the user's");
            break;
        case Note::AutreUtilisateur:
            for (const QString &f : {brouillon, provisoire(brouillon)})
                QVERIFY(::chown(QFile::encodeName(f).constData(), Personne, Personne) == 0);
            break;
        case Note::Tuee:
        case Note::Vivante:
            break;
        }

        DossierExecution::nettoyerAbandonnes();

        QCOMPARE(present(brouillon), !supprime);
        QCOMPARE(present(provisoire(brouillon)), !provisoireParti);
        for (const QString &f : pareils)
            QCOMPARE(lireOctets(f), QByteArray("the user's"));
        QCOMPARE(lireOctets(victime), QByteArray("the user's letter"));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(VariableEnfant))
        return travailEnfant();
    TestDossierExecution test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TestDossierExecution.moc"
