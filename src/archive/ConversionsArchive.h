#pragma once

#include "TexteArchive.h"
#include "platform/Langue.h"

#include <QString>

#include <optional>

// The fields of a record that the browser shows in words of the interface language, and the way
// back when a sheet is made from a result: the safety bead and the torch direction are stored as
// digits, the slope position in French.
namespace ConversionsArchive {

// A field of a matching record as the browser lists it: an empty wire speed ("#") reads "0"; the
// safety bead "0"/"1" becomes "OUI"/"NON" ("YES"/"NO"), the direction "0"/"1"/"2" becomes
// "Tiré"/"Poussé"/"Neutre" ("Pull"/"Push"/"Neutral"); in English the slope's "Descendante",
// "Montante" and "Horizontale" become "Descending", "Rising" and "Horizontal". Other values stay
// as stored; a language other than Fr and En changes only the wire speed.
QString pourAffichage(int champ, QString valeur, Langue langue);

// Whether pourAffichage may change the field's text: the wire speed, the safety bead, the
// direction and the slope.
constexpr bool convertit(int champ)
{
    return champ == ChampArchive::VitesseFil || champ == ChampArchive::CordonSecurite || champ == ChampArchive::Sens
        || champ == ChampArchive::Pente;
}

// The length of the text pourAffichage gives for a stored field (one character a byte), without
// making it: a result list is as wide as its longest item, found among a million items that are
// not all made.
qsizetype longueurAffichee(int champ, QByteArrayView stocke, Langue langue);

// The option a shown word chooses, in either language: the safety bead 0 Oui, 1 Non; the
// direction 0 Tiré, 1 Poussé, 2 Neutre. Nothing for any other text.
std::optional<int> optionCordon(const QString &mot);
std::optional<int> optionSens(const QString &mot);

// The slope as the sheet holds it: the English words, each standing as a whole word, back to
// their French ones.
QString penteFrancaise(QString pente);

} // namespace ConversionsArchive
