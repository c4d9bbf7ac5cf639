#include "ReecritureBloc.h"

#include "platform/Cp1252.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ElementBloc.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/DateFiche.h"
#include "sheetmodel/FormatBloc.h"
#include "sheetmodel/RegistreChamps.h"

#include <QList>

#include <optional>
#include <utility>

namespace {

using C = ChampBloc::Contenu;

constexpr FormatBloc Format = FormatBloc::FormatV6Long;
constexpr int NombreLignes = 92;

enum class Famille { Combo, ComboMAG, Nom, Couleur };

enum class Condition {
    Toujours,
    TextesNonVides, // a date: its three boxes must all hold a text
    UniteNonVide,   // a value and its unit: the unit must hold a text, the value may be empty
};

// How a row stands to the header rule: a new creation date rewrites the modification date and
// the modifier, whose own ticks are then not looked at.
enum class Lien { Aucun, DateCreation, SuitCreation };

struct Regle
{
    Famille famille;
    QList<ChampBloc> champs; // written together, each on the line of its field
    Condition condition = Condition::Toujours;
    bool remise = false; // replacing it clears "Cordon conforme"
    Lien lien = Lien::Aucun;
    int coche = -1; // the tick in its family: the field registry's, of the first field
};

// clang-format off
constexpr ChampBloc entete(int index) { return {C::Combo, index}; }
constexpr ChampBloc mag(int index) { return {C::ComboMAG, index}; }
// clang-format on

// Welding fields that their own tick writes as their text.
struct PlageMAG
{
    int premier;
    int dernier;
    bool remise;
};

constexpr PlageMAG kTextesMAG[] = {
    {ChampMAG::MarqueRobot, ChampMAG::Torche, false},
    {ChampMAG::Gaz, ChampMAG::StickOut, true},
    {ChampMAG::ModeTransfert, ChampMAG::ModeTransfert, true},
    {ChampMAG::Epaisseur1, ChampMAG::Intensite, true},
    {ChampMAG::Tension, ChampMAG::Tension, true},
    {ChampMAG::Self, ChampMAG::Self, true},
    {ChampMAG::Burnback, ChampMAG::PostGaz, false},
    {ChampMAG::TempsArcOn, ChampMAG::RampeArcOn, false},
    {ChampMAG::TempsArcOff, ChampMAG::RampeArcOff, false},
    {ChampMAG::nomParamSpecif(1), ChampMAG::valeurParamSpecif(ChampMAG::NombreParamSpecif), true},
    {ChampMAG::Matiere2, ChampMAG::Matiere2, true},
    {ChampMAG::Norme, ChampMAG::Norme, true},
};

// A value written with its unit, both or neither.
struct Paire
{
    int valeur;
    int unite;
    bool remise;
};

constexpr Paire kPaires[] = {
    {ChampMAG::CorrectionArc, ChampMAG::UniteCorrectionArc, true},
    {ChampMAG::VitesseSoudage, ChampMAG::UniteVitesseSoudage, true},
    {ChampMAG::IntensiteArcOn, ChampMAG::UniteArcOn, false},
    {ChampMAG::IntensiteArcOff, ChampMAG::UniteArcOff, false},
};

const QList<Regle> &regles()
{
    // clang-format off
    static const QList<Regle> table = [] {
        using namespace ChampEntete;
        QList<Regle> t = {
            {Famille::Combo, {entete(JourCreation), entete(MoisCreation), entete(AnneeCreation)},
             Condition::TextesNonVides, false, Lien::DateCreation},
            {Famille::Combo, {entete(Auteur)}},
            {Famille::Combo, {entete(JourModif), entete(MoisModif), entete(AnneeModif)},
             Condition::TextesNonVides, false, Lien::SuitCreation},
            {Famille::Combo, {entete(Modificateur)}, Condition::Toujours, false, Lien::SuitCreation},
            {Famille::Combo, {entete(Usine)}},
            {Famille::Combo, {entete(Machine)}},
            {Famille::Combo, {entete(Produit)}},
            {Famille::Combo, {{C::OptionPhase, 0}, {C::OptionPhase, 1}, {C::OptionPhase, 2}}},
            {Famille::ComboMAG, {{C::OptSR, 0}, {C::OptSR, 1}}, Condition::Toujours, true},
            {Famille::ComboMAG, {{C::Resistivite, 0}}},
            {Famille::ComboMAG, {{C::Inductance, 0}}},
            {Famille::Nom, {{C::Verificateur, 0}}},
            {Famille::Nom, {{C::Approbateur, 0}}},
            {Famille::Couleur, {{C::Couleur, 0}}},
        };
        for (const PlageMAG &p : kTextesMAG) {
            for (int i = p.premier; i <= p.dernier; ++i)
                t.append({Famille::ComboMAG, {mag(i)}, Condition::Toujours, p.remise});
        }
        for (const Paire &p : kPaires)
            t.append({Famille::ComboMAG, {mag(p.valeur), mag(p.unite)}, Condition::UniteNonVide, p.remise});
        for (Regle &r : t)
            r.coche = RegistreChamps::indice(r.champs.front(), RegistreChamps::Vue::CocheLot);
        return t;
    }();
    // clang-format on
    return table;
}

bool cochee(const ChoixRemplacement &c, const Regle &r)
{
    switch (r.famille) {
    case Famille::Combo:
        return c.cocheCombo.at(std::size_t(r.coche));
    case Famille::ComboMAG:
        return c.cocheComboMAG.at(std::size_t(r.coche));
    case Famille::Nom:
        return c.cocheNom.at(std::size_t(r.coche));
    case Famille::Couleur:
        return c.cocheCouleur;
    }
    return false;
}

ElementBloc valeur(const ChoixRemplacement &c, ChampBloc champ)
{
    const auto i = std::size_t(champ.index);
    switch (champ.contenu) {
    case C::Combo:
        return ElementBloc::deTexte(c.combo.at(i));
    case C::ComboMAG:
        return ElementBloc::deTexte(c.comboMAG.at(i));
    case C::OptionPhase:
        return ElementBloc::deBooleen(c.optionPhase.at(i));
    case C::OptSR:
        return ElementBloc::deBooleen(c.optSR.at(i));
    case C::Resistivite:
        return ElementBloc::deTexte(c.resistivite);
    case C::Inductance:
        return ElementBloc::deTexte(c.inductance);
    case C::Verificateur:
        return ElementBloc::deTexte(c.verificateur);
    case C::Approbateur:
        return ElementBloc::deTexte(c.approbateur);
    case C::Couleur: {
        const auto &mots = CouleurFiche::mots();
        return ElementBloc::deTexte(
            c.couleur >= 0 && std::size_t(c.couleur) < mots.size() ? mots[std::size_t(c.couleur)] : mots[0]);
    }
    default:
        return ElementBloc::vide();
    }
}

bool conditionRemplie(const ChoixRemplacement &c, const Regle &r)
{
    switch (r.condition) {
    case Condition::Toujours:
        return true;
    case Condition::TextesNonVides:
        for (const ChampBloc &champ : r.champs) {
            if (valeur(c, champ).texte.isEmpty())
                return false;
        }
        return true;
    case Condition::UniteNonVide:
        return !valeur(c, r.champs.last()).texte.isEmpty();
    }
    return false;
}

// One line of the block: its content and its line end (CR LF, LF, or nothing for the last).
struct Ligne
{
    QByteArrayView contenu;
    QByteArrayView fin;
};

QList<Ligne> decouperLignes(QByteArrayView octets, qsizetype *reste)
{
    QList<Ligne> lignes;
    qsizetype pos = 0;
    while (lignes.size() < NombreLignes && pos < octets.size()) {
        const qsizetype lf = octets.indexOf('\n', pos);
        const qsizetype finLigne = lf < 0 ? octets.size() : lf + 1;
        qsizetype finContenu = lf < 0 ? octets.size() : lf;
        if (finContenu > pos && octets[finContenu - 1] == '\r')
            --finContenu;
        lignes.append({octets.sliced(pos, finContenu - pos), octets.sliced(finContenu, finLigne - finContenu)});
        pos = finLigne;
    }
    *reste = pos;
    return lignes;
}

// The readers see each line as exactly one item: the item read from a line's start ends where the
// next line starts. A comma or a lone CR (which the readers take for an item's end) or a quote
// left open into the next line would shift every field after it.
bool unElementParLigne(QByteArrayView bloc, const QList<Ligne> &lignes)
{
    qsizetype pos = 0;
    for (const Ligne &l : lignes) {
        LireElement(bloc, pos);
        if (bloc.data() + pos != l.fin.data() + l.fin.size())
            return false;
    }
    return true;
}

// The line of a replaced value, as the save writes it; nothing when Windows-1252 cannot hold it
// or when it holds a control character, which the sheet would not read back as written.
std::optional<QByteArray> ligneEcrite(const ElementBloc &e)
{
    if (!Cp1252::peutCoder(e.texte) || !BlocDonnees::texteAdmis(e.texte))
        return std::nullopt;
    QByteArray l = EcrireElement(e);
    l.chop(2);
    return l;
}

int ligneDe(ChampBloc champ)
{
    return *FormatsBloc::position(Format, champ);
}

Erreur ancienFormat(const QString &marque)
{
    if (FormatsBloc::reconnaitre(marque) == FormatBloc::FormatSansVersion)
        return {Erreur::Cause::Refus, QStringLiteral("Données d'un ancien format : non remplacées."),
                QStringLiteral("Data of an older layout: not replaced.")};
    return {Erreur::Cause::Refus, QStringLiteral("Données d'un ancien format (%1) : non remplacées."),
            QStringLiteral("Data of an older layout (%1): not replaced."), marque};
}

} // namespace

Resultat<QByteArray> ReecrireBloc(QByteArrayView bloc, const ChoixRemplacement &choix)
{
    qsizetype pos = 0;
    const QString marque = LireElement(bloc, pos).texte;
    if (FormatsBloc::reconnaitre(marque) != Format)
        return ancienFormat(marque);
    qsizetype reste = 0;
    const QList<Ligne> lignes = decouperLignes(bloc, &reste);
    if (lignes.size() < NombreLignes || !unElementParLigne(bloc, lignes))
        return Erreur(Erreur::Cause::FichierEndommage,
                      QStringLiteral("Le bloc de données n'a pas ses %1 lignes d'une valeur chacune : non remplacé."),
                      QStringLiteral("The data block does not hold its %1 lines of one value each: not replaced."),
                      QString::number(NombreLignes));

    std::array<std::optional<QByteArray>, NombreLignes> nouvelles;
    // The fields of one row are written together or not at all.
    const auto ecrire = [&](const QList<std::pair<ChampBloc, ElementBloc>> &valeurs) {
        QList<std::pair<int, QByteArray>> ecrites;
        for (const auto &[champ, e] : valeurs) {
            const std::optional<QByteArray> l = ligneEcrite(e);
            if (!l)
                return false;
            ecrites.append({ligneDe(champ), *l});
        }
        for (const auto &[ligne, l] : ecrites)
            nouvelles.at(std::size_t(ligne)) = l;
        return true;
    };

    bool creation = false;
    bool remise = false;
    for (const Regle &r : regles()) {
        if ((r.lien == Lien::SuitCreation && creation) || !cochee(choix, r) || !conditionRemplie(choix, r))
            continue;
        QList<std::pair<ChampBloc, ElementBloc>> valeurs;
        for (const ChampBloc &champ : r.champs)
            valeurs.append({champ, valeur(choix, champ)});
        if (!ecrire(valeurs))
            continue;
        creation = creation || r.lien == Lien::DateCreation;
        remise = remise || r.remise;
    }
    if (creation) {
        const MarquesDate m = marquesDate(choix.langue).value_or(*marquesDate(Langue::Fr));
        ecrire({{entete(ChampEntete::JourModif), ElementBloc::deTexte(m.jour)},
                {entete(ChampEntete::MoisModif), ElementBloc::deTexte(m.mois)},
                {entete(ChampEntete::AnneeModif), ElementBloc::deTexte(m.annee)},
                {entete(ChampEntete::Modificateur), ElementBloc::deTexte(QString())}});
    }
    if (remise)
        ecrire({{{C::CordonOK, 0}, ElementBloc::dEntier(0)}});

    QByteArray resultat;
    resultat.reserve(bloc.size() + 256);
    for (int k = 0; k < NombreLignes; ++k) {
        const Ligne &l = lignes[k];
        const std::optional<QByteArray> &n = nouvelles[std::size_t(k)];
        resultat += n ? QByteArrayView(*n) : l.contenu;
        resultat += l.fin;
    }
    resultat += bloc.sliced(reste);
    return resultat;
}
