/*
 * Exposes the replacement window's ComboMAG boxes to the brand lists. It keeps a reference to the
 * array, so that array must outlive this object.
 */
#include "ChampsChangerDonnees.h"

ChampsChangerDonnees::ChampsChangerDonnees(const std::array<BoiteCombo *, 61> &comboMAG)
    : m_comboMAG(comboMAG)
{}

BoiteCombo *ChampsChangerDonnees::boite(Champ champ) const
{
    // Any other table, or an index outside 0 to 60, yields null.
    if (champ.tableau != Tableau::ComboMAG || champ.index < 0 || champ.index >= int(m_comboMAG.size()))
        return nullptr;
    return m_comboMAG[std::size_t(champ.index)];
}

QString ChampsChangerDonnees::valeurFichier(int) const
{
    return {};
}

void ChampsChangerDonnees::definirValeurFichier(int, const QString &) {}
