#include "CommandeRemplacement.h"

#include "Frm_ChangerDonnees.h"
#include "HoteRemplacement.h"

#include "sheetmodel/FenetreFiche.h"

CommandeRemplacement::CommandeRemplacement(FenetreFiche &fenetre, HoteRemplacement &hote)
    : QObject(fenetre.fenetre())
    , m_fenetre(fenetre)
    , m_hote(hote)
{
    setObjectName(QStringLiteral("CommandeRemplacement"));
}

void CommandeRemplacement::ChargerListes(const std::array<QStringList, FicheParametres::NombreComboMAG> &listes)
{
    m_listesRemplacement = listes;
}

::Frm_ChangerDonnees &CommandeRemplacement::Frm_ChangerDonnees()
{
    if (!m_frmChangerDonnees) {
        m_frmChangerDonnees =
            new ::Frm_ChangerDonnees([&fenetre = m_fenetre] { return fenetre.langue(); }, m_fenetre.fenetre());
        m_frmChangerDonnees->hide();
        for (std::size_t i = 0; i < m_listesRemplacement.size(); ++i)
            m_frmChangerDonnees->copierListeComboMAG(int(i), m_listesRemplacement[i]);
        m_fenetre.traduireNouvelleFenetre(m_frmChangerDonnees);
    }
    return *m_frmChangerDonnees;
}

// The window's header lists and colour follow the sheet in the window at each opening; its file
// lists start where the last sheet or PDF was.
void CommandeRemplacement::mnuRemplacer_Click()
{
    const ::Frm_ChangerDonnees::Ouverture ouverture = m_hote.ouvertureRemplacement();
    Frm_ChangerDonnees().ouvrir(ouverture);
}
