#include "TableComparaison.h"

#include "sheetmodel/RegistreChamps.h"

#include <optional>

namespace {

using C = ChampBloc::Contenu;

const QString Vide = QStringLiteral("##");

// What the window does with a row, by what it holds and the "Version 3" file compared, if any.
enum class Groupe { Valeur, Circuit, Nom };

// The rows that are no plain values; the registry gives the rows' order.
constexpr std::pair<C, Groupe> kGroupes[] = {
    {C::Inductance, Groupe::Circuit},
    {C::Resistivite, Groupe::Circuit},
    {C::Verificateur, Groupe::Nom},
    {C::Approbateur, Groupe::Nom},
};

Groupe groupe(ChampBloc champ)
{
    for (const auto &[contenu, g] : kGroupes) {
        if (champ.contenu == contenu)
            return g;
    }
    return Groupe::Valeur;
}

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
    static const QList<ChampBloc> rangees = RegistreChamps::ordre(RegistreChamps::Vue::LigneComparaison);
    for (const ChampBloc &champ : rangees)
        table.lignes.append(ligne(champ, traitement(groupe(champ), version3), gauche, droite));
    table.phase = choix(gauche.phase, droite.phase);
    table.sr = choix(gauche.sr, droite.sr);
    return table;
}
