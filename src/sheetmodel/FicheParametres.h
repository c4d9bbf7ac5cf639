#pragma once

#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/PlaceImage.h"

#include <QString>

#include <array>
#include <optional>

// The sheet as plain values: what the main window's controls hold, in the form the file, archive,
// PDF, comparison and batch code read and write. The main window converts it to and from its
// controls; nothing here knows about widgets.
struct FicheParametres
{
    static constexpr int NombreCombo = 11;    // header fields Combo(0..10)
    static constexpr int NombreComboMAG = 61; // welding fields ComboMAG(0..60)

    std::array<QString, NombreCombo> combo;       // indexed by ChampEntete
    std::array<QString, NombreComboMAG> comboMAG; // indexed by ChampMAG

    std::array<bool, 3> optionPhase{}; // Option_Phase: Proto, Démarrage, Série
    std::array<bool, 3> optionSens{};  // Option_Sens: Tiré, Poussé, Neutre
    std::array<bool, 2> optSR{};       // Opt_SR: safety bead Oui, Non

    QString resistivite; // TB_Resistivite, milliohms
    QString inductance;  // TB_Inductance, microhenrys

    // Verifier and approver (mem_Verificateur, mem_Approbateur); a name never given is written
    // as an empty line, apart from an empty name.
    std::optional<QString> verificateur;
    std::optional<QString> approbateur;

    bool cordonConforme = false; // Check_CordonOK: the validated sheet is locked
    QString couleur;             // colour word of the sheet (CouleurFiche)

    // ImageSave(0..2) of the store window: assembly photo, macro-cut photo, header logo.
    enum Image { Assemblage = 0, Macro = 1, Logo = 2 };
    std::array<PlaceImage, 3> images;

    bool operator==(const FicheParametres &) const = default;
};
