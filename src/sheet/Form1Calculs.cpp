#include "Form1.h"

#include "sheet/Frm_Cout.h"
#include "sheetmodel/Calculs.h"
#include "sheetmodel/ModeSection.h"
#include "widgets/BoiteCombo.h"
#include "widgets/Etiquette.h"
#include "widgets/PoliceConception.h"

#include <QGroupBox>
#include <QLineEdit>

// The values derived from the welding fields, shown in the result boxes, the tooltips of the
// consumption labels and the cost window. The arithmetic and the texts are Calculs'.

Calculs::Entrees Form1::entreesCalcul() const
{
    std::array<QString, FicheParametres::NombreComboMAG> textes;
    for (std::size_t i = 0; i < textes.size(); ++i)
        textes[i] = ComboMAG[i]->texte();
    return Calculs::Entrees::depuis(textes, indexChoisi(ChampMAG::UniteVitesseSoudage));
}

Calculs::Prix Form1::prixCalcul() const
{
    return {v_RapportPrixFil, v_RapportPoidsFil, v_RapportGaz, str_MemoDevise, str_Language};
}

void Form1::CalculEnergie()
{
    const Calculs::Energie e = Calculs::energie(entreesCalcul());
    TB_Energie->setText(e.texte);
    if (e.taillePolice)
        TB_Energie->setFont(policeConception(Police::Ronde, *e.taillePolice, true));
}

void Form1::CalculSection()
{
    TB_Section->setText(Calculs::section(entreesCalcul(), Frame4->title()));
}

void Form1::CalculFil()
{
    const Calculs::Fil f = Calculs::fil(entreesCalcul(), prixCalcul());
    TB_FilConsomme->setText(f.filConsomme);
    TB_TpsArc->setText(f.tpsArc);
    if (f.infoBulleFil)
        Label47_FilConsomme->setToolTip(*f.infoBulleFil);
    if (f.infoBulleGaz)
        Label48_GazConsomme->setToolTip(*f.infoBulleGaz);
    if (f.poids)
        Frm_Cout().TB_Poids->setText(*f.poids);
    if (f.prixFil)
        Frm_Cout().TB_PrixFil->setText(*f.prixFil);
}

void Form1::CalculGaz()
{
    const Calculs::Gaz g = Calculs::gaz(entreesCalcul(), prixCalcul());
    TB_GazConsomme->setText(g.gazConsomme);
    if (g.tpsArc)
        TB_TpsArc->setText(*g.tpsArc);
    if (g.infoBulleGaz)
        Label48_GazConsomme->setToolTip(*g.infoBulleGaz);
    if (g.prixGaz)
        Frm_Cout().TB_PrixGaz->setText(*g.prixGaz);
}

// Each double-click shows the next of section, leg height and throat.
void Form1::Frame4_DblClick()
{
    const ModeSection::Etat etat = ModeSection::suivant(Frame4->title());
    Frame4->setTitle(etat.legende);
    Label34->setText(etat.unite);
    Frame4->setToolTip(etat.infoBulle);
    CalculSection();
}

::Frm_Cout &Form1::Frm_Cout()
{
    if (!m_frmCout) {
        // A window of its own, owned by no other: closing it with its close box discards it
        // with its texts; the main window takes it along when it goes.
        m_frmCout = new ::Frm_Cout;
        m_frmCout->setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &QObject::destroyed, m_frmCout, [fenetre = m_frmCout.data()] { delete fenetre; });
    }
    return *m_frmCout;
}

void Form1::Label47_FilConsomme_DblClick()
{
    Frm_Cout().montrer();
}

void Form1::Label48_GazConsomme_DblClick()
{
    Frm_Cout().montrer();
}
