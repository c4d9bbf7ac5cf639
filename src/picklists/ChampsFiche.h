#pragma once

#include "Champ.h"

#include <QString>
#include <QStringList>

// What the pick lists read and change of the sheet's fields. The main window implements it over
// its combo boxes (and routes ComboBase(40) to the archive browser); tests implement it in memory.
class ChampsFiche
{
public:
    virtual ~ChampsFiche() = default;

    virtual QString texte(Champ champ) const = 0;

    // The position of the selected entry of the field's list; -1 when none is selected.
    virtual int positionChoisie(Champ champ) const = 0;

    // Sets the text as code does: no rule of the field runs.
    virtual void definirTexte(Champ champ, const QString &texte) = 0;

    // Replaces the field's list by these items (a sorted box sorts them). Emptying a list empties
    // the field's text too, so the callers put back the texts they keep.
    virtual void remplacerListe(Champ champ, const QStringList &items) = 0;

    // One more entry, placed where the box's order puts it; the text stays.
    virtual void ajouterItem(Champ champ, const QString &item) = 0;

    // Selects an entry as the user does, so the field's Click rule runs (even for the entry
    // already selected). A position the list does not have selects nothing.
    virtual void choisirPosition(Champ champ, int position) = 0;

    // The values of the sheet read last, one per welding field (str_ValeurFichier); slots 0, 2
    // and 4 remember the brand that goes with the robot, generator and feeder types.
    virtual QString valeurFichier(int index) const = 0;
    virtual void definirValeurFichier(int index, const QString &valeur) = 0;
};
