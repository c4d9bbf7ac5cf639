#pragma once

#include "Chemins.h"

#include <QString>

// The program folder (Images, Fonts, Doc, Menu, TEMP, Base, the price file): the executable's
// folder, or the folder that the environment variable TREVOLUX_HOME names. Without trailing
// separator.
QString RepertoireProgramme();

// A file or folder of the program folder, given as the product names it ("Images\Angle0.jpg"),
// found whatever the letter case of its components on disk.
QString cheminProgramme(const QString &relatif);

// The same with the state of what is there, from the same look (trouverSansCasse).
CheminTrouve trouverDansProgramme(const QString &relatif);
