/*
 * Describes each block layout as runs of items, expands the runs once into item lists, and
 * recognises a layout from its mark item. kDispositions is indexed by the enum value, which is
 * checked at compile time. listes() expands each layout into all of its items and, separately, its
 * data items only, without the mark, spare or reserved items. elements, champs and position read
 * these cached lists.
 */
#include "FormatBloc.h"

#include "platform/Cp1252.h"

#include <array>
#include <span>

namespace {

using C = ChampBloc::Contenu;

// A run of consecutive items: `nombre` fields of one kind, indexes from `premier` on.
struct Plage
{
    C contenu;
    int premier;
    int nombre;
};

constexpr Plage Marque{C::Marque, 0, 1};
constexpr Plage Libre{C::Libre, 0, 1};
constexpr Plage Entete{C::Combo, 0, 11};
constexpr Plage Options[] = {{C::OptionPhase, 0, 3}, {C::OptionSens, 0, 3}, {C::OptSR, 0, 2}};
constexpr Plage Circuit[] = {{C::Resistivite, 0, 1}, {C::Inductance, 0, 1}};
constexpr Plage Noms[] = {{C::Verificateur, 0, 1}, {C::Approbateur, 0, 1}};

// Item counts: SansVersion 76, V3 79, V3Noms 81, V6Court 83 (82 without the trailing colour), and
// V6Long 92 (1+1+11+61+4+3+3+2+1+1+1+1+1+1).
constexpr Plage SansVersion[] = {Marque, Entete, {C::ComboMAG, 0, 56}, Options[0], Options[1], Options[2]};
// clang-format off
constexpr Plage V3[] = {Marque, Libre, Entete, {C::ComboMAG, 0, 56}, Options[0], Options[1], Options[2],
                        Circuit[0], Circuit[1]};
constexpr Plage V3Noms[] = {Marque, Libre, Entete, {C::ComboMAG, 0, 56}, Options[0], Options[1], Options[2],
                            Circuit[0], Circuit[1], Noms[0], Noms[1]};
constexpr Plage V6Court[] = {Marque, Libre, Entete, {C::ComboMAG, 0, 57}, Options[0], Options[1], Options[2],
                             Circuit[0], Circuit[1], Noms[0], Noms[1], {C::Couleur, 0, 1}};
constexpr Plage V6Long[] = {Marque, Libre, Entete, {C::ComboMAG, 0, 61}, {C::Reserve, 0, 4},
                            Options[0], Options[1], Options[2], Circuit[0], Circuit[1], Noms[0], Noms[1],
                            {C::CordonOK, 0, 1}, {C::Couleur, 0, 1}};
// clang-format on

struct Disposition
{
    FormatBloc format;
    const char *nom;
    std::span<const Plage> plages;
};

// FormatV3_4, FormatV4 and FormatV5 share one item layout and differ only by their mark.
constexpr std::array<Disposition, 7> kDispositions = {{
    {FormatBloc::FormatSansVersion, "FormatSansVersion", SansVersion},
    {FormatBloc::FormatV3, "FormatV3", V3},
    {FormatBloc::FormatV3_4, "FormatV3_4", V3Noms},
    {FormatBloc::FormatV4, "FormatV4", V3Noms},
    {FormatBloc::FormatV5, "FormatV5", V3Noms},
    {FormatBloc::FormatV6Court, "FormatV6Court", V6Court},
    {FormatBloc::FormatV6Long, "FormatV6Long", V6Long},
}};

constexpr bool rangeesDansLOrdre()
{
    for (std::size_t i = 0; i < kDispositions.size(); ++i) {
        if (static_cast<std::size_t>(kDispositions[i].format) != i)
            return false;
    }
    return true;
}
// disposition() and listes() index the arrays by the enum value directly, so reordering either one
// breaks the lookups unless this check holds.
static_assert(rangeesDansLOrdre(), "the table is indexed by FormatBloc");

const Disposition &disposition(FormatBloc format)
{
    return kDispositions[static_cast<std::size_t>(format)];
}

struct Listes
{
    std::array<QList<ChampBloc>, 7> elements;
    std::array<QList<ChampBloc>, 7> champs;
};

const Listes &listes()
{
    // Expanded on the first call only; later calls return the same lists.
    static const Listes l = [] {
        Listes r;
        for (std::size_t f = 0; f < kDispositions.size(); ++f) {
            for (const Plage &p : kDispositions[f].plages) {
                // A run gives the items premier to premier + nombre - 1: ComboMAG 0 to 55 for a
                // run of 56.
                for (int i = p.premier; i < p.premier + p.nombre; ++i) {
                    const ChampBloc champ{p.contenu, i};
                    r.elements[f].append(champ);
                    if (champ.estDonnee())
                        r.champs[f].append(champ);
                }
            }
        }
        return r;
    }();
    return l;
}

} // namespace

namespace FormatsBloc {

FormatBloc reconnaitre(const QString &marque)
{
    // Read as the sheet reader reads every item, a control character as a blank: the copy, the
    // comparison and the batch replacement take a block for the layout the sheet opens with.
    const QString lue = Cp1252::sansControle(marque);
    const QStringView tete = QStringView(lue).left(9);
    const QStringView fin = QStringView(lue).right(2);
    if (tete == u"Version 3")
        return fin == u".4" ? FormatBloc::FormatV3_4 : FormatBloc::FormatV3;
    if (tete == u"Version 4")
        return FormatBloc::FormatV4;
    if (tete == u"Version 5")
        return FormatBloc::FormatV5;
    for (const char16_t *v6 : {u"Version 6", u"Version 7", u"Version 8", u"Version 9"}) {
        if (tete == QStringView(v6))
            return fin == u".0" || fin == u".1" ? FormatBloc::FormatV6Court : FormatBloc::FormatV6Long;
    }
    return FormatBloc::FormatSansVersion;
}

const QList<ChampBloc> &elements(FormatBloc format)
{
    return listes().elements[static_cast<std::size_t>(format)];
}

const QList<ChampBloc> &champs(FormatBloc format)
{
    return listes().champs[static_cast<std::size_t>(format)];
}

std::optional<int> position(FormatBloc format, ChampBloc champ)
{
    const qsizetype i = elements(format).indexOf(champ);
    // The first item holding the field; items that are not fields all compare equal, so only data
    // fields give a meaningful position.
    return i < 0 ? std::nullopt : std::optional<int>(int(i));
}

QString nom(FormatBloc format)
{
    return QString::fromLatin1(disposition(format).nom);
}

} // namespace FormatsBloc
