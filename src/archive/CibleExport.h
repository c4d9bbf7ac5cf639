#pragma once

#include "platform/Erreur.h"

#include <QString>

// The program's own files of the moment, when a command writes a file the user named: none of
// them is ever replaced by it, nor the program's own files and folders, nor the settings file.
struct FichiersProgramme
{
    QString dossierArchive; // its position databases (cheminBaseArchive)
    QString baseAffichee;   // the database the archive browser shows; empty while it is closed
    QString ficheOuverte;   // the sheet file in the main window; empty for a sheet never saved
};

class FenetreFiche;

// The program's files as the main window has them: its archive folder and the file of its sheet.
FichiersProgramme fichiersProgramme(const FenetreFiche &fenetre);

// What the command writes. It may replace a file of its own kind (a sheet copy an older sheet, a
// database copy an older copy), never one of the other kind: a CSV file, a workbook or a PDF
// replaces neither.
enum class ProduitExport { Document, Fiche, Base };

// Why the file the user chose is not written, said before anything is written: it lies in one of
// the program's folders, bears the name of one of its files or leads to one (partDuProgramme:
// whatever the form of its path and the letter case of their names, through a symbolic link too;
// a new name there as well; a folder of the user's own under the program folder is the user's),
// it lies in the run's working folder (DossierExecution::contient: the folder the run holds, which
// may lie in the user's temporary area; a link or a folder put under its name is not it), it is
// the settings file (there or not yet) or one of the program's files above (through
// a symbolic or a hard link too),
// it takes the name of a position's database in the archive folder (there or not yet), it is no
// plain file (a folder, a named pipe, a device, through links too), or it reads as a sheet file or
// an archive database the command does not write. A refusal (Refus) naming the file; nothing for
// a file the command may replace, a missing one elsewhere, or one that cannot be read (its writer
// says why it cannot be replaced). Only the file's first bytes are read.
Erreur refuserCible(const QString &cible, const FichiersProgramme &fichiers,
                    ProduitExport produit = ProduitExport::Document);
