#include "Echantillons.h"
#include "EnvironnementTest.h"
#include "OctetsHostiles.h"
#include "PasUnFichier.h"
#include "ProgrammeExterne.h"

#include "batch/BilanRemplacement.h"
#include "batch/RemplacementFichiers.h"
#include "platform/DossierExecution.h"
#include "platform/LienFichier.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ConteneurFiche.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

using Etat = IssueFichier::Etat;
using Cause = Erreur::Cause;

QByteArray blocFiche(const QString &gaz)
{
    FicheParametres f;
    f.comboMAG[ChampMAG::Gaz] = gaz;
    f.cordonConforme = true;
    f.couleur = QStringLiteral("vert");
    return BlocDonnees::ecrire(f);
}

QList<MembreConteneur> membresFiche(const QString &gaz)
{
    return {{MembreFiche::Donnees, blocFiche(gaz)},
            {MembreFiche::image(0), QByteArray("BM assembly photo")},
            {MembreFiche::image(1), QByteArray("BM macro photo")},
            {MembreFiche::image(2), QByteArray("BM logo")},
            {QStringLiteral("Notes.Tmp"), QByteArray("kept as it is")}};
}

QByteArray fiche(const QList<MembreConteneur> &membres)
{
    return *ConteneurFiche::assembler(membres);
}

ChoixRemplacement choixGaz(const QString &gaz)
{
    ChoixRemplacement c;
    c.cocheComboMAG[ChampMAG::Gaz] = true;
    c.comboMAG[ChampMAG::Gaz] = gaz;
    return c;
}

QList<MembreConteneur> membresDe(const QString &chemin)
{
    return *ConteneurFiche::desassembler(lireOctets(chemin));
}

QByteArray donneesDe(const QString &chemin)
{
    for (const MembreConteneur &m : membresDe(chemin)) {
        if (m.nom == MembreFiche::Donnees)
            return m.donnees;
    }
    return {};
}

// Every file of a folder with its bytes, to show that a run touched nothing else.
QMap<QString, QByteArray> contenu(const QString &dossier)
{
    QMap<QString, QByteArray> c;
    for (const QString &nom :
         QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot))
        c.insert(nom,
                 QFileInfo(QDir(dossier).filePath(nom)).isDir() ? QByteArray("<folder>")
                                                                : lireOctets(QDir(dossier).filePath(nom)));
    return c;
}

} // namespace

class TestRemplacementFichiers : public QObject
{
    Q_OBJECT

private slots:
    // The runs' working folders, this process's and its children's, lie in a temporary area of
    // the test's own, which a start (DossierExecution::nettoyerAbandonnes) goes through.
    void init()
    {
        m_dossier = std::make_unique<QTemporaryDir>();
        m_travail = std::make_unique<QTemporaryDir>();
        qputenv("TREVOLUX_HOME", QFile::encodeName(m_travail->filePath(QStringLiteral("programme"))));
        m_zone = std::make_unique<ZoneTemporaire>(m_travail->filePath(QStringLiteral("zone")));
    }
    void cleanup()
    {
        DossierExecution::supprimer();
        m_zone.reset();
        qunsetenv("TREVOLUX_HOME");
    }

    // The backup holds the sheet as it was just before each run.
    void sauvegardeSurDeuxRuns()
    {
        const QString p = chemin("P12.trvx");
        const QByteArray origine = fiche(membresFiche(QStringLiteral("M21")));
        ecrireOctets(p, origine);

        IssueFichier i = RemplacerFichier(p, choixGaz(QStringLiteral("C1 100% CO2")));
        QCOMPARE(int(i.etat), int(Etat::Remplace));
        QCOMPARE(lireOctets(p + ".bak"), origine);
        const QByteArray apresUn = lireOctets(p);
        QVERIFY(donneesDe(p).contains("\"C1 100% CO2\"\r\n"));

        i = RemplacerFichier(p, choixGaz(QStringLiteral("I1 100% Argon")));
        QCOMPARE(int(i.etat), int(Etat::Remplace));
        QCOMPARE(lireOctets(p + ".bak"), apresUn);
        QVERIFY(donneesDe(p).contains("\"I1 100% Argon\"\r\n"));
        QCOMPARE(contenu(m_dossier->path()).keys(), (QStringList{"P12.trvx", "P12.trvx.bak"}));
    }

    // The photo ticks take Pic0 and Pic1 out; the logo, other members and their order stay.
    void photos_data()
    {
        QTest::addColumn<bool>("assemblage");
        QTest::addColumn<bool>("macro");
        QTest::addColumn<QStringList>("noms");
        QTest::addRow("assembly") << true << false << QStringList{"Donnees.Tmp", "Pic1.Tmp", "Pic2.Tmp", "Notes.Tmp"};
        QTest::addRow("macro cut") << false << true << QStringList{"Donnees.Tmp", "Pic0.Tmp", "Pic2.Tmp", "Notes.Tmp"};
        QTest::addRow("both") << true << true << QStringList{"Donnees.Tmp", "Pic2.Tmp", "Notes.Tmp"};
    }
    void photos()
    {
        QFETCH(bool, assemblage);
        QFETCH(bool, macro);
        QFETCH(QStringList, noms);
        const QString p = chemin("P1.trvx");
        const QList<MembreConteneur> avant = membresFiche(QStringLiteral("M21"));
        ecrireOctets(p, fiche(avant));
        ChoixRemplacement c;
        c.cocheComboMAG[CocheMAG::PhotoAssemblage] = assemblage;
        c.cocheComboMAG[CocheMAG::PhotoMacro] = macro;
        QCOMPARE(int(RemplacerFichier(p, c).etat), int(Etat::Remplace));
        QStringList apres;
        for (const MembreConteneur &m : membresDe(p)) {
            apres.append(m.nom);
            const auto meme =
                std::find_if(avant.begin(), avant.end(), [&](const MembreConteneur &a) { return a.nom == m.nom; });
            QCOMPARE(m.donnees, meme->donnees);
        }
        QCOMPARE(apres, noms);
    }

    void ficheSansPhotoRepaqueeTelleQuelle()
    {
        const QString p = chemin("P2.trvx");
        const QByteArray origine = fiche({{MembreFiche::Donnees, blocFiche(QStringLiteral("M21"))}});
        ecrireOctets(p, origine);
        ChoixRemplacement c;
        c.cocheComboMAG[CocheMAG::PhotoAssemblage] = true;
        QCOMPARE(int(RemplacerFichier(p, c).etat), int(Etat::Remplace));
        QCOMPARE(lireOctets(p), origine);
    }

    // One file of three cannot be changed: it ends as its outcome says, byte for byte as it was,
    // and the two others are changed with their backups; nothing else appears in the folder.
    void unFichierEnDefaut_data()
    {
        QTest::addColumn<QByteArray>("octets"); // empty: the file is deleted after being chosen
        QTest::addColumn<int>("etat");
        QTest::addColumn<int>("cause");
        // clang-format off
        QTest::addRow("damaged container") << QByteArray("\x05\x00\x00\x00garbage", 11) << int(Etat::Echec)
                                           << int(Cause::FichierEndommage);
        QTest::addRow("empty data block") << conteneurBrut({{MembreFiche::Donnees, {}}, {MembreFiche::image(2), "BM"}})
                                          << int(Etat::Echec) << int(Cause::FichierEndommage);
        // clang-format on
        QByteArray deuxCR = blocFiche(QStringLiteral("M21"));
        deuxCR.replace("\" \"\r\n", "\" \"\r\r\n");
        QTest::addRow("a line ending in two CRs")
            << fiche({{MembreFiche::Donnees, deuxCR}}) << int(Etat::Echec) << int(Cause::FichierEndommage);
        QByteArray court = blocFiche(QStringLiteral("M21"));
        court.truncate(court.lastIndexOf("\"vert\""));
        court.chop(3);
        // clang-format off
        QTest::addRow("a block cut short") << fiche({{MembreFiche::Donnees, court}}) << int(Etat::Echec)
                                           << int(Cause::FichierEndommage);
        QTest::addRow("deleted since chosen") << QByteArray() << int(Etat::Echec) << int(Cause::FichierAbsent);
        // A photo after the member the count names last, which a rewrite from the count would drop.
        QTest::addRow("a member after the last one counted")
            << fiche({{MembreFiche::Donnees, blocFiche(QStringLiteral("M21"))}}) + membreHorsDuCompte()
            << int(Etat::Echec) << int(Cause::FichierEndommage);
        // Of no layout the run would keep: no sheet's block at all.
        QTest::addRow("random bytes as its data block") << fiche({{MembreFiche::Donnees, octetsAuHasard(3000)}})
                                                        << int(Etat::Echec) << int(Cause::FichierEndommage);
        // clang-format on
    }
    void unFichierEnDefaut()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, etat);
        QFETCH(int, cause);
        const QStringList chemins{chemin("A.trvx"), chemin("B.trvx"), chemin("C.trvx")};
        const QByteArray bon = fiche(membresFiche(QStringLiteral("M21")));
        ecrireOctets(chemins[0], bon);
        if (!octets.isEmpty())
            ecrireOctets(chemins[1], octets);
        ecrireOctets(chemins[2], bon);
        QList<int> progression;
        const QList<IssueFichier> issues =
            RemplacerFichiers(chemins, choixGaz(QStringLiteral("C1")), [&](int fait, int total) {
                QCOMPARE(total, 3);
                progression.append(fait);
            });

        QCOMPARE(progression, (QList<int>{0, 1, 2, 3}));
        QCOMPARE(issues.size(), 3);
        QCOMPARE(int(issues[1].etat), etat);
        QCOMPARE(int(issues[1].erreur.cause()), cause);
        QVERIFY(issues[1].erreur.message(Langue::Fr).contains(QStringLiteral("B.trvx")));
        QStringList attendus{"A.trvx", "A.trvx.bak", "C.trvx", "C.trvx.bak"};
        if (!octets.isEmpty()) {
            attendus.insert(2, QStringLiteral("B.trvx"));
            QCOMPARE(lireOctets(chemins[1]), octets);
        }
        QCOMPARE(contenu(m_dossier->path()).keys(), attendus);
        for (int i : {0, 2}) {
            QCOMPARE(int(issues[i].etat), int(Etat::Remplace));
            QCOMPARE(lireOctets(chemins[i] + ".bak"), bon);
            QVERIFY(donneesDe(chemins[i]).contains("\"C1\""));
        }
    }

    // A sheet whose block another tool wrote is replaced as any other: the gas replaced, every
    // other line as it was. A block whose lines do not each hold one item as the readers read them
    // cannot be rewritten line by line and is left as it was.
    void blocDAutreOutil_data()
    {
        QTest::addColumn<QByteArray>("bloc");
        QTest::addColumn<bool>("remplace");
        for (const BlocDAutreOutil &b : blocsDAutresOutils())
            QTest::addRow("%s", qPrintable(b.nom)) << b.bloc << b.uneValeurParLigne;
    }
    void blocDAutreOutil()
    {
        QFETCH(QByteArray, bloc);
        QFETCH(bool, remplace);
        const QString p = chemin("P12.trvx");
        const QByteArray origine = fiche({{MembreFiche::Donnees, bloc}, {MembreFiche::image(2), "BM logo"}});
        ecrireOctets(p, origine);
        const IssueFichier issue = RemplacerFichier(p, choixGaz(QStringLiteral("C1")));
        if (!remplace) {
            QCOMPARE(int(issue.etat), int(Etat::Echec));
            QCOMPARE(int(issue.erreur.cause()), int(Cause::FichierEndommage));
            QCOMPARE(lireOctets(p), origine);
            return;
        }
        QVERIFY2(issue.etat == Etat::Remplace, qPrintable(issue.erreur.message(Langue::En)));
        QCOMPARE(lireOctets(p + ".bak"), origine);
        // The gas line and the validation it clears, nothing else.
        const QList<QByteArray> avant = bloc.split('\n');
        const QList<QByteArray> apres = donneesDe(p).split('\n');
        QCOMPARE(apres.size(), avant.size());
        for (int i = 0; i < avant.size(); ++i) {
            if (i == 13 + ChampMAG::Gaz)
                QVERIFY(apres[i].startsWith("\"C1\""));
            else if (i == 90)
                QVERIFY(apres[i].startsWith("0"));
            else
                QCOMPARE(apres[i], avant[i]);
        }
    }

    // A member whose name the working folder cannot hold would be lost to a rewrite (the opening
    // leaves it out): the sheet is left as it was, and the outcome names the member. One it can
    // hold is kept byte for byte, at its place, as any other member.
    void nomsDeMembres_data() { lignesNomsStockes(); }
    void nomsDeMembres()
    {
        QFETCH(QString, nom);
        QFETCH(bool, tenu);
        const QString p = chemin("P12.trvx");
        const MembreConteneur membre{nom, "x"};
        const MembreConteneur apres{QStringLiteral("Apres.Tmp"), "after it"};
        const QByteArray origine =
            conteneurBrut({{MembreFiche::Donnees, blocFiche(QStringLiteral("M21"))}, membre, apres});
        ecrireOctets(p, origine);
        const IssueFichier issue = RemplacerFichier(p, choixGaz(QStringLiteral("C1")));
        if (!tenu) {
            QCOMPARE(int(issue.etat), int(Etat::Echec));
            QCOMPARE(int(issue.erreur.cause()), int(Cause::Refus));
            for (Langue langue : {Langue::Fr, Langue::En})
                QVERIFY2(issue.erreur.message(langue).contains(nom), qPrintable(issue.erreur.message(langue)));
            QCOMPARE(lireOctets(p), origine);
            QVERIFY(!QFile::exists(p + ".bak"));
            return;
        }
        QVERIFY2(issue.etat == Etat::Remplace, qPrintable(issue.erreur.message(Langue::En)));
        QCOMPARE(lireOctets(p + ".bak"), origine);
        const QList<MembreConteneur> membres = membresDe(p);
        QCOMPARE(membres.size(), 3);
        QVERIFY(membres[0].donnees.contains("\"C1\""));
        QCOMPARE(membres[1], membre);
        QCOMPARE(membres[2], apres);
    }

    // A sheet is named as it is in its outcome, also when its name holds what a placeholder looks
    // like.
    void nomTelQuel()
    {
        const QString p = chemin("P %1 %2.trvx");
        ecrireOctets(p, QByteArray("\x05\x00\x00\x00garbage", 11));
        const IssueFichier issue = RemplacerFichier(p, choixGaz(QStringLiteral("C1")));
        QCOMPARE(int(issue.etat), int(Etat::Echec));
        QVERIFY2(issue.erreur.message(Langue::Fr).startsWith(QDir::toNativeSeparators(p) + QStringLiteral(" : ")),
                 qPrintable(issue.erreur.message(Langue::Fr)));
        QVERIFY2(issue.erreur.message(Langue::En).startsWith(QDir::toNativeSeparators(p) + QStringLiteral(": ")),
                 qPrintable(issue.erreur.message(Langue::En)));
    }

    // A read-only sheet or backup is replaced all the same and the new sheet is writable; the
    // backup is the old sheet as it was, read-only too, whether it is the old file under a second
    // name or a written copy.
    void lectureSeule_data()
    {
        QTest::addColumn<bool>("liens");
        QTest::addRow("linked backup") << true;
        QTest::addRow("written backup") << false;
    }
    void lectureSeule()
    {
        QFETCH(bool, liens);
        const QString p = chemin("P3.trvx");
        const QByteArray origine = fiche(membresFiche(QStringLiteral("M21")));
        ecrireOctets(p, origine);
        ecrireOctets(p + ".bak", "an old backup");
        const auto lecture = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(p, lecture));
        QVERIFY(QFile::setPermissions(p + ".bak", lecture));

        simulerLiensImpossibles(!liens);
        const IssueFichier i = RemplacerFichier(p, choixGaz(QStringLiteral("C1")));
        simulerLiensImpossibles(false);
        QCOMPARE(int(i.etat), int(Etat::Remplace));
        QCOMPARE(lireOctets(p + ".bak"), origine);
        QVERIFY(!(QFile::permissions(p + ".bak") & QFile::WriteOwner));
        QVERIFY(donneesDe(p).contains("\"C1\""));
        QVERIFY(QFile::permissions(p) & QFile::WriteOwner);
        QCOMPARE(contenu(m_dossier->path()).keys(), (QStringList{"P3.trvx", "P3.trvx.bak"}));
    }

    // The backup is the old sheet under a second name, or a written copy where the volume has no
    // links; a failure at any write leaves the sheet as it was, with only a finished backup.
    void sauvegarde_data()
    {
        QTest::addColumn<bool>("liens");
        QTest::addColumn<int>("limite"); // atomic writes fail after this many bytes; -1 never, 0 the old size
        QTest::addColumn<bool>("remplace");
        QTest::addColumn<bool>("sauvegarde");
        QTest::addRow("linked backup") << true << -1 << true << true;
        QTest::addRow("written backup") << false << -1 << true << true;
        QTest::addRow("backup cannot be written") << false << 10 << false << false;
        QTest::addRow("sheet cannot be written") << true << 0 << false << true;
        QTest::addRow("sheet cannot be written after a written backup") << false << 0 << false << true;
    }
    void sauvegarde()
    {
        QFETCH(bool, liens);
        QFETCH(int, limite);
        QFETCH(bool, remplace);
        QFETCH(bool, sauvegarde);
        const QString p = chemin("P4.trvx");
        const QByteArray origine = ficheEtAncienneSauvegarde(p);
        IssueFichier i;
        {
            simulerLiensImpossibles(!liens);
            // The new sheet is longer than the old one, so only its write goes past the old size.
            const EchecEcriture echec(limite > 0 ? limite : limite == 0 ? origine.size() : -1);
            i = RemplacerFichier(p, choixGaz(QStringLiteral("a much longer gas name")));
            simulerLiensImpossibles(false);
        }
        QCOMPARE(int(i.etat), int(remplace ? Etat::Remplace : Etat::Echec));
        if (!remplace)
            QCOMPARE(int(i.erreur.cause()), int(Cause::EcritureImpossible));
        QCOMPARE(donneesDe(p).contains("a much longer gas name"), remplace);
        QCOMPARE(lireOctets(p + ".bak"), sauvegarde ? origine : QByteArray("an older backup"));
        QCOMPARE(contenu(m_dossier->path()).keys(), (QStringList{"P4.trvx", "P4.trvx.bak"}));
        if (remplace) {
            // The backup stays the old sheet when the sheet is written again.
            ecrireOctets(p, "later");
            QCOMPARE(lireOctets(p + ".bak"), origine);
        }
    }

    // What is no plain file under the backup's name (through a link too) is not replaced: the
    // sheet is left as it was, and so is what bore the name. The summary's line names the sheet
    // first, as every other line of it does, then the backup and why.
    void sauvegardeImpossible_data()
    {
        QTest::addColumn<PasUnFichier>("sorte");
        QTest::addColumn<bool>("lien");
        QTest::addColumn<bool>("liens");
        QTest::addColumn<QString>("raison"); // in the interface language, French in the tests
        for (const bool liens : {true, false}) {
            const char *volume = liens ? "" : ", no links";
            QTest::addRow("a folder%s", volume)
                << PasUnFichier::Dossier << false << liens << "le chemin désigne un dossier";
            QTest::addRow("a named pipe%s", volume)
                << PasUnFichier::Tube << false << liens << "ce n'est pas un fichier";
            QTest::addRow("a link to a named pipe%s", volume)
                << PasUnFichier::Tube << true << liens << "ce n'est pas un fichier";
        }
    }
    void sauvegardeImpossible()
    {
        QFETCH(PasUnFichier, sorte);
        QFETCH(bool, lien);
        QFETCH(bool, liens);
        QFETCH(QString, raison);
        const QString p = chemin("P5.trvx");
        const QByteArray origine = fiche(membresFiche(QStringLiteral("M21")));
        ecrireOctets(p, origine);
        const QTemporaryDir ailleurs;
        const QString autre = lien ? ailleurs.filePath(QStringLiteral("autre")) : p + ".bak";
        QVERIFY(fairePasUnFichier(autre, sorte));
        if (lien)
            QVERIFY(QFile::link(autre, p + ".bak"));

        simulerLiensImpossibles(!liens);
        const IssueFichier i = RemplacerFichier(p, choixGaz(QStringLiteral("C1")));
        simulerLiensImpossibles(false);
        QCOMPARE(int(i.etat), int(Etat::Echec));
        const QString fiche = QDir::toNativeSeparators(p);
        const QString sauvegarde = QDir::toNativeSeparators(p + ".bak");
        QCOMPARE(i.erreur.message(Langue::Fr),
                 fiche + " : copie de sauvegarde impossible, fiche laissée telle quelle. Écriture impossible : "
                     + sauvegarde + " (" + raison + ")");
        QCOMPARE(i.erreur.message(Langue::En),
                 fiche
                     + ": the backup cannot be written; the sheet is left as it was. "
                       "Cannot write: "
                     + sauvegarde + " (" + raison + ")");
        QCOMPARE(lireOctets(p), origine);
        QCOMPARE(QFileInfo(p + ".bak").isSymLink(), lien);
        QVERIFY(QFileInfo(autre).exists() && !QFileInfo(autre).isFile());
        QCOMPARE(contenu(m_dossier->path()).keys(), (QStringList{"P5.trvx", "P5.trvx.bak"}));
    }

    // A backup is always a file of its own holding the old bytes, whatever bore its name: a link
    // to the sheet (as a former version left it), a link to a file elsewhere, or the sheet itself
    // under a second name (a run stopped before the sheet was replaced). No scratch file stays.
    void ancienneSauvegarde_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<bool>("liens");
        for (const bool liens : {true, false}) {
            const char *volume = liens ? "" : ", no links";
            QTest::addRow("a link to the sheet%s", volume) << "lien vers la fiche" << liens;
            QTest::addRow("a link to a file elsewhere%s", volume) << "lien ailleurs" << liens;
            QTest::addRow("the sheet under a second name%s", volume) << "meme fichier" << liens;
        }
    }
    void ancienneSauvegarde()
    {
        QFETCH(QString, genre);
        QFETCH(bool, liens);
        const QString p = chemin("P6.trvx");
        const QByteArray origine = fiche(membresFiche(QStringLiteral("M21")));
        ecrireOctets(p, origine);
        const QTemporaryDir ailleurs;
        const QString autre = ailleurs.filePath(QStringLiteral("autre.txt"));
        ecrireOctets(autre, "another file");
        if (genre == u"lien vers la fiche")
            QVERIFY(QFile::link(p, p + ".bak"));
        else if (genre == u"lien ailleurs")
            QVERIFY(QFile::link(autre, p + ".bak"));
        else
            QVERIFY(lierFichier(p, p + ".bak"));

        simulerLiensImpossibles(!liens);
        const IssueFichier i = RemplacerFichier(p, choixGaz(QStringLiteral("C1")));
        simulerLiensImpossibles(false);
        QCOMPARE(int(i.etat), int(Etat::Remplace));
        QVERIFY(!QFileInfo(p + ".bak").isSymbolicLink());
        QCOMPARE(lireOctets(p + ".bak"), origine);
        QVERIFY(donneesDe(p).contains("\"C1\""));
        QCOMPARE(lireOctets(autre), QByteArray("another file"));
        QCOMPARE(contenu(m_dossier->path()).keys(), (QStringList{"P6.trvx", "P6.trvx.bak"}));
    }

    // A sheet that is a symbolic link is refused: the file it leads to lies elsewhere and is not
    // replaced, and no backup is made of it.
    void ficheLienSymbolique()
    {
        const QTemporaryDir ailleurs;
        const QString cible = ailleurs.filePath(QStringLiteral("P7.trvx"));
        const QByteArray origine = fiche(membresFiche(QStringLiteral("M21")));
        ecrireOctets(cible, origine);
        const QString p = chemin("P7.trvx");
        QVERIFY(QFile::link(cible, p));

        const IssueFichier i = RemplacerFichier(p, choixGaz(QStringLiteral("C1")));
        QCOMPARE(int(i.etat), int(Etat::Echec));
        QCOMPARE(i.erreur.message(Langue::En),
                 QDir::toNativeSeparators(p)
                     + QStringLiteral(": it is a link to another file, which is not replaced."));
        QCOMPARE(lireOctets(cible), origine);
        QVERIFY(QFileInfo(p).isSymbolicLink());
        QCOMPARE(contenu(m_dossier->path()).keys(), QStringList{"P7.trvx"});
        QCOMPARE(contenu(ailleurs.path()).keys(), QStringList{"P7.trvx"});
    }

    // A sheet whose data block the rewrite leaves (an older layout, or no block at all) keeps it
    // byte for byte, but is backed up, loses the photos whose ticks are set and is repacked; the
    // outcome says why the data stay and which photos went.
    void donneesGardees_data()
    {
        QTest::addColumn<QList<MembreConteneur>>("membres");
        QTest::addColumn<bool>("assemblage");
        QTest::addColumn<bool>("macro");
        QTest::addColumn<QString>("raison");
        QByteArray v5 = blocFiche(QStringLiteral("M21"));
        v5.replace("Version 6.8", "Version 5.0");
        const QList<MembreConteneur> ancien = {{MembreFiche::Donnees, v5},
                                               {MembreFiche::image(0), QByteArray("BM assembly photo")},
                                               {MembreFiche::image(1), QByteArray("BM macro photo")},
                                               {MembreFiche::image(2), QByteArray("BM logo")}};
        const QString ancienFormat = QStringLiteral("Data of an older layout (Version 5.0): not replaced.");
        const QString sansDonnees = QStringLiteral("the sheet holds no data: nothing to replace.");
        QTest::addRow("older layout, assembly photo") << ancien << true << false << ancienFormat;
        QTest::addRow("older layout, macro-cut photo") << ancien << false << true << ancienFormat;
        QTest::addRow("older layout, no photo tick") << ancien << false << false << ancienFormat;
        QTest::addRow("no data block, both photos") << ancien.mid(1) << true << true << sansDonnees;
    }
    void donneesGardees()
    {
        QFETCH(QList<MembreConteneur>, membres);
        QFETCH(bool, assemblage);
        QFETCH(bool, macro);
        QFETCH(QString, raison);
        const QString p = chemin("P8.trvx");
        const QByteArray origine = fiche(membres);
        ecrireOctets(p, origine);
        ecrireOctets(p + ".bak", "an older backup");
        ChoixRemplacement c = choixGaz(QStringLiteral("C1"));
        c.cocheComboMAG[CocheMAG::PhotoAssemblage] = assemblage;
        c.cocheComboMAG[CocheMAG::PhotoMacro] = macro;

        const IssueFichier i = RemplacerFichier(p, c);
        QCOMPARE(int(i.etat), int(Etat::DonneesGardees));
        QCOMPARE(int(i.erreur.cause()), int(Cause::Refus));
        QCOMPARE(i.erreur.message(Langue::En), QDir::toNativeSeparators(p) + QStringLiteral(": ") + raison);
        QCOMPARE(i.assemblageRetire, assemblage);
        QCOMPARE(i.macroRetire, macro);
        QCOMPARE(lireOctets(p + ".bak"), origine);
        QList<MembreConteneur> attendus = membres;
        attendus.removeIf([&](const MembreConteneur &m) {
            return (assemblage && m.nom == MembreFiche::image(0)) || (macro && m.nom == MembreFiche::image(1));
        });
        QCOMPARE(membresDe(p), attendus);
        QCOMPARE(contenu(m_dossier->path()).keys(), (QStringList{"P8.trvx", "P8.trvx.bak"}));
    }

    // The program killed (SIGKILL) at a known point of a run, in a process of its own: right before
    // one of the renames that give the backup and the new sheet their names, or the atomic
    // writer's file its scratch name. The sheet is whole and as it was, the backup is the former
    // one or the sheet; the scratch files left go at the next start, and no other file goes: not
    // one merely named like them (as the run names them, as the atomic writer names its own, as
    // former versions named theirs), not those of a sheet outside the run.
    void arretBrutal_data()
    {
        QTest::addColumn<bool>("liens");
        QTest::addColumn<QString>("arret"); // the rename the process dies at: the first to a name matching this
        QTest::addColumn<bool>("sauvegardeFaite");
        for (const bool liens : {true, false}) {
            const char *volume = liens ? "" : ", no links";
            QTest::addRow("backup, before it takes its name%s", volume) << liens << "\\.bak$" << false;
            QTest::addRow("new sheet, before it takes its name%s", volume) << liens << "/P9\\.trvx$" << true;
            // With links, the backup is made without it: the new sheet's.
            QTest::addRow("the atomic writer's file, before it takes the scratch name%s", volume)
                << liens << "\\.remplacement-[0-9a-f]{8}$" << liens;
        }
    }
    void arretBrutal()
    {
        QFETCH(bool, liens);
        QFETCH(QString, arret);
        QFETCH(bool, sauvegardeFaite);
        const QString p = chemin("P9.trvx");
        const QByteArray origine = ficheEtAncienneSauvegarde(p);
        const QStringList autres{"P9.trvx.remplacement-0123abcd", "P9.trvx.remplacement-0123abcd.Ab12Cd",
                                 "P9.trvx.bak.0123abcd.lien", "P9.trvx.remplacement-notes",
                                 "Q.trvx.remplacement-0123abcd"};
        for (const QString &nom : autres)
            ecrireOctets(m_dossier->filePath(nom), "other");
        QStringList attendus = QStringList{"P9.trvx", "P9.trvx.bak"} + autres;
        attendus.sort();

        ProgrammeExterne enfant(QStringLiteral(ENFANT_REMPLACEMENT), {QStringLiteral("C1"), p},
                                environnementEnfant(liens, QStringLiteral("TREVOLUX_ARRET"), arret));
        QVERIFY(enfant.attendre(30000));
        QCOMPARE(enfant.signal(), SIGKILL);

        QCOMPARE(lireOctets(p), origine);
        QCOMPARE(lireOctets(p + ".bak"), sauvegardeFaite ? origine : QByteArray("an older backup"));
        QStringList restes = contenu(m_dossier->path()).keys();
        restes.removeIf([&](const QString &nom) { return attendus.contains(nom); });
        QVERIFY2(!restes.isEmpty(), "the killed run left no scratch file");

        DossierExecution::nettoyerAbandonnes();
        QCOMPARE(contenu(m_dossier->path()).keys(), attendus);
        for (const QString &nom : autres)
            QCOMPARE(lireOctets(m_dossier->filePath(nom)), QByteArray("other"));

        const QList<IssueFichier> issues = RemplacerFichiers({p}, choixGaz(QStringLiteral("C1")));
        QCOMPARE(int(issues[0].etat), int(Etat::Remplace));
        QCOMPARE(lireOctets(p + ".bak"), origine);
        QVERIFY(donneesDe(p).contains("\"C1\""));
        QCOMPARE(contenu(m_dossier->path()).keys(), attendus);
    }

    // Another copy of the program runs a batch over the sheet and is held right before one of its
    // renames, its scratch file there, while this one starts and runs a batch over the same sheet:
    // the other's scratch file stays, and its run ends with the sheet replaced as it asked.
    void autreExecutionVivante_data()
    {
        QTest::addColumn<bool>("liens");
        QTest::addColumn<QString>("pause"); // the rename the other run waits at
        for (const bool liens : {true, false}) {
            const char *volume = liens ? "" : ", no links";
            QTest::addRow("its backup, before it takes its name%s", volume) << liens << "\\.bak$";
            QTest::addRow("its new sheet, before it takes its name%s", volume) << liens << "/P11\\.trvx$";
        }
    }
    void autreExecutionVivante()
    {
        QFETCH(bool, liens);
        QFETCH(QString, pause);
        const QString p = chemin("P11.trvx");
        ficheEtAncienneSauvegarde(p);
        ProgrammeExterne autre(QStringLiteral(ENFANT_REMPLACEMENT), {QStringLiteral("C1"), p},
                               environnementEnfant(liens, QStringLiteral("TREVOLUX_PAUSE"), pause));
        QCOMPARE(autre.ligne(30000), std::optional<QByteArray>("pause"));
        QStringList brouillons = contenu(m_dossier->path()).keys();
        brouillons.removeAll(QStringLiteral("P11.trvx"));
        brouillons.removeAll(QStringLiteral("P11.trvx.bak"));
        QVERIFY2(!brouillons.isEmpty(), "the other run has no scratch file");

        DossierExecution::nettoyerAbandonnes();
        const QList<IssueFichier> issues = RemplacerFichiers({p}, choixGaz(QStringLiteral("C2")));
        QCOMPARE(int(issues[0].etat), int(Etat::Remplace));
        for (const QString &nom : brouillons)
            QVERIFY2(QFileInfo::exists(m_dossier->filePath(nom)), qPrintable(nom));

        autre.fermerEntree();
        QVERIFY(autre.attendre(30000));
        QCOMPARE(autre.code(), 0);
        QVERIFY(donneesDe(p).contains("\"C1\""));
        QCOMPARE(contenu(m_dossier->path()).keys(), (QStringList{"P11.trvx", "P11.trvx.bak"}));
    }

    // The new sheet and a written backup are read back before they take their names: bytes that
    // do not reach the disk as they were written (a failing disk or driver changes one, and the
    // write reports success) leave the sheet as it was, with a finished backup or the former one,
    // and no scratch file.
    void ecritureAlteree_data()
    {
        QTest::addColumn<bool>("liens");
        QTest::addColumn<bool>("sauvegardeFaite");
        QTest::addRow("linked backup, new sheet changed") << true << true;
        QTest::addRow("written backup changed") << false << false;
    }
    void ecritureAlteree()
    {
        QFETCH(bool, liens);
        QFETCH(bool, sauvegardeFaite);
        const QString p = chemin("P10.trvx");
        const QByteArray origine = ficheEtAncienneSauvegarde(p);

        ProgrammeExterne enfant(
            QStringLiteral(ENFANT_REMPLACEMENT), {QStringLiteral("C1"), p},
            environnementEnfant(liens, QStringLiteral("TREVOLUX_ALTERE"), QStringLiteral("macro photo")));
        QVERIFY(enfant.attendre(30000));
        QCOMPARE(enfant.code(), 1); // the sheet failed

        QCOMPARE(lireOctets(p), origine);
        QCOMPARE(lireOctets(p + ".bak"), sauvegardeFaite ? origine : QByteArray("an older backup"));
        QCOMPARE(contenu(m_dossier->path()).keys(), (QStringList{"P10.trvx", "P10.trvx.bak"}));
    }

    void bilan_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<int>("detailMax");
        QTest::addColumn<QString>("texte");
        QTest::addRow("French")
            << Langue::Fr << 15
            << "Remplacement terminé.\n\n"
               "2 fiches modifiées (chaque ancienne est gardée sous le même nom suivi de .bak).\n\n"
               "4 fiches dont les données ne sont pas remplacées (chaque ancienne est gardée sous le même nom suivi de "
               ".bak) :\n- /f/C.trvx : ancien\n- /f/F.trvx : sans données. Photo d'assemblage retirée.\n"
               "- /f/G.trvx : ancien. Photo de coupe macro retirée.\n"
               "- /f/H.trvx : ancien. Photos d'assemblage et de coupe macro retirées.\n\n"
               "2 fiches en échec, laissées telles quelles :\n- /f/D.trvx : abîmé\n- /f/E.trvx : absent";
        QTest::addRow("English, one named")
            << Langue::En << 1
            << "Replacement finished.\n\n"
               "2 sheets changed (each former one is kept under the same name followed by .bak).\n\n"
               "4 sheets whose data are not replaced (each former one is kept under the same name followed by .bak):\n"
               "- /f/C.trvx: old\n... and 3 more.\n\n"
               "2 sheets failed and were left as they were:\n- /f/D.trvx: damaged\n... and 1 more.";
        QTest::addRow("English, the photos")
            << Langue::En << 4
            << "Replacement finished.\n\n"
               "2 sheets changed (each former one is kept under the same name followed by .bak).\n\n"
               "4 sheets whose data are not replaced (each former one is kept under the same name followed by .bak):\n"
               "- /f/C.trvx: old\n- /f/F.trvx: no data. Assembly photo removed.\n"
               "- /f/G.trvx: old. Macro-cut photo removed.\n"
               "- /f/H.trvx: old. Assembly and macro-cut photos removed.\n\n"
               "2 sheets failed and were left as they were:\n- /f/D.trvx: damaged\n- /f/E.trvx: missing";
    }
    void bilan()
    {
        QFETCH(Langue, langue);
        QFETCH(int, detailMax);
        QFETCH(QString, texte);
        const auto issue = [](const char *nom, Etat etat, const char *fr, const char *en, bool assemblage = false,
                              bool macro = false) {
            const QString n = QString::fromLatin1(nom);
            return IssueFichier{n, etat,
                                Erreur(Cause::Refus, n + QStringLiteral(" : ") + QString::fromUtf8(fr),
                                       n + QStringLiteral(": ") + QString::fromUtf8(en)),
                                assemblage, macro};
        };
        const QList<IssueFichier> issues{
            {QStringLiteral("/f/A.trvx"), Etat::Remplace, {}},
            issue("/f/C.trvx", Etat::DonneesGardees, "ancien", "old"),
            issue("/f/D.trvx", Etat::Echec, "abîmé", "damaged"),
            {QStringLiteral("/f/B.trvx"), Etat::Remplace, {}},
            issue("/f/F.trvx", Etat::DonneesGardees, "sans données.", "no data.", true),
            issue("/f/E.trvx", Etat::Echec, "absent", "missing"),
            issue("/f/G.trvx", Etat::DonneesGardees, "ancien.", "old.", false, true),
            issue("/f/H.trvx", Etat::DonneesGardees, "ancien.", "old.", true, true),
        };
        QCOMPARE(BilanRemplacement(issues, langue, detailMax), texte);
    }

private:
    // The environment of EnfantRemplacement, which replaces a sheet's gas by "C1": with the
    // variable given set, on a volume without links unless liens.
    static QStringList environnementEnfant(bool liens, const QString &variable, const QString &valeur)
    {
        QStringList env{variable + QLatin1Char('=') + valeur};
        if (!liens)
            env << QStringLiteral("TREVOLUX_SANS_LIENS=1");
        return env;
    }

    // A sheet as saved, with an older backup beside it; the sheet's bytes.
    static QByteArray ficheEtAncienneSauvegarde(const QString &p)
    {
        const QByteArray origine = fiche(membresFiche(QStringLiteral("M21")));
        ecrireOctets(p, origine);
        ecrireOctets(p + ".bak", "an older backup");
        return origine;
    }

    QString chemin(const char *nom) const { return m_dossier->filePath(QString::fromLatin1(nom)); }

    std::unique_ptr<QTemporaryDir> m_dossier;
    std::unique_ptr<QTemporaryDir> m_travail;
    std::unique_ptr<ZoneTemporaire> m_zone;
};

QTEST_GUILESS_MAIN(TestRemplacementFichiers)
#include "TestRemplacementFichiers.moc"
