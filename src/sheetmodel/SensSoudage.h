#pragma once

#include <QString>

#include <optional>

// The welding direction Option_Sens and the travel angle ComboMAG(18) that goes with it.
namespace SensSoudage {

enum : int { Tire = 0, Pousse = 1, Neutre = 2 };

struct Resultat
{
    std::optional<QString> angleAvance; // the new travel angle; nothing: it stays as it is
    int numeroImage = 0;                // the travel-angle picture "Images\Angle<n>.jpg" to show (0: none)
};

// Ticking direction `sens` with the travel angle `angleAvance` (an empty or unreadable angle
// counts 0) in the position of list index `indexPosition` of ComboMAG(15). A pulled torch keeps
// an angle of 91 or more and a pushed one an angle of 89 or less; otherwise the position's own
// angle is written, and the 45° positions (7, 8) or no position empty the angle.
Resultat regle(int sens, const QString &angleAvance, int indexPosition);

} // namespace SensSoudage
