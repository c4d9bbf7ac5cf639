#include "ChampsChangerDonnees.h"

#include "sheet/BoiteCombo.h"

ChampsChangerDonnees::ChampsChangerDonnees(const std::array<BoiteCombo *, 61> &comboMAG)
    : m_comboMAG(comboMAG)
{
}

BoiteCombo *ChampsChangerDonnees::boite(Champ champ) const
{
    if (champ.tableau != Tableau::ComboMAG || champ.index < 0 || champ.index >= int(m_comboMAG.size()))
        return nullptr;
    return m_comboMAG[std::size_t(champ.index)];
}

QString ChampsChangerDonnees::texte(Champ champ) const
{
    const BoiteCombo *b = boite(champ);
    return b ? b->texte() : QString();
}

int ChampsChangerDonnees::positionChoisie(Champ champ) const
{
    const BoiteCombo *b = boite(champ);
    return b ? b->indexListe() : -1;
}

void ChampsChangerDonnees::definirTexte(Champ champ, const QString &texte)
{
    if (BoiteCombo *b = boite(champ))
        b->setTexte(texte);
}

void ChampsChangerDonnees::remplacerListe(Champ champ, const QStringList &items)
{
    if (BoiteCombo *b = boite(champ)) {
        b->vider();
        b->ajouterElements(items);
    }
}

void ChampsChangerDonnees::ajouterItem(Champ champ, const QString &item)
{
    if (BoiteCombo *b = boite(champ))
        b->ajouterElement(item);
}

void ChampsChangerDonnees::choisirPosition(Champ champ, int position)
{
    BoiteCombo *b = boite(champ);
    if (b && position >= 0)
        b->setIndexListe(position);
}

QString ChampsChangerDonnees::valeurFichier(int) const
{
    return {};
}

void ChampsChangerDonnees::definirValeurFichier(int, const QString &)
{
}
