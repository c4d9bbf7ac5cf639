#pragma once

#include <QString>

#include <optional>

namespace Joint {

// The joint sketch of the printed sheet, from its own picture set under "images\imagesPDF\<code>\":
// for PA to PE the group of the joint type and any orientation the position accepts (whether or
// not the group permits it), for PF, PG and the 45° positions one sketch per group. No value when
// the position, the joint type or the orientation gives no name; the page then says the picture is
// missing.
std::optional<QString> fichierImagePageJoint(const QString &cle, int indexType, const QString &orientation);

} // namespace Joint
