#pragma once

#include <QString>

#include <optional>

namespace Joint {

// The joint sketch shown under the work angle, and the orientation the sheet keeps with it.
struct ImageJoint
{
    QString fichier;     // under the program folder, the product's way: "Images\AS_PA03P80.jpg"
    QString orientation; // the remembered orientation (slot 60 of the values read)
};

// The sketch of a position with no key, and of the start of a run and a new sheet.
inline const QString ImageJointDefaut = QStringLiteral("Images\\AS_PB00P00.jpg");

// The sketch for a position key, joint-type index and orientation text. An orientation that the
// joint type's picture group does not permit gives the group's default. An unknown key gives the
// default sketch and an empty orientation. No value (std::nullopt) when the joint type has no
// group (none selected, or an index the list lacks): the picture shown and the remembered
// orientation then stay as they are.
std::optional<ImageJoint> choixImageJoint(const QString &cle, int indexType, const QString &orientation);

} // namespace Joint
