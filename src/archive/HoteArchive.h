#pragma once

#include <QString>

class BanniereNavigateur;
class CibleFicheArchive;

// What the archive command needs of the main window beyond FenetreFiche. The main window
// implements it.
class HoteArchive
{
public:
    virtual ~HoteArchive() = default;

    // The name alone of the sheet file in the window (str_NomFichierEnCours), under which it is
    // archived.
    virtual QString nomFichier() const = 0;
    // "Cordon conforme" is ticked.
    virtual bool ficheValidee() const = 0;

    // The window's controls, which a sheet made from a browser result is written into.
    virtual CibleFicheArchive &cibleFiche() = 0;
    // A pick-list file failed (the gas list of the browser's criterion): the window says the
    // first failure of the run and logs the others.
    virtual void signalerEchecListes(const QString &erreur) = 0;

    // The banner of long commands, one for the run.
    virtual BanniereNavigateur &banniere() = 0;
};
