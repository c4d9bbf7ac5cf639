#include "Form1.h"

#include "sheet/CadresParametres.h"
#include "sheet/VerrouParam.h"
#include "widgets/BoiteCombo.h"

#include <QCheckBox>
#include <QGroupBox>

// A validated sheet ("Cordon conforme" ticked) is locked, and the two parameter frames that share
// one place of the window swap on their buttons, menu items and captions.

void Form1::Check_CordonOK_Click()
{
    CouleurCordonOK();
    VerrouParam(ficheValidee());
}

void Form1::VerrouParam(bool valide)
{
    for (const QString &champ : ::VerrouParam::champs())
        static_cast<BoiteCombo *>(m_controles.value(champ))->setVerrouille(valide);
    VerrouNomsValidation(valide);
    for (const QString &cadre : ::VerrouParam::cadres())
        m_controles.value(cadre)->setEnabled(!valide);
}

void Form1::basculerCadres(CadresParametres::Commande commande)
{
    const CadresParametres::Bascule b = CadresParametres::bascule(commande);
    // The frame to show comes first, so the focus never falls into a field on its way.
    m_controles.value(b.montre)->show();
    if (!b.focus.isEmpty())
        donnerFocus(b.focus);
    m_controles.value(b.cache)->hide();
}

void Form1::Cmd_ParamStand_Click()
{
    basculerCadres(CadresParametres::Commande::BoutonStand);
}

void Form1::Cmd_ParamSpecif_Click()
{
    basculerCadres(CadresParametres::Commande::BoutonSpecif);
}

void Form1::mnuParamStand_Click()
{
    basculerCadres(CadresParametres::Commande::MenuStand);
}

void Form1::mnuParamSpecif_Click()
{
    basculerCadres(CadresParametres::Commande::MenuSpecif);
}

void Form1::Frm_ParamStand_MouseDown(int x, int y)
{
    if (CadresParametres::dansZoneTitre(x, y))
        basculerCadres(CadresParametres::Commande::ClicCadreStand);
}

void Form1::Frm_ParamSpecif_MouseDown(int x, int y)
{
    if (CadresParametres::dansZoneTitre(x, y))
        basculerCadres(CadresParametres::Commande::ClicCadreSpecif);
}
