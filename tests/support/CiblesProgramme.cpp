/*
 * Builds, for tests of commands that write a user-named file, every kind of place such a file may
 * land, and checks afterwards what was touched. The constructor lays down the archive databases,
 * the open sheet, the program's list, help and font files and the settings file. cible then turns
 * each case into a path, making the link, pipe, folder or stale file it needs under the targets'
 * folder. lignes and tableau give the rows a data-driven test runs over, each naming a case and
 * the refusal text expected for it. octets snapshots the contents of both folders and the program
 * files, so a test can compare before and after.
 */
#include "CiblesProgramme.h"

#include "EnvironnementTest.h"
#include "PasUnFichier.h"

#include "archive/FichierCompresse.h"
#include "platform/DossierProgramme.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/ConteneurFiche.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

using Cible = CiblesProgramme::Cible;

// Contents for the sheet member, the compressed database, and the program's list, help and font
// files, written only to give each file its own bytes.
const QByteArray kBloc = QByteArrayLiteral("\"Version 6.8\"\r\n\"\"\r\n");
const QByteArray kTexteBase = QByteArrayLiteral("\"#;#;1.2\r\"\r\n");
const QByteArray kListe = QByteArrayLiteral("Argon\r\nCO2\r\n");
const QByteArray kAide = QByteArrayLiteral("%PDF-1.5\n% help\n");
const QByteArray kPolice = QByteArrayLiteral("StartFontMetrics 4.1\nFontName Helvetica\nEndFontMetrics\n");

// A link is made at `nom` pointing to `existant`, hard when `dur` is true and symbolic otherwise.
void lier(const QString &existant, const QString &nom, bool dur)
{
    namespace fs = std::filesystem;
    // The std::filesystem calls fail when `nom` already exists, so whatever a previous case left
    // there is removed first.
    QFile::remove(nom);
    std::error_code ec;
    if (dur)
        fs::create_hard_link(existant.toStdU16String(), nom.toStdU16String(), ec);
    else
        fs::create_symlink(existant.toStdU16String(), nom.toStdU16String(), ec);
    // A failed link records a test failure with the system's message and only leaves this helper,
    // so cible still returns the path.
    QVERIFY2(!ec, ec.message().c_str());
}

void faire(const QString &chemin, PasUnFichier sorte)
{
    // As with lier, a failure here records against the running test and returns from this helper
    // only.
    QVERIFY(fairePasUnFichier(chemin, sorte));
}

} // namespace

CiblesProgramme::CiblesProgramme(const QString &archives, const QString &sorties)
    : dossierArchive(archives)
    , dossier(sorties)
    , basePA(archives + QStringLiteral("/ArchivePA.trvd"))
    , basePB(archives + QStringLiteral("/ArchivePB.trvd"))
    , ficheOuverte(sorties + QStringLiteral("/ouverte.trvx"))
    , listeProgramme(RepertoireProgramme() + QStringLiteral("/Menu/GAZ"))
    , aideProgramme(RepertoireProgramme() + QStringLiteral("/Doc/Aide.pdf"))
    , policeProgramme(RepertoireProgramme() + QStringLiteral("/Fonts/Helvetica.afm"))
    , m_fiche(*ConteneurFiche::assembler({{MembreFiche::Donnees, kBloc}}))
    , m_base(*FichierCompresse::compresser(kTexteBase))
{
    // PA is kept when it is already there, so a test that wrote its own shown database before
    // building this keeps it; PB and the open sheet are always rewritten.
    if (!QFile::exists(basePA))
        ecrireOctets(basePA, m_base);
    ecrireOctets(basePB, m_base);
    ecrireOctets(ficheOuverte, m_fiche);
    QDir().mkpath(dossier);
    for (const auto &[fichier, octets] :
         {std::pair{listeProgramme, kListe}, {aideProgramme, kAide}, {policeProgramme, kPolice}}) {
        // The program's files are written only when absent, so contents a test environment already
        // put there survive.
        if (!QFile::exists(fichier))
            ecrireOctets(fichier, octets);
    }
    // An empty settings file is enough to give Reglages and LienReglages an existing target.
    if (!QFile::exists(ReglagesRegistre::fichier()))
        ecrireOctets(ReglagesRegistre::fichier(), {});
}

FichiersProgramme CiblesProgramme::fichiers(bool navigateur) const
{
    // Only the browser's exports have a shown database; the main window's commands get an empty
    // path in its place.
    return {dossierArchive, navigateur ? basePA : QString(), ficheOuverte};
}

QString CiblesProgramme::cible(Cible cas, const QString &nom) const
{
    // Cases that return early name a program file by its own path and create nothing; the others
    // make something at `chemin` and fall through to return it.
    const QString chemin = dossier + QLatin1Char('/') + nom;
    switch (cas) {
    case Cible::BaseAffichee:
        return basePA;
    case Cible::BaseAfficheeLien:
        lier(basePA, chemin, false);
        break;
    case Cible::AutrePosition:
        return basePB;
    case Cible::AutrePositionLienDur:
        lier(basePB, chemin, true);
        break;
    case Cible::FicheOuverteLienDur:
        lier(ficheOuverte, chemin, true);
        break;
    case Cible::AutreFiche:
        ecrireOctets(chemin, m_fiche);
        break;
    case Cible::BaseRenommee:
        ecrireOctets(chemin, m_base);
        break;
    case Cible::Ordinaire:
        ecrireOctets(chemin, "old plain file\r\n");
        break;
    case Cible::ListeProgramme:
        return listeProgramme;
    // Only the path is returned; TEMP/nom is not created here.
    case Cible::NouveauProgramme:
        return RepertoireProgramme() + QStringLiteral("/TEMP/") + nom;
    case Cible::AideProgramme:
        return aideProgramme;
    case Cible::PoliceProgramme:
        return policeProgramme;
    case Cible::LienProgramme:
        lier(aideProgramme, chemin, false);
        break;
    // Links to TEMP/nouveau, which this code never creates, so the link dangles.
    case Cible::LienNouveauProgramme:
        lier(RepertoireProgramme() + QStringLiteral("/TEMP/nouveau"), chemin, false);
        break;
    case Cible::DossierLieProgramme:
        // The link is always named "lien" in the targets' folder, and the returned path goes
        // through it, so for nom "sortie.out" it is dossier/lien/sortie.out, a file in TEMP.
        lier(RepertoireProgramme() + QStringLiteral("/TEMP"), dossier + QStringLiteral("/lien"), false);
        return dossier + QStringLiteral("/lien/") + nom;
    case Cible::DossierUtilisateur:
        QDir().mkpath(RepertoireProgramme() + QStringLiteral("/Fiches"));
        return RepertoireProgramme() + QStringLiteral("/Fiches/") + nom;
    case Cible::PrixProgramme:
        return RepertoireProgramme() + QStringLiteral("/ConfigurationPrix");
    case Cible::LienExecutable:
        lier(QCoreApplication::applicationFilePath(), chemin, false);
        break;
    // "menu" differs from the program's "Menu" only in case, so on a case-sensitive file system it
    // is a separate folder made here.
    case Cible::DossierCasse:
        QDir().mkpath(RepertoireProgramme() + QStringLiteral("/menu"));
        return RepertoireProgramme() + QStringLiteral("/menu/") + nom;
    case Cible::Reglages:
        return ReglagesRegistre::fichier();
    case Cible::LienReglages:
        lier(ReglagesRegistre::fichier(), chemin, false);
        break;
    case Cible::NouvelleBase:
        return dossierArchive + QStringLiteral("/ArchiveHL.trvd");
    case Cible::LienNouvelleBase:
        // ArchiveJL.trvd is never written here, so the link points at a database name not taken
        // yet.
        lier(dossierArchive + QStringLiteral("/ArchiveJL.trvd"), chemin, false);
        break;
    case Cible::Tube:
        faire(chemin, PasUnFichier::Tube);
        break;
    case Cible::LienTube:
        // The pipe is always named "tube" and sits beside the link, so both land in the targets'
        // folder.
        faire(dossier + QStringLiteral("/tube"), PasUnFichier::Tube);
        lier(dossier + QStringLiteral("/tube"), chemin, false);
        break;
    case Cible::Dossier:
        faire(chemin, PasUnFichier::Dossier);
        break;
    }
    return chemin;
}

QHash<QString, QByteArray> CiblesProgramme::octets(const QString &sauf) const
{
    QHash<QString, QByteArray> tous;
    for (const QString &d : {dossierArchive, dossier}) {
        // QDir::System also lists entries that are not regular files, such as pipes and dangling
        // links, which Files alone would skip.
        QDirIterator fichiers(d, QDir::Files | QDir::System, QDirIterator::Subdirectories);
        while (fichiers.hasNext()) {
            const QString f = fichiers.next();
            // Links are recorded by the path they hold rather than by content, so replacing a link
            // with a file changes its entry.
            if (f != sauf)
                tous.insert(f, QFileInfo(f).isSymLink() ? QFileInfo(f).symLinkTarget().toUtf8() : lireOctets(f));
        }
    }
    // These three sit in the program folder, outside both walked folders, so they are added by
    // hand.
    for (const QString &f : {listeProgramme, aideProgramme, policeProgramme})
        tous.insert(f, lireOctets(f));
    return tous;
}

QList<CiblesProgramme::Ligne> CiblesProgramme::lignes(ProduitExport produit, bool cheminsPropres)
{
    const QString programme = QStringLiteral("base de données d'archive du programme");
    const QString nomDeBase = QStringLiteral("que l'archive garde pour la base de données d'une position");
    const QString dossierProgramme = QStringLiteral("dans un dossier du programme");
    const QString reglages = QStringLiteral("fichier des réglages");
    const QString pasUnFichier = QStringLiteral("ne désigne pas un fichier ordinaire");
    // An empty refusal means the command is expected to replace the file. AutreFiche is replaced
    // only when the product is a sheet, and BaseRenommee only when it is a database.
    const QList<Ligne> toutes = {
        {"the database shown", Cible::BaseAffichee, programme},
        {"a symbolic link to the database shown", Cible::BaseAfficheeLien, programme},
        {"another position's database", Cible::AutrePosition, programme},
        {"a hard link to another position's database", Cible::AutrePositionLienDur, programme},
        {"a hard link to the open sheet", Cible::FicheOuverteLienDur, QStringLiteral("la fiche ouverte")},
        {"another sheet", Cible::AutreFiche,
         produit == ProduitExport::Fiche ? QString() : QStringLiteral("une fiche paramètre")},
        {"a database under another name", Cible::BaseRenommee,
         produit == ProduitExport::Base ? QString() : QStringLiteral("une base de données d'archive :")},
        {"a plain file", Cible::Ordinaire, QString()},
        {"the program's list file", Cible::ListeProgramme, dossierProgramme},
        {"a new file in the program's working folder", Cible::NouveauProgramme, dossierProgramme},
        {"the program's help", Cible::AideProgramme, dossierProgramme},
        {"the program's font", Cible::PoliceProgramme, dossierProgramme},
        {"a symbolic link to the program's help", Cible::LienProgramme, dossierProgramme},
        {"a symbolic link to a new file in the program folder", Cible::LienNouveauProgramme, dossierProgramme},
        {"a folder linked to the program's working folder", Cible::DossierLieProgramme, dossierProgramme},
        {"a new file in a folder of the user's own in the program folder", Cible::DossierUtilisateur, QString()},
        {"the program's price file, not there yet", Cible::PrixProgramme,
         QStringLiteral("porte le nom d'un fichier du programme")},
        {"a symbolic link to the program's executable", Cible::LienExecutable,
         QStringLiteral("mène à un fichier du programme")},
        {"a new file in the program's list folder in another letter case", Cible::DossierCasse, dossierProgramme},
        {"the settings file", Cible::Reglages, reglages},
        {"a symbolic link to the settings file", Cible::LienReglages, reglages},
        {"a position's database name not taken yet", Cible::NouvelleBase, nomDeBase},
        {"a symbolic link to a position's database name not taken yet", Cible::LienNouvelleBase, nomDeBase},
        {"a named pipe", Cible::Tube, pasUnFichier},
        {"a symbolic link to a named pipe", Cible::LienTube, pasUnFichier},
        {"a folder", Cible::Dossier, pasUnFichier},
    };
    // The targets that are named by their own paths, not made in the targets' folder.
    const Cible propres[] = {Cible::BaseAffichee,        Cible::AutrePosition,      Cible::ListeProgramme,
                             Cible::AideProgramme,       Cible::PoliceProgramme,    Cible::NouveauProgramme,
                             Cible::DossierLieProgramme, Cible::DossierUtilisateur, Cible::PrixProgramme,
                             Cible::DossierCasse,        Cible::Reglages,           Cible::NouvelleBase};
    // With cheminsPropres false, the twelve cases in propres are dropped from the 26, leaving 14
    // rows, all reached through links or made files.
    QList<Ligne> choisies;
    for (const Ligne &l : toutes) {
        if (cheminsPropres || std::find(std::begin(propres), std::end(propres), l.cas) == std::end(propres))
            choisies.append(l);
    }
    return choisies;
}

void CiblesProgramme::tableau(ProduitExport produit, bool cheminsPropres)
{
    // Cible can be a column type only because the header declares it as a metatype. Each row's nom
    // becomes its data tag, so the names must stay distinct.
    QTest::addColumn<Cible>("cas");
    QTest::addColumn<QString>("refus");
    for (const Ligne &l : lignes(produit, cheminsPropres))
        QTest::newRow(l.nom) << l.cas << l.refus;
}
