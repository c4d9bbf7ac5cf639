#include "sheet/Form1.h"

#include "batch/CommandeRemplacement.h"
#include "sheetmodel/CouleurFiche.h"
#include "widgets/BoiteCombo.h"

#include <QAction>

// The batch replacement command in the window, and what its window takes from the window's fields.

void Form1::connecterRemplacement()
{
    m_remplacement = m_fin.partie(new CommandeRemplacement(*this, *this));
    connect(mnu(QStringLiteral("mnuRemplacer")), &QAction::triggered, m_remplacement,
            &CommandeRemplacement::mnuRemplacer_Click);
}

// Once per run, at start-up: the replacement window's welding fields take the lists the sheet's
// have now.
void Form1::ChargerListesRemplacement()
{
    std::array<QStringList, FicheParametres::NombreComboMAG> listes;
    for (std::size_t i = 0; i < ComboMAG.size(); ++i)
        listes[i] = ComboMAG[i]->elements();
    m_remplacement->ChargerListes(listes);
}

Frm_ChangerDonnees::Ouverture Form1::ouvertureRemplacement() const
{
    Frm_ChangerDonnees::Ouverture ouverture;
    for (std::size_t i = 0; i < Combo.size(); ++i)
        ouverture.listesCombo[i] = Combo[i]->elements();
    ouverture.couleur = CouleurFiche::mot(CouleurOption);
    ouverture.cheminMemorise = str_CheminCreerPDF;
    return ouverture;
}
