#pragma once

#include "batch/Frm_ChangerDonnees.h"

// What the batch replacement command needs of the main window beyond FenetreFiche.
class HoteRemplacement
{
public:
    virtual ~HoteRemplacement() = default;

    // What the replacement window takes from the main window at each opening: the header fields'
    // lists, the sheet's colour, and where the file lists start.
    virtual Frm_ChangerDonnees::Ouverture ouvertureRemplacement() const = 0;
};
