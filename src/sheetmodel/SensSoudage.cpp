/*
 * Chooses the travel angle and its picture for a ticked welding direction, from per-position angle
 * tables indexed PA to PG.
 */
#include "SensSoudage.h"

#include "NombreTexte.h"

#include <array>

namespace {

// By the position's list index, PA to PG.
constexpr std::array<int, 7> kAngleTire = {110, 105, 95, 100, 110, 105, 105};
constexpr std::array<int, 7> kAnglePousse = {70, 75, 85, 80, 70, 75, 85};

// An index outside the table, such as 7, 8 or -1, gives an empty angle and picture 0; otherwise
// the angle serves both as the text and as the picture number.
SensSoudage::Resultat anglePosition(const std::array<int, 7> &angles, int indexPosition)
{
    if (indexPosition < 0 || indexPosition >= int(angles.size()))
        return {QString(), 0};
    const int angle = angles[std::size_t(indexPosition)];
    return {QString::number(angle), angle};
}

} // namespace

namespace SensSoudage {

Resultat regle(int sens, const QString &angleAvance, int indexPosition)
{
    const double v = NombreTexte::lirePoint(angleAvance);
    switch (sens) {
    case Tire:
        // PB pulled at 80 gives "105"; at 100 the angle stays as it is.
        return v >= 91 ? Resultat{} : anglePosition(kAngleTire, indexPosition);
    case Pousse:
        return v <= 89 ? Resultat{} : anglePosition(kAnglePousse, indexPosition);
    case Neutre:
        return {QStringLiteral("90"), 90};
    default:
        return {};
    }
}

} // namespace SensSoudage
