#pragma once

#include <QString>

// The sheet the position defaults write into. The main window implements it over its controls
// (CibleDefautsForm1); tests implement it in memory. Fields are welding fields (ChampMAG).
class CibleDefauts
{
public:
    virtual ~CibleDefauts() = default;

    virtual QString texte(int champ) const = 0;
    // The selected entry of the field's list; -1 when none is selected.
    virtual int indexListe(int champ) const = 0;

    // Sets the text as code does: no rule of the field runs.
    virtual void ecrireTexte(int champ, const QString &texte) = 0;
    // Selects an entry as the user does: the field's change rule runs.
    virtual void choisirIndex(int champ, int index) = 0;

    // Ticks Option_Sens(sens) (SensSoudage): the direction rule runs.
    virtual void cocherSens(int sens) = 0;
    // Unticks the three directions; no rule runs.
    virtual void decocherSens() = 0;

    // The position's sketch for the assembly place, a file of the program folder
    // ("Images\Angle PB.jpg"); the caller shows it once the defaults are written.
    virtual void imagePosition(const QString &fichier) = 0;
};
