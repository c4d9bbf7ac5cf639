/*
 * Gives the pick lists the main window's combo boxes. Each field is looked up by its index in the
 * window's Combo or ComboMAG array. Reads then return that box's values, or an empty text and -1
 * when there is no box, and writes do nothing without one. The sheet values read last live in the
 * window's str_ValeurFichier, read and written in place.
 */
#include "ChampsForm1.h"

#include "sheet/BoiteCombo.h"
#include "sheet/Form1.h"

// Parented to the window, so Qt deletes it together with the window.
ChampsForm1::ChampsForm1(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
    setObjectName(QStringLiteral("ChampsForm1"));
}

// ComboBase fields always give null here.
BoiteCombo *ChampsForm1::boite(Champ champ) const
{
    // Converted to size_t, a negative index becomes a huge value and so fails the same bound
    // check.
    const auto index = std::size_t(champ.index);
    switch (champ.tableau) {
    case Tableau::Combo:
        return index < m_form.Combo.size() ? m_form.Combo[index] : nullptr;
    case Tableau::ComboMAG:
        return index < m_form.ComboMAG.size() ? m_form.ComboMAG[index] : nullptr;
    case Tableau::ComboBase:
        break;
    }
    return nullptr;
}

QString ChampsForm1::texte(Champ champ) const
{
    const BoiteCombo *b = boite(champ);
    return b ? b->texte() : QString();
}

int ChampsForm1::positionChoisie(Champ champ) const
{
    const BoiteCombo *b = boite(champ);
    return b ? b->indexListe() : -1;
}

void ChampsForm1::definirTexte(Champ champ, const QString &texte)
{
    if (BoiteCombo *b = boite(champ))
        b->setTexte(texte);
}

void ChampsForm1::remplacerListe(Champ champ, const QStringList &items)
{
    if (BoiteCombo *b = boite(champ)) {
        b->vider();
        b->ajouterElements(items);
    }
}

void ChampsForm1::ajouterItem(Champ champ, const QString &item)
{
    if (BoiteCombo *b = boite(champ))
        b->ajouterElement(item);
}

void ChampsForm1::choisirPosition(Champ champ, int position)
{
    // -1 would empty the box: a position the list lacks selects nothing.
    BoiteCombo *b = boite(champ);
    if (b && position >= 0)
        b->setIndexListe(position);
}

// An index out of range reads as an empty string, and writing to it is ignored.
QString ChampsForm1::valeurFichier(int index) const
{
    return index >= 0 && std::size_t(index) < m_form.str_ValeurFichier.size() ? m_form.str_ValeurFichier[std::size_t(index)]
                                                                              : QString();
}

void ChampsForm1::definirValeurFichier(int index, const QString &valeur)
{
    if (index >= 0 && std::size_t(index) < m_form.str_ValeurFichier.size())
        m_form.str_ValeurFichier[std::size_t(index)] = valeur;
}
