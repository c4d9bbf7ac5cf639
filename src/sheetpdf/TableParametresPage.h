#pragma once

#include <QString>

struct ChampBloc;

// The parameter table of the page: 14 lines, each with a left row (1 to 14) and a right row
// (15 to 28), between y 520 and 765.
namespace TablePage {

inline constexpr int NombreLignes = 14;

// The baseline of the texts of line n (1 to 14).
constexpr double yLigne(int n)
{
    return 515.5 + 17.5 * n;
}

// What follows the label of row 1 to 15 for a generator brand: the name its own panel gives the
// parameter ("  (P)" for the wire speed of "FRONIUS"). Only "FRONIUS", exactly, has names.
QString abreviation(const QString &marqueGenerateur, int rang);

// The welding field (ComboMAG index) whose value row `rang` shows, as the field registry places it.
int champ(int rang);

// The row that shows a field's value, as the field registry places it.
int rang(ChampBloc champ);

} // namespace TablePage
