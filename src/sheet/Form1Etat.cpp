#include "Form1.h"

#include "sheet/BoiteCombo.h"
#include "sheet/BoutonOption.h"
#include "sheet/CouleurFiche.h"
#include "sheet/VerrouParam.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>

#include <algorithm>

FicheParametres Form1::ficheActuelle() const
{
    FicheParametres f;
    for (std::size_t i = 0; i < Combo.size(); ++i)
        f.combo[i] = Combo[i]->texte();
    for (std::size_t i = 0; i < ComboMAG.size(); ++i)
        f.comboMAG[i] = ComboMAG[i]->texte();
    for (std::size_t i = 0; i < Option_Phase.size(); ++i) {
        f.optionPhase[i] = Option_Phase[i]->valeur();
        f.optionSens[i] = Option_Sens[i]->valeur();
    }
    for (std::size_t i = 0; i < Opt_SR.size(); ++i)
        f.optSR[i] = Opt_SR[i]->valeur();
    f.resistivite = TB_Resistivite->text();
    f.inductance = TB_Inductance->text();
    f.verificateur = mem_Verificateur;
    f.approbateur = mem_Approbateur;
    f.cordonConforme = Check_CordonOK->isChecked();
    // The sheet's colour is the title's.
    f.couleur = CouleurFiche::mot(CouleurOption);
    f.images = Frm_Donnees.ImageSave;
    return f;
}

void Form1::poserFiche(const FicheParametres &fiche)
{
    b_open = true;
    for (std::size_t i = 0; i < Combo.size(); ++i)
        Combo[i]->setTexte(fiche.combo[i]);
    for (std::size_t i = 0; i < ComboMAG.size(); ++i)
        ComboMAG[i]->setTexte(fiche.comboMAG[i]);
    const auto options = [](auto &boutons, const auto &valeurs) {
        for (auto *b : boutons)
            b->setValeur(false);
        for (std::size_t i = 0; i < valeurs.size(); ++i) {
            if (valeurs[i])
                boutons[i]->setValeur(true);
        }
    };
    options(Option_Phase, fiche.optionPhase);
    options(Option_Sens, fiche.optionSens);
    options(Opt_SR, fiche.optSR);
    TB_Resistivite->setText(fiche.resistivite);
    TB_Inductance->setText(fiche.inductance);
    mem_Verificateur = fiche.verificateur;
    mem_Approbateur = fiche.approbateur.value_or(QString());
    Check_CordonOK->setChecked(fiche.cordonConforme);
    CouleurOption = CouleurFiche::valeur(fiche.couleur);
    Frm_Donnees.ImageSave = fiche.images;
    b_open = false;
}

void Form1::MemoriserFiche()
{
    for (std::size_t i = 0; i < Combo.size(); ++i)
        str_MemoTexteCombo[i] = Combo[i]->texte();
    for (std::size_t i = 0; i < ComboMAG.size(); ++i)
        str_MemoTexteComboMAG[i] = ComboMAG[i]->texte();
    mem_CordonOK = Check_CordonOK->isChecked() ? 1 : 0;
}

void Form1::MemoCancel(const QString &valeur, const QString &controle)
{
    if (Frm_Donnees.Annulation.empiler(valeur, controle))
        mnu(QStringLiteral("mnuUndo"))->setEnabled(true);
}

void Form1::CouleurCordonOK()
{
    const long couleur = VerrouParam::couleurCase(Check_CordonOK->isChecked());
    for (QWidget *w : {static_cast<QWidget *>(Check_CordonOK), static_cast<QWidget *>(Shape4)}) {
        QPalette p = w->palette();
        p.setColor(w->backgroundRole(), CouleurFiche::couleur(couleur));
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    // The shape's border takes the colour too.
    QPalette p = Shape4->palette();
    p.setColor(QPalette::WindowText, CouleurFiche::couleur(couleur));
    Shape4->setPalette(p);
}
