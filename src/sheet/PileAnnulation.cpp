/*
 * Keeps the undo stack as a fixed array of ten entries, where slot 0 is the top and an empty name
 * marks a free slot. The file also turns field names into undo targets and back, and lists the
 * welding fields whose saved text goes with a given field.
 */
#include "PileAnnulation.h"

#include "sheetmodel/FicheParametres.h"

#include <algorithm>
#include <optional>

bool PileAnnulation::empiler(const QString &valeur, const QString &nom)
{
    if (valeur.isEmpty())
        return false;
    // Shifts slots 0–8 down into 1–9, which overwrites slot 9. On a full stack, the oldest entry
    // is dropped before the new one takes slot 0.
    std::move_backward(m_entrees.begin(), m_entrees.end() - 1, m_entrees.end());
    m_entrees[0] = {valeur, nom};
    return true;
}

PileAnnulation::Entree PileAnnulation::depiler()
{
    Entree haut = std::move(m_entrees[0]);
    // Moves slots 1–9 up one place, then clears slot 9 so the bottom is free. On an empty stack,
    // slot 0 was already empty, so the returned entry is empty.
    std::move(m_entrees.begin() + 1, m_entrees.end(), m_entrees.begin());
    m_entrees[Taille - 1] = {};
    return haut;
}

void PileAnnulation::vider()
{
    m_entrees.fill({});
}

// Aucun gives an empty name. The index is not range-checked here; champAnnulation does that when
// reading the name back.
QString nomChampAnnulation(ChampAnnulation::Genre genre, int index)
{
    switch (genre) {
    case ChampAnnulation::Combo:
        return QStringLiteral("Combo(%1)").arg(index);
    case ChampAnnulation::ComboMAG:
        return QStringLiteral("ComboMAG(%1)").arg(index);
    case ChampAnnulation::Resistivite:
        return QStringLiteral("TB_Resistivite");
    case ChampAnnulation::Inductance:
        return QStringLiteral("TB_Inductance");
    case ChampAnnulation::Aucun:
        break;
    }
    return {};
}

namespace {

// The index written between the brackets after `prefixe`, when it names a member of an array of
// `taille` fields.
std::optional<int> indexApres(const QString &nom, QStringView prefixe, int taille)
{
    // The name must be the prefix, digits, then ")". "ComboMAG(24)" never matches the "Combo("
    // prefix because "M" follows "Combo", so the order of the checks below does not matter.
    if (!nom.startsWith(prefixe) || !nom.endsWith(u')'))
        return std::nullopt;
    bool ok = false;
    // For "ComboMAG(24)" with the prefix "ComboMAG(", the text between the brackets is "24", which
    // gives 24. An empty or non-numeric text fails toInt and gives no index.
    const int index = QStringView(nom).mid(prefixe.size()).chopped(1).toInt(&ok);
    // Negative indices and those at or past the array size are refused, so a named field always
    // exists.
    if (!ok || index < 0 || index >= taille)
        return std::nullopt;
    return index;
}

} // namespace

ChampAnnulation champAnnulation(const QString &nom)
{
    if (const auto i = indexApres(nom, u"Combo(", FicheParametres::NombreCombo))
        return {ChampAnnulation::Combo, *i};
    if (const auto i = indexApres(nom, u"ComboMAG(", FicheParametres::NombreComboMAG))
        return {ChampAnnulation::ComboMAG, *i};
    // Only the start of the name is compared, so any suffix after "TB_Resistivite" or
    // "TB_Inductance" is still accepted.
    if (nom.startsWith(u"TB_Resistivite"))
        return {ChampAnnulation::Resistivite};
    if (nom.startsWith(u"TB_Inductance"))
        return {ChampAnnulation::Inductance};
    return {};
}

QList<int> champsLies(int index)
{
    switch (index) {
    case ChampMAG::MarqueRobot:
        return {ChampMAG::TypeRobot};
    case ChampMAG::MarqueGenerateur:
        return {ChampMAG::TypeGenerateur};
    case ChampMAG::MarqueDevidoir:
        return {ChampMAG::TypeDevidoir};
    case ChampMAG::Position:
        return {ChampMAG::Pente, ChampMAG::TypeJoint, ChampMAG::AngleAvance, ChampMAG::AngleSoudage};
    case ChampMAG::TypeJoint:
        return {ChampMAG::Pente, ChampMAG::AngleAvance, ChampMAG::AngleSoudage};
    default:
        return {};
    }
}
