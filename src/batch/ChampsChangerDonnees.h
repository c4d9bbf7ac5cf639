#pragma once

#include "picklists/ChampsFiche.h"

#include <array>

class BoiteCombo;

// The replacement window's welding fields as the brand lists see them. The window keeps no values
// of a read sheet, so a brand pick never keeps the type or curve shown before.
class ChampsChangerDonnees final : public ChampsFiche
{
public:
    explicit ChampsChangerDonnees(const std::array<BoiteCombo *, 61> &comboMAG);

    QString texte(Champ champ) const override;
    int positionChoisie(Champ champ) const override;
    void definirTexte(Champ champ, const QString &texte) override;
    void remplacerListe(Champ champ, const QStringList &items) override;
    void ajouterItem(Champ champ, const QString &item) override;
    void choisirPosition(Champ champ, int position) override;
    QString valeurFichier(int index) const override;
    void definirValeurFichier(int index, const QString &valeur) override;

private:
    BoiteCombo *boite(Champ champ) const;

    const std::array<BoiteCombo *, 61> &m_comboMAG;
};
