#pragma once

#include "SondeForm1.h"
#include "platform/DialoguesScriptes.h"

#include <QString>
#include <QTemporaryDir>

// What the benchmarks of the main window's file commands share: a program folder (with the
// pictures the build lays out) and a settings file of their own in a temporary folder, the clock at zero (the banner's pause of Save is a wait,
// not work), and a sheet with every welding field filled, two 727 x 545 photos and a logo.
class ProgrammeBanc
{
public:
    ProgrammeBanc();
    ~ProgrammeBanc();
    ProgrammeBanc(const ProgrammeBanc &) = delete;
    ProgrammeBanc &operator=(const ProgrammeBanc &) = delete;

    QString chemin(const QString &nom) const { return m_racine.filePath(nom); }
    QString dossierTemp() const;

    // Called once the set-up has written what it needs: waits until the program folder is as a
    // user's, older than the two seconds after a change within which the program does not trust
    // a folder's listing (platform/Chemins.cpp), so that the turns do not list the lists' folder
    // at every lookup of a list the sheet lacks.
    void laisserReposer() const;

private:
    QTemporaryDir m_racine;
};

void remplirFiche(Form1 &f);

// A main window on a program folder of its own, holding that sheet, with dialogs answered from a
// script (choisir: the file an open dialog gives).
struct FenetreBanc
{
    FenetreBanc();

    ProgrammeBanc banc;
    DialoguesScriptes dialogues;
    Form1 f;
    SondeForm1 s;
};

// Saves the window's sheet; the benchmark stops on a failure.
void enregistrerFiche(Form1 &f);

// Makes `chemin` the sheet's file, saves the sheet there and reads it back once, as a user's sheet
// stands before the turns: that first reading adds the sheet's values to the pick lists, as users'
// lists hold theirs; then the program folder is left to settle.
void enregistrerPuisRelire(const ProgrammeBanc &banc, Form1 &f, const QString &chemin);
