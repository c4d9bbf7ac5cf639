#include "AppelsDisque.h"
#include "DisquePlein.h"
#include "EcrituresFichier.h"
#include "EnvironnementTest.h"
#include "FichiersOuverts.h"
#include "ProgrammeExterne.h"
#include "UtilisateurAPart.h"
#include "VerrouAilleurs.h"
#include "export/OptionsXLS.h"
#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "settings/ReglagesDemarrage.h"
#include "sheetfile/FichiersRecents.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <unistd.h>

enum class Verrou { Tue, Vivant, Etranger };

namespace {

// The write that takes what a copy kept under another program's lock into the file once the lock
// is let go.
enum class Ecriture {
    Lot,       // the next command's batch
    Quitter,   // the run's last write, at quit
    EncoreTenu // a write made again under the lock, then the next one after it
};

using Valeurs = QList<std::pair<QString, QString>>;

// Stands for the program folder in the values a first start gives.
const QString kProgramme = QStringLiteral("<programme>");
// A value of no setting of the program's, which the write after the lock sets.
const QString kSuivante = QStringLiteral("Essai/Suivante");

const QString kB0 = QStringLiteral("/fiches/b0.trvx");
const QString kA1 = QStringLiteral("/fiches/a1.trvx");
const QString kB1 = QStringLiteral("/fiches/b1.trvx");
const QString kB2 = QStringLiteral("/fiches/b2.trvx");

// A setting a copy of the program changes while another program keeps the settings' lock, and
// what another copy changes meanwhile, kept as well and written once the lock goes, before this
// copy writes.
struct ChangementSousVerrou
{
    const char *nom;
    Valeurs avant;                                       // the file's values before
    std::function<void(const QString &programme)> faire; // the copy's change, by the program's code
    bool ditGarde;     // the change sets values the file does not hold, so it is kept and said
    QStringList autre; // the other copy's changes (EcrivainReglages)
    Valeurs attendues; // what the copy reads once the other wrote, and the file after it writes
};

const std::vector<ChangementSousVerrou> &changementsSousVerrou()
{
    const auto ecrire = [](const QString &cle, const QString &valeur) {
        return [cle, valeur](const QString &) { ReglagesRegistre::ecrire(cle, valeur); };
    };
    const auto entrer = [](const QString &fiche) { return [fiche](const QString &) { AffectFichierRecent(fiche); }; };
    const Valeurs listeB0 = {{CleRegistre::Recent1, kB0}, {CleRegistre::Ouvrir, kB0}};
    const QString recent = QStringLiteral("recent:");
    // clang-format off
    static const std::vector<ChangementSousVerrou> table = {
        {"recent files", listeB0, entrer(kA1), true, {recent + kB1},
         {{CleRegistre::Recent1, kA1}, {CleRegistre::Recent2, kB1}, {CleRegistre::Recent3, kB0},
          {CleRegistre::Recent4, QString()}, {CleRegistre::Ouvrir, kA1}}},
        {"recent file the other copy entered too", listeB0, entrer(kB1), true, {recent + kB1, recent + kB2},
         {{CleRegistre::Recent1, kB2}, {CleRegistre::Recent2, kB1}, {CleRegistre::Recent3, kB0},
          {CleRegistre::Ouvrir, kB2}}},
        {"recent file listed already", listeB0, entrer(kB0), false, {recent + kB1},
         {{CleRegistre::Recent1, kB1}, {CleRegistre::Recent2, kB0}, {CleRegistre::Ouvrir, kB1}}},
        {"file dialogs' folders", {},
         [](const QString &) {
             ReglagesRegistre::ecrire(CleRegistre::CPDF, kA1);
             ReglagesRegistre::ecrire(CleRegistre::Compare1, kA1);
             ReglagesRegistre::ecrire(CleRegistre::PhotoAss, QStringLiteral("/photos/a1.jpg"));
         }, true,
         {CleRegistre::OPDF + QStringLiteral("=/pdf/b1.pdf"), CleRegistre::Copie1 + QLatin1Char('=') + kB1,
          CleRegistre::PhotoMac + QStringLiteral("=/photos/b1.jpg")},
         {{CleRegistre::CPDF, kA1}, {CleRegistre::Compare1, kA1}, {CleRegistre::PhotoAss, QStringLiteral("/photos/a1.jpg")},
          {CleRegistre::OPDF, QStringLiteral("/pdf/b1.pdf")}, {CleRegistre::Copie1, kB1},
          {CleRegistre::PhotoMac, QStringLiteral("/photos/b1.jpg")}}},
        {"folders of a first start", {}, [](const QString &programme) { lireReglagesDemarrage(programme); }, true,
         {recent + kB1, CleRegistre::Compare1 + QLatin1Char('=') + kB2},
         {{CleRegistre::Recent1, kB1}, {CleRegistre::Ouvrir, kB1}, {CleRegistre::Compare1, kB2},
          {CleRegistre::Compare2, kProgramme}, {CleRegistre::PhotoAss, kProgramme}, {CleRegistre::PhotoMac, kProgramme},
          {CleRegistre::Copie1, kProgramme}, {CleRegistre::CPDF, kProgramme}, {CleRegistre::OPDF, kProgramme}}},
        {"language chosen", {}, ecrire(CleRegistre::Langue, QStringLiteral("En")), true,
         {CleRegistre::Couleur + QStringLiteral("=vert")},
         {{CleRegistre::Langue, QStringLiteral("En")}, {CleRegistre::Couleur, QStringLiteral("vert")}}},
        {"language of a first start, the other copy's chosen", {}, [](const QString &) { lireLangueDemarrage(); }, true,
         {CleRegistre::Langue + QStringLiteral("=En")}, {{CleRegistre::Langue, QStringLiteral("En")}}},
        {"language of a first start, none chosen", {}, [](const QString &) { lireLangueDemarrage(); }, true,
         {CleRegistre::Couleur + QStringLiteral("=vert")},
         {{CleRegistre::Langue, QStringLiteral("Fr")}, {CleRegistre::Couleur, QStringLiteral("vert")}}},
        {"colour", {}, ecrire(CleRegistre::Couleur, QStringLiteral("bleu")), true,
         {CleRegistre::Langue + QStringLiteral("=En")},
         {{CleRegistre::Couleur, QStringLiteral("bleu")}, {CleRegistre::Langue, QStringLiteral("En")}}},
        {"colour the other copy set too", {}, ecrire(CleRegistre::Couleur, QStringLiteral("bleu")), true,
         {CleRegistre::Couleur + QStringLiteral("=vert")}, {{CleRegistre::Couleur, QStringLiteral("bleu")}}},
        {"archive folder", {}, ecrire(CleRegistre::AdresseArchive, QStringLiteral("/srv/a")), true,
         {CleRegistre::Separateur + QStringLiteral("=;")},
         {{CleRegistre::AdresseArchive, QStringLiteral("/srv/a")}, {CleRegistre::Separateur, QStringLiteral(";")}}},
        {"CSV separator", {}, ecrire(CleRegistre::Separateur, QStringLiteral(";")), true,
         {CleRegistre::AdresseArchive + QStringLiteral("=/srv/b")},
         {{CleRegistre::Separateur, QStringLiteral(";")}, {CleRegistre::AdresseArchive, QStringLiteral("/srv/b")}}},
        {"column switches", {},
         [](const QString &) {
             OptionsXLS::Etats etats = OptionsXLS::toutesCochees();
             etats[std::size_t(InterrupteurXLS::DebitGaz)] = OptionsXLS::Decoche;
             OptionsXLS::ecrire(etats, OptionsXLS::toutesCochees());
         }, true,
         {CleRegistre::Couleur + QStringLiteral("=vert")},
         {{OptionsXLS::cle(InterrupteurXLS::DebitGaz), QStringLiteral("0")},
          {OptionsXLS::cle(InterrupteurXLS::OrientJoint), QStringLiteral("1")},
          {CleRegistre::Couleur, QStringLiteral("vert")}}},
    };
    // clang-format on
    return table;
}

} // namespace

class TestReglagesRegistre : public QObject
{
    Q_OBJECT

    static QString stockee(const EnvironnementTest &env, const QString &cle)
    {
        return QSettings(env.fichierReglages(), QSettings::IniFormat).value(cle).toString();
    }

    QStringList clesStockees(const EnvironnementTest &env)
    {
        QSettings s(env.fichierReglages(), QSettings::IniFormat);
        QStringList cles = s.allKeys();
        cles.sort();
        return cles;
    }

private slots:
    // The new settings file takes the old one's place only once its bytes are on the disk, so
    // that a power cut gives back the old values or the new ones, never an empty file.
    void synchroniseAvantDeRemplacer()
    {
        EnvironnementTest env;
        ReglagesRegistre::ecrire(CleRegistre::Langue, QStringLiteral("Fr"));
        std::vector<AppelDisque> appels;
        {
            const SuiviDisque suivi;
            ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
            appels = suivi.appels();
        }
        const QString fichier = QFileInfo(env.fichierReglages()).absoluteFilePath();
        const auto remplacement = std::find_if(appels.begin(), appels.end(), [&](const AppelDisque &a) {
            return a.sorte == AppelDisque::Nommage && a.cible == fichier;
        });
        QVERIFY2(remplacement != appels.end(), "the settings file was not replaced");
        QVERIFY2(std::any_of(appels.begin(), remplacement,
                             [&](const AppelDisque &a) {
                                 return a.sorte == AppelDisque::Synchro && a.noeud == remplacement->noeud;
                             }),
                 "the new file took the settings file's place before it was synced");
        QCOMPARE(stockee(env, CleRegistre::Couleur), QStringLiteral("bleu"));
    }

    // The store on a full disk: a write that cannot be made is passed over, and the file keeps
    // the values already stored.
    void disquePlein()
    {
        EnvironnementTest env;
        DisquePlein disque;
        SAUTER_SANS_DISQUE_PLEIN(disque);
        ReglagesRegistre::utiliserFichier(disque.chemin(QStringLiteral("reglages.ini")));
        ReglagesRegistre::ecrire(CleRegistre::Langue, QStringLiteral("En"));
        ReglagesRegistre::ecrire(CleRegistre::Recent1, QStringLiteral("C:\\Fiches\\a.trvx"));
        const QByteArray avant = lireOctets(disque.chemin(QStringLiteral("reglages.ini")));
        // The files replaced are closed, so no space comes back once the disk is full.
        QTRY_VERIFY_WITH_TIMEOUT(ouvertsDans(disque.dossier()).isEmpty(), 10000);
        disque.remplir();
        ReglagesRegistre::ecrire(CleRegistre::Recent1, QStringLiteral("C:\\Fiches\\b.trvx"));
        QCOMPARE(lireOctets(disque.chemin(QStringLiteral("reglages.ini"))), avant);
    }

    // Copies of the program that change the store at the same time lose none of each other's
    // values.
    void copiesEnMemeTemps()
    {
        EnvironnementTest env;
        constexpr int Copies = 4;
        constexpr int Valeurs = 40;
        std::vector<std::unique_ptr<ProgrammeExterne>> copies;
        for (int c = 0; c < Copies; ++c) {
            copies.push_back(std::make_unique<ProgrammeExterne>(
                QStringLiteral(TREVOLUX_ECRIVAIN_REGLAGES),
                QStringList{env.fichierReglages(), QStringLiteral("Copie%1").arg(c), QString::number(Valeurs)}));
        }
        for (const auto &copie : copies) {
            QVERIFY(copie->attendre(60000));
            QVERIFY2(copie->code() == 0, copie->erreurs().constData());
        }
        QCOMPARE(clesStockees(env).size(), Copies * Valeurs);
    }

    // Another program that keeps the lock of the settings' folder does not hold the program for
    // good: a change waits a bounded time (none at the tests' clock), then says the file is in use,
    // naming it, and leaves the file as it was. Once a wait ran out, the next change tries once
    // without waiting; a lock let go within the wait is taken and the change written.
    void verrouTenuAilleurs()
    {
        EnvironnementTest env;
        const QString fichier = env.fichierReglages();
        const QString dossier = QFileInfo(fichier).absolutePath();
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("jaune"));
        const QByteArray avant = lireOctets(fichier);
        QList<Erreur> erreurs;
        ReglagesRegistre::signalerEchecs([&erreurs](const Erreur &e) { erreurs.append(e); });
        const auto retablir = qScopeGuard([] { ReglagesRegistre::signalerEchecs({}); });

        auto autre = std::make_unique<VerrouAilleurs>(dossier);
        if (!autre->tenu())
            QSKIP(qPrintable(autre->raison()));
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
        QCOMPARE(erreurs.size(), 1);
        QCOMPARE(erreurs[0].cause(), Erreur::Cause::FichierEnUsage);
        QVERIFY2(erreurs[0].message(Langue::Fr).contains(QDir::toNativeSeparators(fichier)),
                 qPrintable(erreurs[0].message(Langue::Fr)));
        QCOMPARE(lireOctets(fichier), avant);

        // At the program's own clock now: this change would get the lock let go during its wait,
        // but it does not wait.
        Horloge::definirEchelle(1);
        QTimer::singleShot(100, [&autre] { autre->lacher(); });
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
        QCOMPARE(erreurs.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(autre->fini(10), 10000);
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
        QCOMPARE(stockee(env, CleRegistre::Couleur), QStringLiteral("bleu"));

        // Waiting again: the lock let go within the wait is taken.
        autre = std::make_unique<VerrouAilleurs>(dossier);
        QVERIFY2(autre->tenu(), qPrintable(autre->raison()));
        QTimer::singleShot(200, [&autre] { autre->lacher(); });
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("vert"));
        QCOMPARE(erreurs.size(), 2);
        QCOMPARE(stockee(env, CleRegistre::Couleur), QStringLiteral("vert"));
    }

    // What could not be written while another program kept the lock is kept for the run: reads
    // see it, so a list rotated in place under the lock keeps every entry, and the whole of it
    // goes into the file with the next write that takes the lock, or with the last one, at quit.
    void gardeesPuisEcrites_data()
    {
        QTest::addColumn<bool>("aLaFin"); // written by the run's last write, not by a change
        QTest::addRow("with the next change") << false;
        QTest::addRow("at quit") << true;
    }
    void gardeesPuisEcrites()
    {
        QFETCH(bool, aLaFin);
        EnvironnementTest env;
        const QString fichier = env.fichierReglages();
        ReglagesRegistre::ecrire(CleRegistre::Recent1, QStringLiteral("/fiches/avant.trvx"));
        QList<Erreur> erreurs;
        ReglagesRegistre::signalerEchecs([&erreurs](const Erreur &e) { erreurs.append(e); });
        const auto retablir = qScopeGuard([] { ReglagesRegistre::signalerEchecs({}); });
        auto autre = std::make_unique<VerrouAilleurs>(QFileInfo(fichier).absolutePath());
        if (!autre->tenu())
            QSKIP(qPrintable(autre->raison()));
        const QByteArray avant = lireOctets(fichier);
        const auto entrer = [](const QString &fiche) {
            const LotReglages lot;
            ReglagesRegistre::ecrire(CleRegistre::Recent2, ReglagesRegistre::lire(CleRegistre::Recent1));
            ReglagesRegistre::ecrire(CleRegistre::Recent1, fiche);
        };
        entrer(QStringLiteral("/fiches/lock1.trvx"));
        entrer(QStringLiteral("/fiches/lock2.trvx"));
        QCOMPARE(erreurs.size(), 2);
        QCOMPARE(lireOctets(fichier), avant);
        QCOMPARE(ReglagesRegistre::lirePlusieurs({CleRegistre::Recent1, CleRegistre::Recent2}),
                 (QStringList{QStringLiteral("/fiches/lock2.trvx"), QStringLiteral("/fiches/lock1.trvx")}));

        autre->lacher();
        QVERIFY(autre->fini(10000));
        if (aLaFin)
            QVERIFY(!ReglagesRegistre::ecrireGardees());
        else
            ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
        QCOMPARE(erreurs.size(), 2);
        QCOMPARE(stockee(env, CleRegistre::Recent1), QStringLiteral("/fiches/lock2.trvx"));
        QCOMPARE(stockee(env, CleRegistre::Recent2), QStringLiteral("/fiches/lock1.trvx"));
        QCOMPARE(stockee(env, CleRegistre::Couleur), aLaFin ? QString() : QStringLiteral("bleu"));
        // Written, they are no longer kept: the file changed elsewhere is read as it is.
        QSettings(fichier, QSettings::IniFormat).setValue(CleRegistre::Recent1, QStringLiteral("/ailleurs.trvx"));
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Recent1), QStringLiteral("/ailleurs.trvx"));
        QVERIFY(!ReglagesRegistre::ecrireGardees());
        QCOMPARE(stockee(env, CleRegistre::Recent1), QStringLiteral("/ailleurs.trvx"));
    }

    // What a copy changes while another program keeps the settings' lock is kept as the change
    // it is, and made over the file as it is once the lock goes: another copy's changes, kept and
    // written meanwhile, stay, but for the values this copy set itself. The copy reads the same
    // before it writes: its own values where it set them, the file's elsewhere.
    void changementsGardesSurLeFichier_data()
    {
        QTest::addColumn<int>("cas");
        QTest::addColumn<Ecriture>("ecriture");
        const std::pair<const char *, Ecriture> ecritures[] = {
            {"next command's batch", Ecriture::Lot},
            {"at quit", Ecriture::Quitter},
            {"a write under the lock again, then one after it", Ecriture::EncoreTenu}};
        for (std::size_t cas = 0; cas < changementsSousVerrou().size(); ++cas) {
            for (const auto &[nom, ecriture] : ecritures)
                QTest::addRow("%s, %s", changementsSousVerrou()[cas].nom, nom) << int(cas) << ecriture;
        }
    }
    void changementsGardesSurLeFichier()
    {
        QFETCH(int, cas);
        QFETCH(Ecriture, ecriture);
        const ChangementSousVerrou &changement = changementsSousVerrou()[std::size_t(cas)];
        EnvironnementTest env;
        const QString fichier = env.fichierReglages();
        {
            QSettings ecrites(fichier, QSettings::IniFormat);
            for (const auto &[cle, valeur] : changement.avant)
                ecrites.setValue(cle, valeur);
        }
        QList<Erreur> erreurs;
        ReglagesRegistre::signalerEchecs([&erreurs](const Erreur &e) { erreurs.append(e); });
        const auto retablir = qScopeGuard([] { ReglagesRegistre::signalerEchecs({}); });
        VerrouAilleurs verrou(QFileInfo(fichier).absolutePath());
        if (!verrou.tenu())
            QSKIP(qPrintable(verrou.raison()));
        const QByteArray avant = lireOctets(fichier);

        changement.faire(env.dossierProgramme());
        if (ecriture == Ecriture::EncoreTenu)
            ReglagesRegistre::ecrire(kSuivante, QStringLiteral("0"));
        QCOMPARE(!erreurs.isEmpty(), changement.ditGarde || ecriture == Ecriture::EncoreTenu);
        ProgrammeExterne autre(QStringLiteral(TREVOLUX_ECRIVAIN_REGLAGES),
                               QStringList{fichier, QStringLiteral("gardees")} + changement.autre);
        QCOMPARE(autre.ligne(30000).value_or("(nothing)"), QByteArray("faits"));
        QCOMPARE(lireOctets(fichier), avant);
        verrou.lacher();
        QVERIFY(verrou.fini(10000));
        autre.fermerEntree();
        QVERIFY(autre.attendre(30000));
        QVERIFY2(autre.code() == 0, autre.erreurs().constData());

        const QString programme = QDir::toNativeSeparators(env.dossierProgramme());
        const auto attendue = [&programme](const QString &valeur) { return valeur == kProgramme ? programme : valeur; };
        for (const auto &[cle, valeur] : changement.attendues)
            QCOMPARE(ReglagesRegistre::lire(cle), attendue(valeur));
        if (ecriture == Ecriture::Lot) {
            const LotReglages lot;
            ReglagesRegistre::ecrire(kSuivante, QStringLiteral("1"));
        } else if (ecriture == Ecriture::EncoreTenu) {
            ReglagesRegistre::ecrire(kSuivante, QStringLiteral("1"));
        } else {
            QVERIFY(!ReglagesRegistre::ecrireGardees());
        }
        for (const auto &[cle, valeur] : changement.attendues)
            QCOMPARE(stockee(env, cle), attendue(valeur));
        QCOMPARE(stockee(env, kSuivante), ecriture == Ecriture::Quitter ? QString() : QStringLiteral("1"));
    }

    // At quit the lock is waited for the whole time again, though a wait ran out before; a lock
    // kept past it leaves the values unwritten and says why, naming the file.
    void gardeesAuDernierEssai()
    {
        EnvironnementTest env;
        const QString fichier = env.fichierReglages();
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("jaune"));
        auto autre = std::make_unique<VerrouAilleurs>(QFileInfo(fichier).absolutePath());
        if (!autre->tenu())
            QSKIP(qPrintable(autre->raison()));
        const QByteArray avant = lireOctets(fichier);
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
        const Erreur encoreTenu = ReglagesRegistre::ecrireGardees();
        QCOMPARE(encoreTenu.cause(), Erreur::Cause::FichierEnUsage);
        QVERIFY2(encoreTenu.message(Langue::Fr).contains(QDir::toNativeSeparators(fichier)),
                 qPrintable(encoreTenu.message(Langue::Fr)));
        QCOMPARE(lireOctets(fichier), avant);
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Couleur), QStringLiteral("bleu"));

        // At the program's own clock: the lock let go within the wait is taken.
        Horloge::definirEchelle(1);
        QTimer::singleShot(200, [&autre] { autre->lacher(); });
        QVERIFY(!ReglagesRegistre::ecrireGardees());
        QCOMPARE(stockee(env, CleRegistre::Couleur), QStringLiteral("bleu"));
    }

    // A store the program cannot read (another user's file it may replace but not read) is left
    // as it is: writing would replace the values it holds with the new one alone.
    void illisibleNonRemplace()
    {
        if (::geteuid() != 0)
            QSKIP("the test runs the writer as another user, which needs the superuser");
        EnvironnementTest env;
        QTemporaryDir dossier;
        QVERIFY(QFile::setPermissions(dossier.path(), QFile::Permissions(0x7777)));
        const QString fichier = dossier.filePath(QStringLiteral("reglages.ini"));
        const QByteArray avant = "[Param%E8tres]\nLangue=En\n";
        ecrireOctets(fichier, avant);
        QVERIFY(QFile::setPermissions(fichier, QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        const QStringList personne = commeUtilisateur(Personne);
        QVERIFY2(!personne.first().isEmpty(), "setpriv (util-linux) is missing");
        ProgrammeExterne autre(personne.first(),
                               personne.mid(1)
                                   + QStringList{QStringLiteral(TREVOLUX_ECRIVAIN_REGLAGES), fichier,
                                                 QStringLiteral("Copie"), QStringLiteral("1")});
        QVERIFY(autre.attendre(60000));
        QVERIFY2(autre.code() == 0, autre.erreurs().constData());
        QCOMPARE(lireOctets(fichier), avant);
    }

    // Where the settings' folder cannot be locked (here: the writer, another user, may not read
    // it), the lock is a file beside the settings, "<file>.lock". The writer removes one only when
    // its record names a process of this machine that is gone (a copy killed while it held it);
    // another program's, live, or a file merely named so stays, however old, and the settings are
    // then not written.
    void fichierDeVerrou_data()
    {
        QTest::addColumn<Verrou>("sorte");
        QTest::addColumn<bool>("pris");
        QTest::addRow("left by a copy killed on this machine") << Verrou::Tue << true;
        QTest::addRow("another program's, live, an hour old") << Verrou::Vivant << false;
        QTest::addRow("a file merely named so, an hour old") << Verrou::Etranger << false;
    }
    void fichierDeVerrou()
    {
        QFETCH(Verrou, sorte);
        QFETCH(bool, pris);
        if (::geteuid() != 0)
            QSKIP("the test runs the writer as another user, which needs the superuser");
        const QStringList personne = commeUtilisateur(Personne);
        QVERIFY2(!personne.first().isEmpty(), "setpriv (util-linux) is missing");
        const QString setpriv = personne.first();
        const QStringList autreUtilisateur = personne.mid(1);
        // A program of the writer's user that lives on, its record as Qt's lock writes one.
        std::optional<ProgrammeExterne> vivant;
        if (sorte == Verrou::Vivant) {
            vivant.emplace(setpriv, autreUtilisateur + QStringList{QStringLiteral("sleep"), QStringLiteral("600")});
            // Once setpriv became sleep: the record names it by that name.
            const QString exe = QStringLiteral("/proc/%1/exe").arg(vivant->pid());
            QTRY_VERIFY(QFileInfo(exe).symLinkTarget().endsWith(QLatin1String("/sleep")));
        }
        const QByteArray machine = "\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        QFile maximum(QStringLiteral("/proc/sys/kernel/pid_max"));
        QVERIFY(maximum.open(QIODevice::ReadOnly));
        // No process has the largest number: the system's stay below it.
        const QByteArray verrou = sorte == Verrou::Tue ? maximum.readAll().trimmed() + "\nEcrivainReglages" + machine
            : sorte == Verrou::Vivant                  ? QByteArray::number(vivant->pid()) + "\nsleep" + machine
                                                       : QByteArray("the user's notes\n");
        EnvironnementTest env;
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("reglages.ini"));
        const QByteArray avant = "[Couleur]\nFond=jaune\n";
        ecrireOctets(fichier, avant);
        ecrireOctets(fichier + QStringLiteral(".lock"), verrou);
        const QFile::Permissions tous = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
            | QFile::ReadOther | QFile::WriteOther;
        for (const QString &f : {fichier, fichier + QStringLiteral(".lock")})
            QVERIFY(QFile::setPermissions(f, tous));
        {
            QFile ancien(fichier + QStringLiteral(".lock"));
            QVERIFY(ancien.open(QIODevice::ReadWrite));
            QVERIFY(
                ancien.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        // Written and entered by all, read by none but its owner.
        QVERIFY(QFile::setPermissions(dossier.path(), QFile::Permissions(0x7333)));
        ProgrammeExterne autre(setpriv,
                               autreUtilisateur
                                   + QStringList{QStringLiteral(TREVOLUX_ECRIVAIN_REGLAGES), fichier,
                                                 QStringLiteral("Copie"), QStringLiteral("1")});
        QVERIFY(autre.attendre(60000));
        QVERIFY2(autre.code() == 0, autre.erreurs().constData());
        if (pris) {
            QVERIFY(!QFileInfo::exists(fichier + QStringLiteral(".lock")));
            QVERIFY(lireOctets(fichier).contains("Copie"));
        } else {
            QCOMPARE(lireOctets(fichier + QStringLiteral(".lock")), verrou);
            QCOMPARE(lireOctets(fichier), avant);
        }
    }

    // The same when the program has just failed to read it: the failure is no text of the file
    // to write the new value into.
    void illisibleLuPuisNonRemplace()
    {
        EnvironnementTest env;
        // Larger than any settings file of the program, which refuses to read it.
        const QByteArray avant = "[Param%E8tres]\nLangue=En\n" + QByteArray(16 << 20, '\n');
        ecrireOctets(env.fichierReglages(), avant);
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Langue), QString());
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
        QCOMPARE(lireOctets(env.fichierReglages()), avant);
    }

    // A store changed by someone else (another copy of the program, an earlier version) is read
    // as it is now, not as the program last read it.
    void changeAilleursRelu()
    {
        EnvironnementTest env;
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Couleur), QStringLiteral("bleu"));
        {
            QSettings ailleurs(env.fichierReglages(), QSettings::IniFormat);
            ailleurs.setValue(CleRegistre::Couleur, QStringLiteral("vert"));
        }
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Couleur), QStringLiteral("vert"));
        ReglagesRegistre::ecrire(CleRegistre::Langue, QStringLiteral("En"));
        QCOMPARE(stockee(env, CleRegistre::Couleur), QStringLiteral("vert"));
    }

    // The same between two writes with no read between them: the second write keeps the other
    // writer's value, whether it replaced the file or rewrote it in place to the same size.
    void changeAilleursEntreEcritures_data()
    {
        QTest::addColumn<bool>("surPlace");
        QTest::addRow("file replaced") << false;
        QTest::addRow("rewritten in place, same size") << true;
    }
    void changeAilleursEntreEcritures()
    {
        QFETCH(bool, surPlace);
        EnvironnementTest env;
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
        if (surPlace) {
            // Within one tick of the file system's clock, a rewrite in place to the same size is
            // not told apart, as for every file the program keeps.
            QThread::msleep(20);
            QFile fichier(env.fichierReglages());
            QVERIFY(fichier.open(QIODevice::ReadWrite));
            const QByteArray avant = fichier.readAll();
            QVERIFY(avant.contains("bleu"));
            QVERIFY(fichier.seek(0));
            QCOMPARE(fichier.write(QByteArray(avant).replace("bleu", "vert")), avant.size());
        } else {
            QSettings ailleurs(env.fichierReglages(), QSettings::IniFormat);
            ailleurs.setValue(CleRegistre::Couleur, QStringLiteral("vert"));
        }
        ReglagesRegistre::ecrire(CleRegistre::Langue, QStringLiteral("En"));
        QCOMPARE(stockee(env, CleRegistre::Couleur), QStringLiteral("vert"));
        QCOMPARE(stockee(env, CleRegistre::Langue), QStringLiteral("En"));
    }

    // A value written again after someone else changed it is written, alone or in a batch,
    // though the program wrote that very value before.
    void valeurRemiseApresChangementAilleurs_data()
    {
        QTest::addColumn<bool>("enLot");
        QTest::addRow("alone") << false;
        QTest::addRow("in a batch") << true;
    }
    void valeurRemiseApresChangementAilleurs()
    {
        QFETCH(bool, enLot);
        EnvironnementTest env;
        ReglagesRegistre::ecrire(CleRegistre::CPDF, QStringLiteral("/fiches/a.trvx"));
        QSettings(env.fichierReglages(), QSettings::IniFormat).setValue(CleRegistre::CPDF, QStringLiteral("/b.trvx"));
        {
            std::optional<LotReglages> lot;
            if (enLot)
                lot.emplace();
            ReglagesRegistre::ecrire(CleRegistre::CPDF, QStringLiteral("/fiches/a.trvx"));
        }
        QCOMPARE(stockee(env, CleRegistre::CPDF), QStringLiteral("/fiches/a.trvx"));
    }

    // The user's store is in a folder of its own, not there before the first write.
    void dossierCreeALaPremiereEcriture()
    {
        EnvironnementTest env;
        QTemporaryDir racine;
        const QString fichier = racine.filePath(QStringLiteral("VORN/sous-dossier/reglages.ini"));
        ReglagesRegistre::utiliserFichier(fichier);
        ReglagesRegistre::ecrire(CleRegistre::Langue, QStringLiteral("En"));
        ReglagesRegistre::utiliserFichier(env.fichierReglages());
        QCOMPARE(QSettings(fichier, QSettings::IniFormat).value(CleRegistre::Langue).toString(), QStringLiteral("En"));
    }

    void valeurAbsenteLueVide()
    {
        EnvironnementTest env;
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Langue), QString());
        QCOMPARE(ReglagesRegistre::lire(QStringLiteral("Paramètres\\Inconnu\\Valeur")), QString());
    }

    void cleAvecBarreOblique_data()
    {
        QTest::addColumn<QString>("ecrite");
        QTest::addColumn<QString>("lue");
        QTest::addRow("windows form read the Qt way") << QStringLiteral("Paramètres\\Couleur") << CleRegistre::Couleur;
        QTest::addRow("Qt form read the windows way") << CleRegistre::Couleur << QStringLiteral("Paramètres\\Couleur");
        QTest::addRow("column switch") << QStringLiteral("Paramètres\\OptionsXLS\\Intesite")
                                       << QString(CleRegistre::OptionsXLS + QStringLiteral("Intesite"));
    }
    void cleAvecBarreOblique()
    {
        QFETCH(QString, ecrite);
        QFETCH(QString, lue);
        EnvironnementTest env;
        ReglagesRegistre::ecrire(ecrite, QStringLiteral("vert é€"));
        QCOMPARE(ReglagesRegistre::lire(lue), QStringLiteral("vert é€"));
    }

    // A value already held is not written again (the store is rewritten whole at each write); an
    // empty value still creates a key that is missing.
    void valeurDejaTenueNonReecrite()
    {
        EnvironnementTest env;
        ReglagesRegistre::ecrire(CleRegistre::Ouvrir, QString());
        QCOMPARE(clesStockees(env), QStringList{CleRegistre::Ouvrir});

        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
        QFile fichier(env.fichierReglages());
        QVERIFY(fichier.open(QIODevice::Append));
        fichier.write("; ligne que seule une réécriture effacerait\n");
        fichier.close();
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const QByteArray avant = fichier.readAll();
        fichier.close();
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
        ReglagesRegistre::ecrire(QStringLiteral("Paramètres\\Couleur"), QStringLiteral("bleu"));
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QCOMPARE(fichier.readAll(), avant);
        fichier.close();

        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("vert"));
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Couleur), QStringLiteral("vert"));
    }

    // A batch keeps its writes until the outermost batch ends, reads see them meanwhile, and the
    // file is written once for all of them; values the store holds already write nothing.
    void lotEcritUneFois_data()
    {
        QTest::addColumn<QString>("couleurAvant"); // "" : not stored
        QTest::addColumn<int>("ecritures");
        QTest::addRow("new values") << QString() << 1;
        QTest::addRow("values already held") << QStringLiteral("vert") << 0;
    }
    void lotEcritUneFois()
    {
        QFETCH(QString, couleurAvant);
        QFETCH(int, ecritures);
        EnvironnementTest env;
        if (!couleurAvant.isEmpty()) {
            ReglagesRegistre::ecrire(CleRegistre::Couleur, couleurAvant);
            ReglagesRegistre::ecrire(CleRegistre::Ouvrir, QStringLiteral("/fiches"));
        }
        EcrituresFichier compte(env.fichierReglages());
        if (!compte.disponible())
            QSKIP("the system does not tell which files are written");
        {
            const LotReglages lot;
            ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
            {
                const LotReglages interieur;
                ReglagesRegistre::ecrire(QStringLiteral("RecentFiles\\Ouvrir"), QStringLiteral("/fiches"));
            }
            QCOMPARE(ReglagesRegistre::lire(QStringLiteral("Paramètres\\Couleur")), QStringLiteral("bleu"));
            ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("vert"));
            QCOMPARE(ReglagesRegistre::lire(CleRegistre::Couleur), QStringLiteral("vert"));
            QCOMPARE(compte.nouvelles(), 0);
            QCOMPARE(stockee(env, CleRegistre::Couleur), couleurAvant);
        }
        QCOMPARE(compte.nouvelles(), ecritures);
        QCOMPARE(stockee(env, CleRegistre::Couleur), QStringLiteral("vert"));
        QCOMPARE(stockee(env, CleRegistre::Ouvrir), QStringLiteral("/fiches"));

        // Without a batch, every change is written at once.
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("rouge"));
        ReglagesRegistre::ecrire(CleRegistre::Ouvrir, QStringLiteral("/autres"));
        QCOMPARE(compte.nouvelles(), 2);
    }

    // A command that fails halfway keeps what it set: the batch is written as it is left.
    void lotInterrompuGardeSesValeurs()
    {
        EnvironnementTest env;
        try {
            const LotReglages lot;
            ReglagesRegistre::ecrire(CleRegistre::Recent1, QStringLiteral("/fiches/a.trvx"));
            throw std::runtime_error("command failed");
        } catch (const std::runtime_error &) {
        }
        QCOMPARE(stockee(env, CleRegistre::Recent1), QStringLiteral("/fiches/a.trvx"));
    }

    // What a batch gathered goes to the store it was gathered for, when the store changes.
    void lotEcritDansSonFichier()
    {
        EnvironnementTest env;
        const QString autre = env.chemin(QStringLiteral("autres.ini"));
        {
            const LotReglages lot;
            ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
            ReglagesRegistre::utiliserFichier(autre);
            QCOMPARE(ReglagesRegistre::lire(CleRegistre::Couleur), QString());
            ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("vert"));
        }
        QCOMPARE(stockee(env, CleRegistre::Couleur), QStringLiteral("bleu"));
        QCOMPARE(QSettings(autre, QSettings::IniFormat).value(CleRegistre::Couleur).toString(), QStringLiteral("vert"));
    }

    void premierDemarrageEcritLesDefauts()
    {
        EnvironnementTest env;
        QCOMPARE(lireLangueDemarrage(), Langue::Fr);
        const ReglagesDemarrage r = lireReglagesDemarrage(env.dossierProgramme());

        QCOMPARE(r.couleur, QStringLiteral("jaune"));
        QCOMPARE(r.adresseArchive, QString());
        QCOMPARE(r.chemins.ouvrir, QString()); // empty for this run, the default serves the next
        QCOMPARE(r.chemins.openPDF, QString());

        // clang-format off
        const QStringList attendues = {
            QStringLiteral("Paramètres/Langue"), QStringLiteral("RecentFiles/CPDF"),
            QStringLiteral("RecentFiles/Compare1"), QStringLiteral("RecentFiles/Compare2"),
            QStringLiteral("RecentFiles/Copie1"), QStringLiteral("RecentFiles/OPDF"),
            QStringLiteral("RecentFiles/Ouvrir"), QStringLiteral("RecentFiles/PhotoAss"),
            QStringLiteral("RecentFiles/PhotoMac")};
        // clang-format on
        QCOMPARE(clesStockees(env), attendues);
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Langue), QStringLiteral("Fr"));
        const QString dossier = QDir::toNativeSeparators(env.dossierProgramme());
        for (const QString &cle :
             {CleRegistre::Ouvrir, CleRegistre::Compare1, CleRegistre::Compare2, CleRegistre::PhotoAss,
              CleRegistre::PhotoMac, CleRegistre::Copie1, CleRegistre::CPDF, CleRegistre::OPDF})
            QCOMPARE(ReglagesRegistre::lire(cle), dossier);
    }

    void valeursStockeesGardees()
    {
        EnvironnementTest env;
        ReglagesRegistre::ecrire(CleRegistre::Langue, QStringLiteral("De"));
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
        ReglagesRegistre::ecrire(CleRegistre::Ouvrir, QStringLiteral("D:\\Fiches\\a.trvx"));
        ReglagesRegistre::ecrire(CleRegistre::AdresseArchive, QStringLiteral("/srv/archives"));

        QCOMPARE(lireLangueDemarrage(), Langue::Autre);
        const ReglagesDemarrage r = lireReglagesDemarrage(env.dossierProgramme());
        QCOMPARE(r.couleur, QStringLiteral("bleu"));
        QCOMPARE(r.adresseArchive, QStringLiteral("/srv/archives"));
        QCOMPARE(r.chemins.ouvrir, QStringLiteral("D:\\Fiches\\a.trvx"));
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Ouvrir), QStringLiteral("D:\\Fiches\\a.trvx"));
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Langue), QStringLiteral("De"));
    }
};

QTEST_GUILESS_MAIN(TestReglagesRegistre)
#include "TestReglagesRegistre.moc"
