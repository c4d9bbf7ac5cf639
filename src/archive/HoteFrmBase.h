#pragma once

#include "TexteArchive.h"
#include "platform/Langue.h"

#include <QString>

class BanniereNavigateur;

// What the archive's windows read and ask of the main window. The archive command implements it;
// the browser and the export dialog never reach further.
class HoteFrmBase
{
public:
    virtual ~HoteFrmBase() = default;

    // str_Language and str_AdresseArchive, read at each use.
    virtual Langue langue() const = 0;
    virtual QString dossierArchive() const = 0;
    // The sheet file in the main window; empty for a sheet never saved.
    virtual QString ficheOuverte() const = 0;

    // "Cordon conforme" is ticked: the browser's transfer and gas criteria and its result rows
    // cannot be changed.
    virtual bool ficheValidee() const = 0;

    // The sheet has changes that are not saved, by the test of the question about unsaved changes.
    virtual bool ficheModifiee() = 0;

    // Makes a new unsaved sheet in the main window from a result's fields as the browser lists them.
    virtual void creerFiche(const TexteArchive::Champs &ligne) = 0;

    // The banner of long commands, which the search and the merge show over the browser.
    virtual BanniereNavigateur &banniere() = 0;
};
