#pragma once

#include "TexteArchive.h"
#include "platform/Langue.h"

#include <QString>

class Frm_OptionExcel;
class Frm_SaveEnCours;

// What the archive browser reads and asks of the main window. The main window implements it; the
// browser never reaches further.
class HoteFrmBase
{
public:
    virtual ~HoteFrmBase() = default;

    // str_Language and str_AdresseArchive.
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

    // The banner of long commands, which the search shows over the browser.
    virtual Frm_SaveEnCours &banniere() = 0;

    // The column switches of the workbook export, which live for the run, not with the browser.
    virtual Frm_OptionExcel &optionsExcel() = 0;
};
