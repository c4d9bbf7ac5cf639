#include "Form1.h"

#include "sheet/BoiteCombo.h"
#include "sheet/DateFiche.h"
#include "sheet/Etiquette.h"

#include <QAction>
#include <QCheckBox>

void Form1::connecterEvenements()
{
    for (std::size_t i = 0; i < Combo.size(); ++i) {
        const int index = int(i);
        connect(Combo[i], &BoiteCombo::clic, this, [this, index] { Combo_Click(index); });
        connect(Combo[i], &BoiteCombo::change, this, [this, index] { Combo_Change(index); });
    }
    for (std::size_t i = 0; i < ComboMAG.size(); ++i) {
        const int index = int(i);
        connect(ComboMAG[i], &BoiteCombo::clic, this, [this, index] { ComboMAG_Click(index); });
    }
    connect(Lbl_DateCreation, &Etiquette::doubleClic, this, &Form1::Lbl_DateCreation_DblClick);
    connect(Label2_DateModif, &Etiquette::doubleClic, this, &Form1::Label2_DateModif_DblClick);
    connect(Label16, &Etiquette::doubleClic, this, &Form1::Label16_DblClick);
    connect(mnu(QStringLiteral("mnuAideDoc")), &QAction::triggered, this, &Form1::mnuAideDoc_Click);
    connecterFichiers();
    connecterArchive();
}

// A creation date being entered makes any modification date meaningless.
void Form1::effacerDateModif()
{
    const auto marques = marquesDate(str_Language);
    if (!marques)
        return;
    Combo[4]->setTexte(marques->jour);
    Combo[5]->setTexte(marques->mois);
    Combo[6]->setTexte(marques->annee);
    Combo[7]->setTexte({});
}

void Form1::Combo_Change(int index)
{
    if (index <= 2)
        effacerDateModif();
}

void Form1::Combo_Click(int index)
{
    if (!Check_CordonOK->isChecked())
        Combo[std::size_t(index)]->setVerrouille(false);
    if (index <= 2)
        effacerDateModif();
}

void Form1::ComboMAG_Click(int index)
{
    if (b_open)
        return;
    if (!Check_CordonOK->isChecked())
        ComboMAG[std::size_t(index)]->setVerrouille(false);
    ChangementComboMAG(index, 0);
}
