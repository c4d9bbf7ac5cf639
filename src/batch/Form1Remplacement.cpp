#include "sheet/Form1.h"

#include "batch/Frm_ChangerDonnees.h"
#include "sheet/BoiteCombo.h"
#include "sheet/CouleurFiche.h"

#include <QAction>

void Form1::connecterRemplacement()
{
    Frm_ChangerDonnees = new ::Frm_ChangerDonnees([this] { return str_Language; }, this);
    Frm_ChangerDonnees->hide();
    connect(mnu(QStringLiteral("mnuRemplacer")), &QAction::triggered, this, &Form1::mnuRemplacer_Click);
}

// Once per run, at start-up: the window's welding fields take the lists of the sheet's.
void Form1::ChargerListesRemplacement()
{
    for (std::size_t i = 0; i < ComboMAG.size(); ++i)
        Frm_ChangerDonnees->copierListeComboMAG(int(i), ComboMAG[i]->elements());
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
    Frm_ChangerDonnees->ouvrir(ouverture);
}
