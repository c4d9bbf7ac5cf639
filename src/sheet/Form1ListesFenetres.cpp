/*
 * Builds the window's side of the pick lists: the field adapter, the menu items that edit a list,
 * and the names window. Dlg_Liste and Frm_NomValidation are made on first call and kept as
 * children of the main window. Frm_NomValidation is given the list editor, so asking for it makes
 * the editor too.
 */
#include "sheet/Form1.h"

#include "picklists/CommandesListes.h"
#include "picklists/Dlg_Liste.h"
#include "picklists/Frm_NomValidation.h"
#include "sheet/ChampsForm1.h"

#include "sheetmodel/CouleurFiche.h"

#include <QAction>

// The list editor and the names window live as long as the main window from their first use.
void Form1::connecterListes()
{
    // Dlg_Liste is built with this adapter, so this must run before the first list command.
    m_champsListes = new ChampsForm1(*this);

    for (const CommandeListe &commande : commandesModifListe()) {
        if (commande.estSousMenu())
            continue;
        QAction *item = mnu(commande.objet);
        // The title takes the item's caption as it stands, in the language of the moment.
        connect(item, &QAction::triggered, this,
                [this, commande, item] { Dlg_Liste().executerCommande(commande, item->text()); });
    }
    connect(mnu(QStringLiteral("mnuNomValidation")), &QAction::triggered, this, &Form1::mnuNomValidation_Click);
}

void Form1::mnuNomValidation_Click()
{
    const NomsValidation fiche{mem_Verificateur.value_or(QString()), mem_Approbateur};
    const auto noms = Frm_NomValidation().choisirNoms(fiche, CouleurFiche::couleur(CouleurOption));
    // No names back leaves the sheet's names and its change mark as they were.
    if (!noms)
        return;
    // Only a real change marks the sheet as changed; the names are stored either way.
    if (*noms != fiche)
        Mem_ChangeDonnee = true;
    mem_Verificateur = noms->verificateur;
    mem_Approbateur = noms->approbateur;
}

::Dlg_Liste &Form1::Dlg_Liste()
{
    if (!m_dlgListe) {
        m_dlgListe = new ::Dlg_Liste(
            m_champsListes, [this] { return str_Language; }, this);
        traduireNouvelleFenetre(m_dlgListe);
    }
    return *m_dlgListe;
}

::Frm_NomValidation &Form1::Frm_NomValidation()
{
    if (!m_frmNomValidation) {
        m_frmNomValidation = new ::Frm_NomValidation(
            Dlg_Liste(), [this] { return str_Language; }, this);
        m_frmNomValidation->verrouiller(m_nomsVerrouilles);
        traduireNouvelleFenetre(m_frmNomValidation);
    }
    return *m_frmNomValidation;
}
