#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The joint geometry of a sheet is worked out from the welding position (field 15), the joint
// type (field 56) and the joint orientation (field 60). These lists are French in both interface
// languages: the rules always compare with the French texts.
namespace Joint {

// The nine position keys, in the order every rule tries them: the first two characters of the
// position text ("H-" and "J-" are the two 45° positions).
// clang-format off
inline const std::array<QString, 9> Cles = {
    QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PC"), QStringLiteral("PD"), QStringLiteral("PE"),
    QStringLiteral("PF"), QStringLiteral("PG"), QStringLiteral("H-"), QStringLiteral("J-")};
// clang-format on

// The first two characters of a position text.
QString clePosition(const QString &textePosition);

// Whether the key is one of the nine (exactly, case-sensitively).
bool cleConnue(const QString &cle);

// The position as picture file names write it: the key for PA to PG, "HL" and "JL" for the two
// 45° positions; empty for any other key.
QString codeFichierPosition(const QString &cle);

// The joint types offered for a position key, in list order; nullptr for an unknown key, whose
// joint-type field keeps its list and text.
const QStringList *typesJoint(const QString &cle);

// Where the text stands in the list of the key (exact comparison, no trimming); -1 when the key is
// unknown or the list lacks the text.
int indexTypeJoint(const QString &cle, const QString &texte);

} // namespace Joint
