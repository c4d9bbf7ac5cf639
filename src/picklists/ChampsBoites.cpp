/*
 * Reads and changes a field's combo box through boite(). When no box is found for the field, reads
 * give an empty text or -1 and changes do nothing.
 */
#include "ChampsBoites.h"

#include "widgets/BoiteCombo.h"

QString ChampsBoites::texte(Champ champ) const
{
    const BoiteCombo *b = boite(champ);
    return b ? b->texte() : QString();
}

int ChampsBoites::positionChoisie(Champ champ) const
{
    const BoiteCombo *b = boite(champ);
    return b ? b->indexListe() : -1;
}

void ChampsBoites::definirTexte(Champ champ, const QString &texte)
{
    if (BoiteCombo *b = boite(champ))
        b->setTexte(texte);
}

void ChampsBoites::remplacerListe(Champ champ, const QStringList &items)
{
    if (BoiteCombo *b = boite(champ)) {
        // Emptied first, so the items replace the list rather than adding to it.
        b->vider();
        b->ajouterElements(items);
    }
}

void ChampsBoites::ajouterItem(Champ champ, const QString &item)
{
    // Appends one item to the end of the list and leaves the other items in place.
    if (BoiteCombo *b = boite(champ))
        b->ajouterElement(item);
}

void ChampsBoites::choisirPosition(Champ champ, int position)
{
    // -1 would empty the box: a position the list lacks selects nothing.
    BoiteCombo *b = boite(champ);
    if (b && position >= 0)
        b->setIndexListe(position);
}
