#pragma once

#include <QString>

class CacheListes;
class ChampsFiche;

// Choosing a brand (brand field 0, 2 or 4, an entry selected): loads the brand's type list into
// the type field after it, and for a generator its synergy curves into field 6. The type and curve
// texts survive only when the list's brand is the one remembered for the field
// (valeurFichier(index)). A missing list file is created holding the blank item and leaves its
// field empty. Returns why a list could not be read or created; empty when all went well.
QString ChargListeMarque(int index, ChampsFiche &champs, CacheListes &cache);

// After a sheet is read: selects the sheet's brand in brand field num (0, 2 or 4) as the user
// would, so that its type lists load, then puts the sheet's type and curve texts back. A text
// that is not an entry of that field's own brand list selects nothing.
void OuvrirList(int num, ChampsFiche &champs);
