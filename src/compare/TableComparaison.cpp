#include "TableComparaison.h"

#include "sheet/FicheParametres.h"
#include "sheet/NomsChamps.h"

namespace {

using C = ChampBloc::Contenu;

const QString Vide = QStringLiteral("##");

// The fields in the order the window marks them, and on which side an empty text of a differing
// pair is written "##".
struct Regle
{
    C contenu;
    int premier;
    int dernier;
    bool dieseDesDeuxCotes;
};

constexpr Regle kRegles[] = {
    {C::Combo, 0, FicheParametres::NombreCombo - 1, false},
    {C::ComboMAG, 0, ChampMAG::TypeJoint, false},
    {C::Inductance, 0, 0, true},
    {C::Resistivite, 0, 0, true},
    {C::Verificateur, 0, 0, true},
    {C::Approbateur, 0, 0, true},
    {C::ComboMAG, ChampMAG::ImpactFil1, ChampMAG::OrientationJoint, false},
};

LigneComparaison ligne(ChampBloc champ, const Regle &regle, const ColonneComparaison &g, const ColonneComparaison &d)
{
    const std::optional<QString> gauche = g.texte(champ);
    const std::optional<QString> droite = d.texte(champ);
    LigneComparaison l{champ, gauche.value_or(QString()), droite.value_or(QString())};
    l.marquee = gauche && droite && *gauche != *droite;
    if (!l.marquee)
        return l;
    if (l.droite.isEmpty())
        l.droite = Vide;
    if (regle.dieseDesDeuxCotes && l.gauche.isEmpty())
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
    for (const Regle &r : kRegles) {
        for (int i = r.premier; i <= r.dernier; ++i)
            table.lignes.append(ligne({r.contenu, i}, r, gauche, droite));
    }
    table.phase = choix(gauche.phase, droite.phase);
    table.sr = choix(gauche.sr, droite.sr);
    return table;
}
