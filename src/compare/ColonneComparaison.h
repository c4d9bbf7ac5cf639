#pragma once

#include "platform/Erreur.h"
#include "sheetmodel/FormatBloc.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

// One sheet file as the comparison shows it: the texts of the fields its own layout holds, as
// stored, and the phase and safety-bead choices. Values are not tidied: no trimming, no split of
// a material pair, a stored "#" stays "#"; only the old time unit "/mn" reads "/min" in the
// welding fields 0 to 55 of the "Version 3" and "Version 6" to "Version 9" layouts. The short
// version-6 layout holds welding fields 57 to 60 as empty texts.
struct ColonneComparaison
{
    FormatBloc format = FormatBloc::FormatSansVersion;
    QList<std::pair<ChampBloc, QString>> textes; // the fields shown, in the order of the block
    std::array<bool, 3> phase{};                 // Proto, Démarrage, Série
    std::array<bool, 2> sr{};                    // safety bead Oui, Non

    // The text of a field; nothing when the file's layout does not hold it.
    std::optional<QString> texte(ChampBloc champ) const;
};

// The column of a data block of any layout; never fails. A field whose item is missing from a
// short block shows empty; an option whose item is no Boolean stays unset.
ColonneComparaison colonneComparaison(QByteArrayView bloc);

// Reads a sheet file in memory (no member is written anywhere) into its column. A file that
// cannot be read, or is no sheet, gives the reason, and so does memory the system refuses.
Resultat<ColonneComparaison> LireFichierCompare(const QString &chemin);
