/*
 * Writes position defaults into the main window. A field number indexes ComboMAG and a direction
 * number indexes Option_Sens, both without a bound check. decocherSens clears every direction
 * option, and imagePosition stores the sketch's path, resolved under the program folder, in the
 * assembly image slot.
 */
#include "CibleDefautsForm1.h"

#include "platform/DossierProgramme.h"
#include "sheet/Form1.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"

QString CibleDefautsForm1::texte(int champ) const
{
    return m_form.ComboMAG[std::size_t(champ)]->texte();
}

int CibleDefautsForm1::indexListe(int champ) const
{
    return m_form.ComboMAG[std::size_t(champ)]->indexListe();
}

void CibleDefautsForm1::ecrireTexte(int champ, const QString &texte)
{
    m_form.ComboMAG[std::size_t(champ)]->setTexte(texte);
}

void CibleDefautsForm1::choisirIndex(int champ, int index)
{
    m_form.ComboMAG[std::size_t(champ)]->setIndexListe(index);
}

void CibleDefautsForm1::cocherSens(int sens)
{
    m_form.Option_Sens[std::size_t(sens)]->setValeur(true);
}

void CibleDefautsForm1::decocherSens()
{
    for (BoutonOption *o : m_form.Option_Sens)
        o->setValeur(false);
}

void CibleDefautsForm1::imagePosition(const QString &fichier)
{
    m_form.str_CheminImage[SlotImage::Assemblage] = cheminProgramme(fichier);
}
