#pragma once

#include "ChampsFiche.h"

class BoiteCombo;

// The fields as the pick lists see them, over a window's combo boxes: what the texts, lists and
// choices do is the boxes' own. A window says which box holds a field and what values of a read
// sheet it keeps.
class ChampsBoites : public ChampsFiche
{
public:
    QString texte(Champ champ) const override;
    int positionChoisie(Champ champ) const override;
    void definirTexte(Champ champ, const QString &texte) override;
    void remplacerListe(Champ champ, const QStringList &items) override;
    void ajouterItem(Champ champ, const QString &item) override;
    void choisirPosition(Champ champ, int position) override;

protected:
    // The box of a field; null for a field the window does not have.
    virtual BoiteCombo *boite(Champ champ) const = 0;
};
