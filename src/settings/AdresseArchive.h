#pragma once

#include <QChar>
#include <QString>

// The archive folder as the settings window takes it.

// Keys the folder box refuses: characters no folder name may hold, and "." and "," as the program
// always refused them. The backslash and the colon pass, and off Windows the "/" that separates
// folders there.
bool toucheAdresseArchiveRefusee(QChar touche);

// The folder as "OK" stores it: one trailing separator removed, "\" or "/", so "D:\Bases\" is
// stored as "D:\Bases" and "D:\Bases\\" keeps one. A lone separator, the root itself, stays.
QString adresseArchiveSansSeparateurFinal(const QString &texte);
