#pragma once

#include "OptionsXLS.h"

#include <QStringView>

#include <array>
#include <span>

// The columns of the workbook after the numbering column "N°", in their order. One table drives
// both the rows' keys (the fields of the switched-on columns, in this order) and the writer (the
// switched-on columns, packed to the left). A switched-off column takes no place.
namespace ColonnesXLS {

// How a column shows its fields.
enum class Valeur {
    TelQuel, // the field as stored
    Virgule, // every "." of the field written ","
    Paire,   // the value, a blank and its unit, as stored (-1.5 V)
    Energie, // the heat input in kJ/cm from current, voltage and travel speed, as a number
};

inline constexpr int AucunChamp = -1;
inline constexpr int AucunInterrupteur = -1;

struct Colonne
{
    int interrupteur; // the switch that shows it; the heat input has none of its own (visible)
    Valeur valeur;
    std::array<int, 2> champs; // the archive fields shown (AucunChamp for none)
    std::array<int, 2> cle;    // the fields the column puts into a row's key, in that order
    QStringView ligne1;
    QStringView ligne2;
    QStringView ligne1En = {}; // empty: as in French
};

std::span<const Colonne> colonnes();

// Whether a column is written: its switch is on; the heat input needs the wire speed, the
// current, the voltage and the travel speed all on.
bool visible(const Colonne &colonne, const OptionsXLS::Etats &etats);

// The numbering column's title.
inline constexpr QStringView TitreNumero = u"N°";

} // namespace ColonnesXLS
