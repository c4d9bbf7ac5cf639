#pragma once

#include "picklists/ChampsBoites.h"

#include <array>

// The replacement window's welding fields as the brand lists see them. The window keeps no values
// of a read sheet, so a brand pick never keeps the type or curve shown before.
class ChampsChangerDonnees final : public ChampsBoites
{
public:
    explicit ChampsChangerDonnees(const std::array<BoiteCombo *, 61> &comboMAG);

    QString valeurFichier(int index) const override;
    void definirValeurFichier(int index, const QString &valeur) override;

protected:
    BoiteCombo *boite(Champ champ) const override;

private:
    const std::array<BoiteCombo *, 61> &m_comboMAG;
};
