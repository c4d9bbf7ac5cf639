/*
 * Converts a lap-joint entry to another position and joint type. Key PA with "Tôles à clin"
 * becomes PB with a horizontal-edge lap. Key PC with the cornice lap splits by orientation into
 * vertical-edge, gutter or horizontal-edge laps. Some cases also rewrite the orientation to 15, or
 * the work angle, and any other input gives no conversion.
 */
#include "ConversionClin.h"

#include "Orientation.h"

#include <cmath>

namespace Joint {

namespace {

const QString kPB = QStringLiteral("PB Position à Plat Angle Interieur");
const QString kPA = QStringLiteral("PA Position à Plat");
const QString kClinHorizontal = QStringLiteral("Tôles à clin en bord horizontal");
const QString kClinVertical = QStringLiteral("Tôles à clin en bord vertical");
const QString kClinGouttiere = QStringLiteral("Tôles à clin gouttière");

// The work angle measured from the other plate: |angle - 90|, written without needless decimals.
// A work angle that is not a number is left as it was.
std::optional<QString> angleComplementaire(const QString &angleSoudage)
{
    bool ok = false;
    const double valeur = angleSoudage.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // The 'g' format with 15 significant digits drops trailing zeros: 135 gives 45, and 60.5 gives
    // 29.5.
    return QString::number(std::abs(valeur - 90), 'g', 15);
}

} // namespace

std::optional<ConversionClin> conversionClin(const QString &cle, const QString &typeJoint, const QString &orientation,
                                             const QString &angleSoudage)
{
    if (cle == QLatin1String("PA")) {
        if (typeJoint != QStringLiteral("Tôles à clin"))
            return std::nullopt;
        return ConversionClin{kPB, kClinHorizontal, std::nullopt, std::nullopt};
    }
    if (cle != QLatin1String("PC") || typeJoint != QStringLiteral("Tôles corniche à clin"))
        return std::nullopt;
    // The two ranges are tested before the single values -30 and 75, which lie outside both
    // ranges.
    if (orientations(-25, 15).contains(orientation))
        return ConversionClin{kPB, kClinVertical, std::nullopt, std::nullopt};
    if (orientations(20, 70).contains(orientation))
        return ConversionClin{kPA, kClinGouttiere, std::nullopt, std::nullopt};
    if (orientation == texteOrientation(-30))
        return ConversionClin{kPB, kClinVertical, texteOrientation(15), std::nullopt};
    // Orientation 75 becomes a horizontal-edge lap at 15. Its work angle is complemented, or left
    // unchanged when the angle is not a number.
    if (orientation == texteOrientation(75))
        return ConversionClin{kPB, kClinHorizontal, texteOrientation(15), angleComplementaire(angleSoudage)};
    return std::nullopt;
}

} // namespace Joint
