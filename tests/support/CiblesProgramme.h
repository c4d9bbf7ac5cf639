#pragma once

#include "archive/CibleExport.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

// What a command that writes a file the user names may meet there: an archive folder with two
// position databases (PA, the one the browser shows, and PB) and the names of the others, the
// sheet open in the window, another sheet, a database copy under another name, a plain old file,
// a named pipe, a folder, and the program folder (RepertoireProgramme: a test's EnvironnementTest)
// with its list file Menu/GAZ, its help Doc/Aide.pdf and its font Fonts/Helvetica.afm, the name of
// its price file and a folder of the user's own there, the executable, and the settings file.
// Each target is reached as a user may reach it: the program's file by its own path, a link to it
// (symbolic or hard), or a file of its kind under any name.
class CiblesProgramme
{
public:
    enum class Cible {
        BaseAffichee,         // the database shown, by its own path
        BaseAfficheeLien,     // a symbolic link to it
        AutrePosition,        // another position's database, by its own path
        AutrePositionLienDur, // a hard link to it
        FicheOuverteLienDur,  // a hard link to the open sheet
        AutreFiche,           // a sheet file
        BaseRenommee,         // a database under another name
        Ordinaire,            // a plain file, which a CSV file, a workbook or a PDF replaces
        ListeProgramme,       // the program's list file Menu/GAZ, by its own path
        NouveauProgramme,     // a new file in the program's working folder TEMP
        AideProgramme,        // the program's help Doc/Aide.pdf, by its own path
        PoliceProgramme,      // the program's font Fonts/Helvetica.afm, which every PDF reads
        LienProgramme,        // a symbolic link to the program's help Doc/Aide.pdf
        LienNouveauProgramme, // a symbolic link to a file not there yet in the program's TEMP
        DossierLieProgramme,  // a new file in a folder that is a symbolic link to the program's TEMP
        DossierUtilisateur,   // a new file in a folder of the user's own in the program folder (Fiches)
        PrixProgramme,        // the program's price file ConfigurationPrix, by its name, not there yet
        LienExecutable,       // a symbolic link to the program's executable (the test's)
        DossierCasse,         // a new file in the program's Menu spelled "menu", a folder of its own
        Reglages,             // the settings file, by its own path
        LienReglages,         // a symbolic link to the settings file
        NouvelleBase,         // a position's database name in the archive folder, not taken yet
        LienNouvelleBase,     // a symbolic link to another position's database name not taken yet
        Tube,                 // a named pipe
        LienTube,             // a symbolic link to a named pipe
        Dossier,              // a folder
    };

    // archives: the archive folder, its PA database written unless there is one; the sheets and
    // targets go into `sorties`.
    CiblesProgramme(const QString &archives, const QString &sorties);

    // The program's files as the browser's exports see them; the commands of the main window
    // have no database shown.
    FichiersProgramme fichiers(bool navigateur = false) const;

    // The target: the program's file itself, or the file of the case made under `nom` in the
    // targets' folder.
    QString cible(Cible cas, const QString &nom = QStringLiteral("sortie.out")) const;

    // Every file of both folders and the program's two files but `sauf` (a link as the path it
    // holds), to show that nothing else was written.
    QHash<QString, QByteArray> octets(const QString &sauf = {}) const;

    // Every target for a command that writes `produit`, with the words of its refusal ("" where
    // the file is replaced). cheminsPropres: the command writes where the user says, so the
    // program's files are also named by their own paths (the batch PDF names its files after the
    // sheets).
    struct Ligne
    {
        const char *nom;
        Cible cas;
        QString refus;
    };
    static QList<Ligne> lignes(ProduitExport produit, bool cheminsPropres = true);
    // The same as a test's table: the columns "cas" and "refus", a row per target.
    static void tableau(ProduitExport produit, bool cheminsPropres = true);

    QString dossierArchive;
    QString dossier;
    QString basePA;
    QString basePB;
    QString ficheOuverte;
    QString listeProgramme;
    QString aideProgramme;
    QString policeProgramme;

private:
    QByteArray m_fiche;
    QByteArray m_base;
};

Q_DECLARE_METATYPE(CiblesProgramme::Cible)
