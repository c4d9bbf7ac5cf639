#include "sheet/Form1.h"

#include "batch/Frm_ChangerDonnees.h"
#include "sheetmodel/CouleurFiche.h"
#include "widgets/BoiteCombo.h"

#include <QAction>

void Form1::connecterRemplacement()
{
    connect(mnu(QStringLiteral("mnuRemplacer")), &QAction::triggered, this, &Form1::mnuRemplacer_Click);
}

// Once per run, at start-up: the window's welding fields take the lists the sheet's have now. The
// window itself, long to build, is made when it is first needed, with these lists.
void Form1::ChargerListesRemplacement()
{
    for (std::size_t i = 0; i < ComboMAG.size(); ++i)
        m_listesRemplacement[i] = ComboMAG[i]->elements();
}

::Frm_ChangerDonnees &Form1::Frm_ChangerDonnees()
{
    if (!m_frmChangerDonnees) {
        m_frmChangerDonnees = new ::Frm_ChangerDonnees([this] { return str_Language; }, this);
        m_frmChangerDonnees->hide();
        for (std::size_t i = 0; i < m_listesRemplacement.size(); ++i)
            m_frmChangerDonnees->copierListeComboMAG(int(i), m_listesRemplacement[i]);
        traduireNouvelleFenetre(m_frmChangerDonnees);
    }
    return *m_frmChangerDonnees;
}

// The window's header lists and colour follow the sheet in the window at each opening; its file
// lists start where the last sheet or PDF was.
void Form1::mnuRemplacer_Click()
{
    ::Frm_ChangerDonnees::Ouverture ouverture;
    for (std::size_t i = 0; i < Combo.size(); ++i)
        ouverture.listesCombo[i] = Combo[i]->elements();
    ouverture.couleur = CouleurFiche::mot(CouleurOption);
    ouverture.cheminMemorise = str_CheminCreerPDF;
    Frm_ChangerDonnees().ouvrir(ouverture);
}
