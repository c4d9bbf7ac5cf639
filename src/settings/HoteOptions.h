#pragma once

#include "PrixValides.h"
#include "platform/Langue.h"

#include <QIcon>
#include <QString>

#include <optional>

// What the settings window reads and changes in the main window. The main window holds these
// settings for the whole program (the language, the sheet colour, the archive folder, the
// validated prices) and implements this interface; the settings window never reaches further.
class HoteOptions
{
public:
    virtual ~HoteOptions() = default;

    // str_Language, as the messages and the logo dialog read it.
    virtual Langue langue() const = 0;
    // A language item sets str_Language, then, once the setting is stored, runs ChoixLangue.
    virtual void definirLangue(Langue langue) = 0;
    virtual void ChoixLangue() = 0;

    // str_Couleur. The opening and the colour "Annuler" put the stored colour in it.
    virtual QString couleur() const = 0;
    virtual void definirCouleur(const QString &mot) = 0;
    // The colour "OK": str_Couleur and str_MemoCouleur take the word; when the word is one of the
    // six, CouleurOption takes its value (otherwise it stays); the sheet title Lbl_TypeFiche is
    // then drawn in CouleurOption.
    virtual void validerCouleur(const QString &mot, std::optional<long> couleurOption) = 0;

    // str_AdresseArchive.
    virtual QString adresseArchive() const = 0;
    virtual void definirAdresseArchive(const QString &dossier) = 0;
    // mnuArchiverFiche and mnuBaseDonnee, enabled while the archive folder exists.
    virtual void activerMenusBase(bool actifs) = 0;

    // str_NomFichierPrix: the price file of the program folder.
    virtual QString nomFichierPrix() const = 0;
    // str_MemoPrixFil ... v_RapportGaz, which the price "OK" and the start-up reader set.
    virtual PrixValides &prixValides() = 0;
    // CalculFil and CalculGaz, run after the price "OK" so the sheet shows the new costs.
    virtual void CalculFil() = 0;
    virtual void CalculGaz() = 0;

    // A picture of the main window's menu image list IMG: 10 the French flag, 11 the British flag.
    virtual QIcon imageMenu(int index) const = 0;
};
