#pragma once

#include "Chemins.h"

#include <QString>

#include <array>

// The program folder (Images, Fonts, Doc, Menu, TEMP, Base, the price file): the executable's
// folder, or the folder that the environment variable TREVOLUX_HOME names. Without trailing
// separator.
QString RepertoireProgramme();

// A file or folder of the program folder, given as the product names it ("Images\Angle0.jpg"),
// found whatever the letter case of its components on disk.
QString cheminProgramme(const QString &relatif);

// The same with the state of what is there, from the same look (trouverSansCasse).
CheminTrouve trouverDansProgramme(const QString &relatif);

// What of the program folder is the program's own, named as the program spells them (it finds
// them whatever their letter case). Its folders: what is in them the program reads or makes under
// names of its own, and a folder is read whole (every .afm file of Fonts, every picture name the
// rules can make in Images and Images/imagesPDF, every list file of Menu, the runs' folders in
// TEMP, the scratch files of Base), so any name there is, or may become, one of its files. Its
// files at the folder's root: the price file; the executable too, wherever it lies.
inline constexpr std::array<const char *, 6> DossiersDuProgramme{"Images", "Fonts", "Doc", "Menu", "TEMP", "Base"};
inline constexpr std::array<const char *, 1> FichiersDuProgramme{"ConfigurationPrix"};

// Where a path, as the system reaches it (its links followed, "." and ".." gone), lies among the
// program's own: in one of its folders (a new name too), or one of its files (there or not yet),
// whatever the letter case of their names and whatever links lead there; Aucune elsewhere, a
// folder of the user's own under the program folder included. A file is Fichier where the path
// bears its name, LienFichier where it leads there under another name or through a symbolic link
// of its own (a link to the executable in the user's folder).
enum class PartProgramme { Aucune, Dossier, Fichier, LienFichier };
PartProgramme partDuProgramme(const QString &chemin);
