#pragma once

#include <QList>
#include <QString>

#include <optional>

// The seven layouts of the data block, one per generation of sheet files, and what each item of
// each layout holds. This one table serves the reader, the writer and whoever rewrites a block
// item by item (copy, batch replacement, comparison).
enum class FormatBloc {
    FormatSansVersion,
    FormatV3,
    FormatV3_4,
    FormatV4,
    FormatV5,
    FormatV6Court,
    FormatV6Long,
};

// What one item of a layout holds. Marque is the layout mark (in FormatSansVersion an item that is
// no mark and is dropped); Libre the spare item after it (" " when written); Reserve one of the
// four reserved items of FormatV6Long ("#" when written). The others are the sheet's fields; the
// index counts within Combo, ComboMAG and the three option groups.
struct ChampBloc
{
    enum class Contenu {
        Marque,
        Libre,
        Reserve,
        Combo,
        ComboMAG,
        OptionPhase,
        OptionSens,
        OptSR,
        Resistivite,
        Inductance,
        Verificateur,
        Approbateur,
        CordonOK,
        Couleur,
    };

    Contenu contenu = Contenu::Marque;
    int index = 0;

    bool estDonnee() const
    {
        return contenu != Contenu::Marque && contenu != Contenu::Libre && contenu != Contenu::Reserve;
    }
    bool operator==(const ChampBloc &) const = default;
};

namespace FormatsBloc {

// The layout of a block from its first item: its first nine characters, compared exactly, then
// its last two, a control character read as a blank (Cp1252::sansControle) as the sheet reader
// reads it. Anything unrecognised, an empty item included, is FormatSansVersion.
FormatBloc reconnaitre(const QString &marque);

// Item by item, what the layout holds: item i holds elements(format)[i]. The colour item of
// FormatV6Court is optional (82 or 83 items).
const QList<ChampBloc> &elements(FormatBloc format);

// The sheet's fields that the layout holds, in the order the items give them: the order in which
// a reader applies them.
const QList<ChampBloc> &champs(FormatBloc format);

// The item number of a field in a layout; nothing when the layout does not hold it.
std::optional<int> position(FormatBloc format, ChampBloc champ);

// The layout's name as the product has always called it ("FormatV6Long").
QString nom(FormatBloc format);

} // namespace FormatsBloc
