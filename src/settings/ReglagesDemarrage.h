#pragma once

#include "platform/Langue.h"

#include <QString>

// What start-up reads from the settings store, with the defaults a first start writes.

// The interface language; an empty value becomes Fr and "Fr" is written back. Any text other
// than "Fr" and "En" reads as Autre and stays in the store as it is.
Langue lireLangueDemarrage();

// The folders the file dialogs remember. A value never stored reads as empty for this run, and
// the program folder is written in its place so that the next run starts there.
struct CheminsMemorises
{
    QString ouvrir;
    QString compare1;
    QString compare2;
    QString photoAss;
    QString photoMac;
    QString copie1;
    QString creerPDF; // str_CheminCreerPDF
    QString openPDF;  // str_CheminOpenPDF
};

struct ReglagesDemarrage
{
    QString couleur;        // "jaune" when never stored (not written back)
    QString adresseArchive; // empty: no archive folder
    CheminsMemorises chemins;
};

ReglagesDemarrage lireReglagesDemarrage(const QString &dossierProgramme);
