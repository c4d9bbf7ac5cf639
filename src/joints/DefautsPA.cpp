/*
 * Keeps the travel angle, work angle and slope index that each PA joint type starts with, in one
 * fixed table whose row number is the joint type's list index. It also decides when those defaults
 * may be written: callers ask defautsPAApplicables first, then look the row up with defautsPA and
 * write its three values themselves.
 */
#include "DefautsPA.h"

#include "sheetmodel/EntreesPente.h"

#include <array>

namespace Joint {

namespace {

using EntreePente::Descendante10;
using EntreePente::Horizontale;

// By PA joint type: butt, lap, flanged, the inside corners and gutters, tube butt, plug weld and
// flanged tube.
const std::array<DefautsPA, 17> &table()
{
    // Built once, on the first call. Rows 11 and 16 are the only horizontal ones; every other row
    // starts at Descendante10.
    static const std::array<DefautsPA, 17> parIndex = {{
        {QStringLiteral("70"), QStringLiteral("90"), Descendante10}, // 0
        {QStringLiteral("75"), QStringLiteral("45"), Descendante10}, // 1
        {QStringLiteral("70"), QStringLiteral("90"), Descendante10}, // 2
        {QStringLiteral("70"), QStringLiteral("45"), Descendante10}, // 3
        {QStringLiteral("70"), QStringLiteral("45"), Descendante10}, // 4
        {QStringLiteral("70"), QStringLiteral("45"), Descendante10}, // 5
        {QStringLiteral("70"), QStringLiteral("45"), Descendante10}, // 6
        {QStringLiteral("70"), QStringLiteral("45"), Descendante10}, // 7
        {QStringLiteral("70"), QStringLiteral("45"), Descendante10}, // 8
        {QStringLiteral("70"), QStringLiteral("45"), Descendante10}, // 9
        {QStringLiteral("70"), QStringLiteral("45"), Descendante10}, // 10
        {QStringLiteral("70"), QStringLiteral("90"), Horizontale},   // 11
        {QStringLiteral("70"), QStringLiteral("45"), Descendante10}, // 12
        {QStringLiteral("70"), QStringLiteral("45"), Descendante10}, // 13
        {QStringLiteral("70"), QStringLiteral("90"), Descendante10}, // 14
        {QStringLiteral("90"), QStringLiteral("90"), Descendante10}, // 15
        {QStringLiteral("90"), QStringLiteral("90"), Horizontale},   // 16
    }};
    return parIndex;
}

} // namespace

bool defautsPAApplicables(const QString &cle, const QString &angleAvance, const QString &angleSoudage,
                          const QString &pente, bool photoRemplacee)
{
    const bool vides = angleAvance.isEmpty() && angleSoudage.isEmpty() && pente.isEmpty();
    // Example: with a travel angle of "70" typed and the work angle and slope empty, vides is
    // false, so only photoRemplacee lets the defaults in. Any key other than "PA" gives false,
    // whatever the fields hold.
    return (vides || photoRemplacee) && cle == QLatin1String("PA");
}

std::optional<DefautsPA> defautsPA(int indexType)
{
    // An index of -1 (nothing selected) or any index above 16 gives none, so the caller writes no
    // angle.
    if (indexType < 0 || indexType >= int(table().size()))
        return std::nullopt;
    return table()[size_t(indexType)];
}

} // namespace Joint
