#include "CiblesProgramme.h"
#include "DossierEchange.h"
#include "EnvironnementTest.h"
#include "PasUnFichier.h"

#include "archive/CibleExport.h"
#include "archive/FichierCompresse.h"
#include "platform/DossierExecution.h"
#include "platform/LienFichier.h"
#include "platform/ReglagesRegistre.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

Q_DECLARE_METATYPE(ProduitExport)

using Cible = CiblesProgramme::Cible;

// How a test reaches one of the program's files: by its own path, or by a link of the user's.
enum class Acces { Propre, Lien, LienDeLien, LienDur };
Q_DECLARE_METATYPE(Acces)

// What a second account put in place of the run's working folder, renamed away: nothing, a link to
// a folder of the user's, or a folder.
enum class Echange { Aucun, Lien, Dossier };
Q_DECLARE_METATYPE(Echange)

// Where the file named lies: under the name the run gave its folder, through a link of the user's
// to that name, in the user's folder, or in the folder renamed away.
enum class Ou { NomDuDossier, Raccourci, Maison, Renomme };
Q_DECLARE_METATYPE(Ou)

namespace {

// A database whose container is many times the bytes a look at its beginning reads.
QByteArray grandeBase()
{
    QRandomGenerator hasard(7);
    QByteArray texte;
    while (texte.size() < 256 * 1024)
        texte += '"' + QByteArray::number(hasard.generate64(), 16) + ";#\r\"\r\n";
    const QByteArray base = *FichierCompresse::compresser(texte);
    [&] { QVERIFY(base.size() > 16 * FichierCompresse::DebutLu); }();
    return base;
}

// A sheet file of one member of one byte, the member's length as given.
QByteArray ficheUnMembre(const QByteArray &nom, qint32 longueur)
{
    QByteArray octets(12, Qt::Uninitialized);
    qToLittleEndian<qint32>(1, octets.data());
    qToLittleEndian<qint32>(qint32(nom.size()), octets.data() + 4);
    qToLittleEndian<qint32>(longueur, octets.data() + 8);
    return octets.left(8) + nom + octets.mid(8) + "x";
}

} // namespace

// Which files a command may replace when the user names them: never the program's own, whatever
// the path that reaches them, and never a sheet or a database it does not write. Only the file's
// first bytes tell what it is.
class TestCibleExport : public QObject
{
    Q_OBJECT

private slots:
    // The run's working folder, in the temporary area where the program may not write its TEMP:
    // what the user names there is refused, since the folder goes when the run ends; a file
    // beside it is not.
    void dossierDeTravailHorsDuProgramme()
    {
        EnvironnementTest env;
        const ZoneTemporaire zone(env.chemin(QStringLiteral("zone")));
        QVERIFY(QDir(env.dossierProgramme() + QStringLiteral("/TEMP")).removeRecursively());
        const Resultat<QString> travail = DossierExecution::obtenir();
        QVERIFY(travail.ok() && travail.valeur->startsWith(zone.dossier()));
        for (const char *nom : {"Donnees.Tmp", "Trevolux_42.trvx"}) {
            const QString cible = *travail.valeur + QLatin1Char('/') + QLatin1String(nom);
            const Erreur erreur = refuserCible(cible, {}, ProduitExport::Fiche);
            QCOMPARE(erreur.cause(), Erreur::Cause::Refus);
            QVERIFY2(erreur.message(Langue::Fr).contains(QStringLiteral("dossier de travail du programme")),
                     qPrintable(erreur.message(Langue::Fr)));
        }
        QVERIFY(!refuserCible(zone.dossier() + QStringLiteral("/Trevolux_42.trvx"), {}, ProduitExport::Fiche));
    }

    // The working folder is the folder the run holds, reached through a link of the user's too,
    // while its name leads to it. A link or a folder a second account put under that name (a TEMP
    // writable by all and not sticky) is not the run's, and what the user names through it is the
    // user's; nor is the folder renamed away, which the run leaves.
    void dossierDeTravailTenu_data()
    {
        QTest::addColumn<Echange>("echange");
        QTest::addColumn<Ou>("ou");
        QTest::addColumn<bool>("refusee");
        QTest::addRow("in the folder the run holds") << Echange::Aucun << Ou::NomDuDossier << true;
        QTest::addRow("through a link of the user's to it") << Echange::Aucun << Ou::Raccourci << true;
        QTest::addRow("swapped for a link, named through it") << Echange::Lien << Ou::NomDuDossier << false;
        QTest::addRow("swapped for a link, in the user's folder") << Echange::Lien << Ou::Maison << false;
        QTest::addRow("swapped for a link, in the folder renamed away") << Echange::Lien << Ou::Renomme << false;
        QTest::addRow("replaced by another folder") << Echange::Dossier << Ou::NomDuDossier << false;
    }
    void dossierDeTravailTenu()
    {
        QFETCH(Echange, echange);
        QFETCH(Ou, ou);
        QFETCH(bool, refusee);
        EnvironnementTest env;
        const ZoneTemporaire zone(env.chemin(QStringLiteral("zone")));
        QVERIFY(QDir(env.dossierProgramme() + QStringLiteral("/TEMP")).removeRecursively());
        const Resultat<QString> travail = DossierExecution::obtenir();
        QVERIFY(travail.ok() && travail.valeur->startsWith(zone.dossier()));
        const QString maison = env.chemin(QStringLiteral("maison"));
        QVERIFY(QDir().mkpath(maison));
        const QString raccourci = env.chemin(QStringLiteral("raccourci"));
        QVERIFY(QFile::link(*travail.valeur, raccourci));
        QString renomme;
        if (echange != Echange::Aucun) {
            renomme = echangerDossier(*travail.valeur, echange == Echange::Lien ? maison : QString());
            QVERIFY(!renomme.isEmpty());
        }
        const QString dossiers[] = {*travail.valeur, raccourci, maison, renomme};
        const QString cible = dossiers[int(ou)] + QStringLiteral("/Trevolux_42.trvx");
        const Erreur erreur = refuserCible(cible, {}, ProduitExport::Fiche);
        if (!refusee) {
            QVERIFY2(!erreur, qPrintable(erreur.message(Langue::Fr)));
            return;
        }
        QCOMPARE(erreur.cause(), Erreur::Cause::Refus);
        QVERIFY2(erreur.message(Langue::Fr).contains(QStringLiteral("dossier de travail du programme")),
                 qPrintable(erreur.message(Langue::Fr)));
    }

    void fichiersDuProgramme_data()
    {
        QTest::addColumn<ProduitExport>("produit");
        QTest::addColumn<Cible>("cas");
        QTest::addColumn<QString>("refus");
        const std::pair<const char *, ProduitExport> produits[] = {{"document", ProduitExport::Document},
                                                                   {"sheet copy", ProduitExport::Fiche},
                                                                   {"database copy", ProduitExport::Base}};
        for (const auto &[nom, produit] : produits) {
            for (const CiblesProgramme::Ligne &l : CiblesProgramme::lignes(produit))
                QTest::addRow("%s, %s", nom, l.nom) << produit << l.cas << l.refus;
        }
    }
    void fichiersDuProgramme()
    {
        QFETCH(ProduitExport, produit);
        QFETCH(Cible, cas);
        QFETCH(QString, refus);
        EnvironnementTest env;
        CiblesProgramme cibles(env.chemin(QStringLiteral("Archives")), env.chemin(QStringLiteral("Sorties")));
        const QString cible = cibles.cible(cas);
        const Erreur erreur = refuserCible(cible, cibles.fichiers(true), produit);
        if (refus.isEmpty()) {
            QVERIFY2(!erreur, qPrintable(erreur.message(Langue::Fr)));
            return;
        }
        QCOMPARE(erreur.cause(), Erreur::Cause::Refus);
        for (Langue langue : {Langue::Fr, Langue::En})
            QVERIFY(erreur.message(langue).contains(QDir::toNativeSeparators(cible)));
        QVERIFY2(erreur.message(Langue::Fr).contains(refus), qPrintable(erreur.message(Langue::Fr)));
    }

    // What of the program folder is the program's: its folders, whatever is or will be in them,
    // whatever their letter case, and its files by their names, there or not yet; whatever path
    // reaches them. A folder of the user's own there is the user's, and so is the folder's root
    // beside them. "%exe": the executable's name.
    void nomsDuProgramme_data()
    {
        QTest::addColumn<QString>("chemin"); // in the program folder
        QTest::addColumn<QString>("lien");   // a symbolic link made there first, "" for none
        QTest::addColumn<QString>("vers");   // where it leads, in the program folder
        QTest::addColumn<QString>("refus");  // the message, %1 the file; "" where it is written
        const QString dossier =
            QStringLiteral("Le fichier %1 est dans un dossier du programme : le programme n'y écrit que ses propres "
                           "fichiers.");
        const QString fichier =
            QStringLiteral("Le fichier %1 porte le nom d'un fichier du programme : seul le programme l'écrit.");
        const QString lienFichier =
            QStringLiteral("Le fichier %1 mène à un fichier du programme : seul le programme l'écrit.");
        // clang-format off
        const char *dansSesDossiers[] = {
            "Images/Angle0.jpg", "Images/ImpactFil.jpg", "Images/LogoDef.jpg", "Images/LogoSR1", "Images/LogoTemp",
            "Images/nouvelle.jpg", "Images/imagesPDF/nouvelle.jpg", "Images/imagesPDF/PA/nouvelle.jpg",
            "Fonts/Helvetica.afm", "Fonts/MustRead.html", "Fonts/nouvelle.afm", "Doc/Aide.pdf", "Doc/Aide_En.pdf",
            "Doc/nouvelle.pdf", "Menu/GAZ", "Menu/NomVerificateur", "Menu/NomApprobateur", "Menu/Usine",
            "Menu/nouvelle", "TEMP/nouvelle.trvx", "TEMP/trevolux-abcdef/Donnees.Tmp", "Base/Archive",
            "Base/ArchivePA", "Base/nouvelle.csv",
            "images/nouvelle.jpg", "IMAGES/LogoSR1", "fonts/nouvelle.afm", "doc/aide.pdf", "menu/gaz", "Temp/x",
            "base/x"};
        for (const char *c : dansSesDossiers)
            QTest::addRow("%s", c) << c << "" << "" << dossier;
        QTest::addRow("the price file") << "ConfigurationPrix" << "" << "" << fichier;
        QTest::addRow("the price file, lower case") << "configurationprix" << "" << "" << fichier;
        QTest::addRow("the price file, upper case") << "CONFIGURATIONPRIX" << "" << "" << fichier;
        QTest::addRow("the executable's name") << "%exe" << "" << "" << fichier;
        QTest::addRow("dots into the program's lists") << "Fiches/../Menu/GAZ" << "" << "" << dossier;
        QTest::addRow("a folder of the user's linked to the lists")
            << "Fiches/lien/nouvelle" << "Fiches/lien" << "Menu" << dossier;
        QTest::addRow("a link outside to the price file's name")
            << "../dehors/prix" << "../dehors/prix" << "ConfigurationPrix" << lienFichier;
        QTest::addRow("a link outside, named as the price file, to its name")
            << "../dehors/ConfigurationPrix" << "../dehors/ConfigurationPrix" << "ConfigurationPrix" << lienFichier;
        QTest::addRow("the price file's name through a folder linked to the program folder")
            << "Fiches/racine/ConfigurationPrix" << "Fiches/racine" << "." << fichier;
        QTest::addRow("the program's lists, a link to a folder elsewhere")
            << "Menu/GAZ" << "Menu" << "../ListesAilleurs" << dossier;
        QTest::addRow("a folder of the user's") << "Fiches/nouvelle.trvx" << "" << "" << "";
        QTest::addRow("a folder of the user's, within") << "Fiches/2024/nouvelle.trvx" << "" << "" << "";
        QTest::addRow("the folder's root") << "nouvelle.trvx" << "" << "" << "";
        QTest::addRow("the price file's name in a folder of the user's") << "Fiches/ConfigurationPrix" << "" << "" << "";
        QTest::addRow("a program folder's name in a folder of the user's") << "Fiches/Menu/GAZ" << "" << "" << "";
        QTest::addRow("a name beginning as a program folder's") << "Images2/nouvelle.jpg" << "" << "" << "";
        QTest::addRow("a link of the user's to a folder elsewhere")
            << "Fiches/lien/nouvelle" << "Fiches/lien" << "../dehors" << "";
        // clang-format on
    }
    void nomsDuProgramme()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, lien);
        QFETCH(QString, vers);
        QFETCH(QString, refus);
        EnvironnementTest env;
        const QString programme = env.dossierProgramme() + QLatin1Char('/');
        chemin.replace(QStringLiteral("%exe"), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        for (const char *d : {"Fiches", "../dehors"})
            QVERIFY(QDir().mkpath(programme + QLatin1String(d)));
        if (lien.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(programme + chemin).absolutePath()));
        } else {
            // A folder where the link goes is moved to where it leads first.
            if (QFileInfo(programme + lien).isDir())
                QVERIFY(QDir().rename(programme + lien, programme + vers));
            QVERIFY(QFile::link(programme + vers, programme + lien));
        }
        const QString cible = programme + chemin;
        const Erreur erreur = refuserCible(cible, {}, ProduitExport::Fiche);
        if (refus.isEmpty()) {
            QVERIFY2(!erreur, qPrintable(erreur.message(Langue::Fr)));
            return;
        }
        QCOMPARE(erreur.cause(), Erreur::Cause::Refus);
        QCOMPARE(erreur.message(Langue::Fr), refus.arg(QDir::toNativeSeparators(cible)));
    }

    // The executable is the program's wherever it lies, through links too: by its own path the
    // file bears its name, by a link of the user's it leads there.
    void executable_data()
    {
        QTest::addColumn<Acces>("acces");
        QTest::addColumn<QString>("fr");
        QTest::addColumn<QString>("en");
        const QString porte = QStringLiteral("Le fichier %1 porte le nom d'un fichier du programme : seul le "
                                             "programme l'écrit.");
        const QString porteEn =
            QStringLiteral("The file %1 bears the name of one of the program's files: only the program writes it.");
        const QString mene =
            QStringLiteral("Le fichier %1 mène à un fichier du programme : seul le programme l'écrit.");
        const QString meneEn =
            QStringLiteral("The file %1 leads to one of the program's files: only the program writes it.");
        QTest::addRow("its own path") << Acces::Propre << porte << porteEn;
        QTest::addRow("a symbolic link") << Acces::Lien << mene << meneEn;
        QTest::addRow("a link to a link") << Acces::LienDeLien << mene << meneEn;
        QTest::addRow("a hard link") << Acces::LienDur << mene << meneEn;
    }
    void executable()
    {
        QFETCH(Acces, acces);
        QFETCH(QString, fr);
        QFETCH(QString, en);
        EnvironnementTest env;
        const QString executable = QCoreApplication::applicationFilePath();
        const QString lien = env.chemin(QStringLiteral("Trevolux_12.trvx"));
        const QString premier = env.chemin(QStringLiteral("premier"));
        QString cible = lien;
        switch (acces) {
        case Acces::Propre:
            cible = executable;
            break;
        case Acces::Lien:
            QVERIFY(QFile::link(executable, lien));
            break;
        case Acces::LienDeLien:
            QVERIFY(QFile::link(executable, premier));
            QVERIFY(QFile::link(premier, lien));
            break;
        case Acces::LienDur:
            if (!lierFichier(executable, lien))
                QSKIP("the volume of the test's folder takes no hard link to the test's executable");
            break;
        }
        const Erreur erreur = refuserCible(cible, {}, ProduitExport::Fiche);
        QCOMPARE(erreur.cause(), Erreur::Cause::Refus);
        QCOMPARE(erreur.message(Langue::Fr), fr.arg(QDir::toNativeSeparators(cible)));
        QCOMPARE(erreur.message(Langue::En), en.arg(QDir::toNativeSeparators(cible)));
    }

    // The settings file is the program's by its name where it is not there yet, and so is the
    // lock file the store may take beside it.
    void reglages()
    {
        EnvironnementTest env;
        const QString reglages = env.dossierProgramme() + QStringLiteral("/Fiches/reglages.ini");
        ReglagesRegistre::utiliserFichier(reglages);
        for (const QString &cible : {reglages, reglages + QStringLiteral(".lock")}) {
            QVERIFY(!QFileInfo::exists(cible));
            QVERIFY(refuserCible(cible, {}).message(Langue::En).contains(QStringLiteral("settings file")));
        }
        QVERIFY(!refuserCible(env.dossierProgramme() + QStringLiteral("/Fiches/reglages.txt"), {}));
    }

    // The program's files under other forms of their paths; those that are gone, and paths that
    // only look like theirs, are no longer theirs.
    void formesDesChemins_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("refusee");
        QTest::addRow("dots in the database's path") << "Sorties/../Archives/./ArchivePB.trvd" << true;
        QTest::addRow("doubled separators") << "Archives//ArchivePA.trvd" << true;
        QTest::addRow("the open sheet, dotted") << "Sorties/./ouverte.trvx" << true;
        QTest::addRow("a position without a database") << "Archives/ArchiveHL.trvd" << true;
        QTest::addRow("a position without a database, dotted") << "Sorties/../Archives/./ArchiveJL.trvd" << true;
        QTest::addRow("the database's name in another folder") << "Sorties/ArchivePA.trvd" << false;
        QTest::addRow("a database's name below the archive folder") << "Archives/PA/ArchivePG.trvd" << false;
        QTest::addRow("the database's name in another letter case") << "Archives/archivepa.trvd" << false;
        QTest::addRow("a database's name grown") << "Archives/ArchiveHL.trvd.csv" << false;
    }
    void formesDesChemins()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, refusee);
        QTemporaryDir env;
        const CiblesProgramme cibles(env.filePath(QStringLiteral("Archives")), env.filePath(QStringLiteral("Sorties")));
        QCOMPARE(bool(refuserCible(env.filePath(chemin), cibles.fichiers())), refusee);
    }

    // Only a sheet's or a database's first bytes make it one: other files, and short or damaged
    // beginnings, are left to the writer.
    void autresFichiers_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("refus");
        const QByteArray base = *FichierCompresse::compresser("\"#;#\r\"\r\n");
        QTest::addRow("empty") << QByteArray() << QString();
        QTest::addRow("CSV") << QByteArray("\"Type de GAZ\",\"Débit GAZ (l/min)\"\r\n") << QString();
        QTest::addRow("PDF") << QByteArray("%PDF-1.5\n%\xe2\xe3\xcf\xd3\n1 0 obj") << QString();
        QTest::addRow("workbook (zip)") << QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) << QString();
        QTest::addRow("an empty database") << *FichierCompresse::compresser("") << "base de données";
        QTest::addRow("a database's length alone") << base.left(4) << QString();
        QTest::addRow("a database, its stream damaged") << base.left(4) + QByteArray(12, '\x55') << QString();
        QTest::addRow("a database larger than the bytes looked at") << grandeBase() << "base de données";
        QTest::addRow("a database longer than its length field")
            << QByteArray("\x01\x00\x00\x00", 4) + base.mid(4) << QString();
        QTest::addRow("a sheet whose member runs past the end") << ficheUnMembre("Donnees.Tmp", 64) << QString();
        // The readers leave out such a member alone and read the sheet's others: a sheet still.
        QTest::addRow("a sheet whose first member's name can be no file's")
            << ficheUnMembre("..\\x.Tmp", 1) << "fiche paramètre";
        QTest::addRow("no member") << QByteArray(4, '\0') << QString();
        QTest::addRow("the smallest sheet") << ficheUnMembre("Donnees.Tmp", 1) << "fiche paramètre";
    }
    void autresFichiers()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, refus);
        QTemporaryDir env;
        const QString cible = env.filePath(QStringLiteral("sortie"));
        ecrireOctets(cible, octets);
        const Erreur erreur = refuserCible(cible, {});
        QVERIFY2(erreur.message(Langue::Fr).contains(refus), qPrintable(erreur.message(Langue::Fr)));
        QCOMPARE(bool(erreur), !refus.isEmpty());
    }

    // What is no plain file is refused, naming it, without waiting on a pipe. A device node needs
    // the superuser to be made.
    void pasUnFichier_data()
    {
        QTest::addColumn<PasUnFichier>("sorte");
        QTest::addRow("named pipe") << PasUnFichier::Tube;
        QTest::addRow("folder") << PasUnFichier::Dossier;
        QTest::addRow("device") << PasUnFichier::Peripherique;
    }
    void pasUnFichier()
    {
        QFETCH(PasUnFichier, sorte);
        QTemporaryDir env;
        const QString cible = env.filePath(QStringLiteral("sortie"));
        if (!fairePasUnFichier(cible, sorte))
            QSKIP("making a device node needs the superuser");
        const Erreur erreur = refuserCible(cible, {});
        QCOMPARE(erreur.cause(), Erreur::Cause::Refus);
        QVERIFY(erreur.message(Langue::Fr).contains(QDir::toNativeSeparators(cible)));
        QVERIFY(erreur.message(Langue::En).contains(QStringLiteral("names no plain file")));
    }
};

QTEST_GUILESS_MAIN(TestCibleExport)
#include "TestCibleExport.moc"
