#include "TableComparaison.h"

#include "sheet/FicheParametres.h"
#include "sheet/NomsChamps.h"

#include <optional>

namespace {

using C = ChampBloc::Contenu;

const QString Vide = QStringLiteral("##");

// What the window does with a row, by what it holds and the "Version 3" file compared, if any.
enum class Groupe {
    Valeur,
    Circuit,
    Nom
};

// The fields in the order the window marks them.
struct Regle
{
    C contenu;
    int premier;
    int dernier;
    Groupe groupe;
};

constexpr Regle kRegles[] = {
    {C::Combo, 0, FicheParametres::NombreCombo - 1, Groupe::Valeur},
    {C::ComboMAG, 0, ChampMAG::TypeJoint, Groupe::Valeur},
    {C::Inductance, 0, 0, Groupe::Circuit},
    {C::Resistivite, 0, 0, Groupe::Circuit},
    {C::Verificateur, 0, 0, Groupe::Nom},
    {C::Approbateur, 0, 0, Groupe::Nom},
    {C::ComboMAG, ChampMAG::ImpactFil1, ChampMAG::OrientationJoint, Groupe::Valeur},
};

// The layout that decides how the circuit values and the names are shown: the second file's when
// it is a "Version 3" file, else the first file's when that one is.
std::optional<FormatBloc> formatVersion3(const ColonneComparaison &g, const ColonneComparaison &d)
{
    for (FormatBloc f : {d.format, g.format}) {
        if (f == FormatBloc::FormatV3 || f == FormatBloc::FormatV3_4)
            return f;
    }
    return std::nullopt;
}

struct Traitement
{
    bool masquee = false;           // both labels hidden, nothing compared
    bool dieseDesDeuxCotes = false; // an empty text of a differing pair reads "##" on either side
};

// A plain "Version 3" file holds no names, so neither column shows any and its circuit values
// are compared as the other values; otherwise the circuit values and the names are compared with
// "##" for an empty text on either side.
Traitement traitement(Groupe groupe, std::optional<FormatBloc> version3)
{
    if (groupe == Groupe::Valeur)
        return {};
    if (version3 == FormatBloc::FormatV3)
        return {groupe == Groupe::Nom, false};
    return {false, true};
}

LigneComparaison ligne(ChampBloc champ, Traitement t, const ColonneComparaison &g, const ColonneComparaison &d)
{
    const std::optional<QString> gauche = g.texte(champ);
    const std::optional<QString> droite = d.texte(champ);
    LigneComparaison l{champ, gauche.value_or(QString()), droite.value_or(QString())};
    l.masquee = t.masquee;
    l.marquee = !t.masquee && gauche && droite && *gauche != *droite;
    if (!l.marquee)
        return l;
    if (l.droite.isEmpty())
        l.droite = Vide;
    if (t.dieseDesDeuxCotes && l.gauche.isEmpty())
        l.gauche = Vide;
    return l;
}

template <std::size_t N>
ChoixComparaison choix(const std::array<bool, N> &gauche, const std::array<bool, N> &droite)
{
    return {QList<bool>(gauche.begin(), gauche.end()), QList<bool>(droite.begin(), droite.end()), gauche != droite};
}

} // namespace

const LigneComparaison *TableComparaison::ligne(ChampBloc champ) const
{
    for (const LigneComparaison &l : lignes) {
        if (l.champ == champ)
            return &l;
    }
    return nullptr;
}

TableComparaison MarquerDifferences(const ColonneComparaison &gauche, const ColonneComparaison &droite)
{
    TableComparaison table;
    const std::optional<FormatBloc> version3 = formatVersion3(gauche, droite);
    for (const Regle &r : kRegles) {
        for (int i = r.premier; i <= r.dernier; ++i)
            table.lignes.append(ligne({r.contenu, i}, traitement(r.groupe, version3), gauche, droite));
    }
    table.phase = choix(gauche.phase, droite.phase);
    table.sr = choix(gauche.sr, droite.sr);
    return table;
}
