/*
 * Builds the comparison column of one sheet from its data block. The block is split into items,
 * and the layout is recognised from the first item's text. The layout's field plan is then walked
 * position by position: the texts of shown fields are kept, and phase and safety-bead items become
 * option flags. LireFichierCompare reads the file's members, takes their data block and hands it
 * to colonneComparaison, all inside gererMemoireRefusee.
 */
#include "ColonneComparaison.h"

#include "LectureConteneur.h"

#include "platform/MemoireRefusee.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ElementBloc.h"
#include "sheetmodel/NomsChamps.h"

namespace {

using C = ChampBloc::Contenu;

// The field kinds whose text the column keeps. Any other kind gives no text, including OptionPhase
// and OptSR, which colonneComparaison turns into flags instead.
bool montre(ChampBloc champ)
{
    switch (champ.contenu) {
    case C::Combo:
    case C::ComboMAG:
    case C::Resistivite:
    case C::Inductance:
    case C::Verificateur:
    case C::Approbateur:
        return true;
    default:
        return false;
    }
}

// The layouts whose welding fields were written with the old minute unit.
bool uniteMinuteAncienne(FormatBloc format)
{
    switch (format) {
    case FormatBloc::FormatV3:
    case FormatBloc::FormatV3_4:
    case FormatBloc::FormatV6Court:
    case FormatBloc::FormatV6Long:
        return true;
    default:
        return false;
    }
}

QString texteMontre(FormatBloc format, ChampBloc champ, QString texte)
{
    // Only welding fields up to Matiere2, and only in the old-unit layouts. For example, "3 m/mn"
    // in a FormatV3 block reads "3 m/min". A stored "/min" holds no "/mn", so it stays as it is.
    if (champ.contenu == C::ComboMAG && champ.index <= ChampMAG::Matiere2 && uniteMinuteAncienne(format))
        texte.replace(QLatin1String("/mn"), QLatin1String("/min"));
    return texte;
}

} // namespace

std::optional<QString> ColonneComparaison::texte(ChampBloc champ) const
{
    // A linear scan that returns the first match in block order. A field absent from the layout
    // gives nullopt, while a field held empty gives an empty QString.
    for (const auto &[c, t] : textes) {
        if (c == champ)
            return t;
    }
    return std::nullopt;
}

ColonneComparaison colonneComparaison(QByteArrayView bloc)
{
    const QList<ElementBloc> elements = DecouperElements(bloc);
    ColonneComparaison colonne;
    // An empty block is recognised from an empty text, so the layout comes from reconnaitre alone.
    colonne.format = FormatsBloc::reconnaitre(elements.isEmpty() ? QString() : elements.first().texte);
    const QList<ChampBloc> &plan = FormatsBloc::elements(colonne.format);
    for (qsizetype i = 0; i < plan.size(); ++i) {
        const ChampBloc champ = plan[i];
        // Positions past the end of a short block read ElementBloc::vide(), so shown fields still
        // get an entry and options get vide's Boolean.
        const ElementBloc element = i < elements.size() ? elements[i] : ElementBloc::vide();
        if (montre(champ))
            colonne.textes.append({champ, texteMontre(colonne.format, champ, element.texte)});
        else if (champ.contenu == C::OptionPhase)
            BlocDonnees::choisirOption(colonne.phase, champ.index, element.booleen());
        else if (champ.contenu == C::OptSR)
            BlocDonnees::choisirOption(colonne.sr, champ.index, element.booleen());
    }
    // The short version-6 layout ends at the joint type, but its column shows the fields after it
    // as empty, and they are compared as such: a long file's offsets, standard and orientation
    // differ from a short file's.
    if (colonne.format == FormatBloc::FormatV6Court) {
        // These entries are appended after the plan's own fields. texte() then finds them as empty
        // strings rather than nullopt, so they compare against a long file's values.
        for (int i = ChampMAG::ImpactFil1; i <= ChampMAG::OrientationJoint; ++i)
            colonne.textes.append({{C::ComboMAG, i}, QString()});
    }
    return colonne;
}

Resultat<ColonneComparaison> LireFichierCompare(const QString &chemin)
{
    return gererMemoireRefusee(chemin, [&chemin]() -> Resultat<ColonneComparaison> {
        const auto membres = LireMembresFiche(chemin);
        if (!membres.ok())
            return membres.erreur;
        return colonneComparaison(blocDesMembres(*membres.valeur));
    });
}
