#pragma once

#include <QString>

#include <optional>

namespace Joint {

// Sheets of earlier versions kept lap joints as "Tôles à clin" in PA or "Tôles corniche à clin"
// in PC, which no joint-type list holds any more. Such a sheet is opened with the position, joint
// type and, in two cases, orientation and work angle of today's lists.
struct ConversionClin
{
    QString position;                    // the new text of field 15
    QString typeJoint;                   // the joint type to apply
    std::optional<QString> orientation;  // a new orientation, when it changes
    std::optional<QString> angleSoudage; // a new work angle, when it changes and can be computed
};

// The conversion of an old lap-joint sheet read with this position key, joint type, orientation
// and work angle; none for every other sheet.
std::optional<ConversionClin> conversionClin(const QString &cle, const QString &typeJoint, const QString &orientation,
                                             const QString &angleSoudage);

} // namespace Joint
