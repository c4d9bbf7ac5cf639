#pragma once

#include "platform/Langue.h"
#include "sheetmodel/NomsChamps.h"

#include <QString>

#include <array>

// The replace ticks that do not stand beside a field of their own index: the phase and the two
// dates among Chk_RemplacerCombo, the circuit, the safety bead and the two photos among
// Chk_RemplacerComboMAG.
namespace CocheCombo {
inline constexpr int Phase = 0;
inline constexpr int DateCreation = 2;
inline constexpr int DateModif = 6;
} // namespace CocheCombo

namespace CocheMAG {
inline constexpr int Resistivite = 13;
inline constexpr int Inductance = 14;
inline constexpr int CordonSR = 15;
inline constexpr int PhotoAssemblage = 17; // removes Pic0.Tmp
inline constexpr int PhotoMacro = 18;      // removes Pic1.Tmp
} // namespace CocheMAG

// What a batch replacement writes into every chosen sheet: the replacement window's ticks and
// the values of its fields, as plain values. Chk_RemplacerCombo has 11 ticks, Chk_RemplacerComboMAG
// 60, Chk_RemplacerNom 2 (verifier, approver); a tick counts when it is ticked.
struct ChoixRemplacement
{
    std::array<bool, 11> cocheCombo{};
    std::array<bool, 60> cocheComboMAG{};
    std::array<bool, 2> cocheNom{};
    bool cocheCouleur = false;

    std::array<QString, 11> combo;     // texts of Combo(0..10), as the boxes hold them
    std::array<QString, 61> comboMAG;  // texts of ComboMAG; the fields the window lacks stay empty
    std::array<bool, 3> optionPhase{}; // Proto, Démarrage, Série
    std::array<bool, 2> optSR{};       // safety bead Oui, Non
    QString resistivite;
    QString inductance;
    QString verificateur;
    QString approbateur;
    int couleur = 0;               // the chosen OptCouleur: jaune, vert, bleu, rouge, cyan, magenta
    Langue langue = Langue::Autre; // str_Language: the date placeholders written after a new creation date

    bool supprimeAssemblage() const { return cocheComboMAG[CocheMAG::PhotoAssemblage]; }
    bool supprimeMacro() const { return cocheComboMAG[CocheMAG::PhotoMacro]; }
};
