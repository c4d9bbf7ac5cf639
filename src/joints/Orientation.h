#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Joint {

// A joint orientation is a multiple of 5 degrees written "0°" for zero and otherwise as a sign,
// two digits and the degree sign ("-05°", "+80°"). Every rule compares whole texts, so "-5°" or
// "5°" equal no orientation.
QString texteOrientation(int degres);

// The degrees of an orientation text written that way; none for any other text.
std::optional<int> degresOrientation(const QString &texte);

// The orientation texts from one bound to the other (inclusive), every 5 degrees.
QStringList orientations(int de, int a);

// What refilling the orientation list (field 60) does for a position and joint type.
struct RemplissageOrientation
{
    bool choisirImage = false;        // the joint picture is chosen first
    std::optional<QStringList> liste; // then the list is refilled with these items and the field
                                      // shows the remembered orientation
};

// PA, PB and PC without a row for the joint type: nothing at all; an unknown key: the picture
// only; every other case: the picture and the list of the table.
RemplissageOrientation remplissageOrientation(const QString &cle, int indexType);

} // namespace Joint
