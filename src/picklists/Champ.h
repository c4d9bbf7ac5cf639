#pragma once

#include "sheetmodel/NomsChamps.h"

#include <QString>

// A field of the sheet as the pick lists name it: the header fields Combo(0..10), the welding
// fields ComboMAG(0..60), and the archive browser's gas choice ComboBase(40), which the gas list
// also feeds.
enum class Tableau { Combo, ComboMAG, ComboBase };

struct Champ
{
    Tableau tableau = Tableau::ComboMAG;
    int index = 0;

    friend bool operator==(const Champ &, const Champ &) = default;
};

// clang-format off
constexpr Champ champCombo(int index) { return {Tableau::Combo, index}; }
constexpr Champ champMAG(int index) { return {Tableau::ComboMAG, index}; }
// clang-format on
inline constexpr Champ ChampBaseGaz{Tableau::ComboBase, 40};

// The control's name: "Combo(3)", "ComboMAG(24)", "ComboBase(40)".
QString nomControle(Champ champ);
