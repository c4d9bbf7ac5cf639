#include "Form1.h"

#include "sheet/BoiteCombo.h"
#include "sheet/PileAnnulation.h"

#include <QAction>
#include <QLineEdit>

#include <algorithm>

// The undo of typed values: each use puts the newest entry of the stack back into the field it
// names and takes it off. Only the text comes back; no rule runs and nothing is pushed.

void Form1::mnuUndo_Click()
{
    AnnulerSaisie(Frm_Donnees.TB_CancelControl[0]);
}

void Form1::AnnulerSaisie(const QString &nomControle)
{
    const QString valeur = Frm_Donnees.TB_Cancel[0];
    const ChampAnnulation champ = champAnnulation(nomControle);
    switch (champ.genre) {
    case ChampAnnulation::Combo:
        Combo[std::size_t(champ.index)]->setTexte(valeur);
        break;
    case ChampAnnulation::ComboMAG:
        ComboMAG[std::size_t(champ.index)]->setTexte(valeur);
        break;
    case ChampAnnulation::Resistivite:
        TB_Resistivite->setText(valeur);
        break;
    case ChampAnnulation::Inductance:
        TB_Inductance->setText(valeur);
        break;
    case ChampAnnulation::Aucun:
        break;
    }
    // An entry that names no field goes all the same.
    for (auto *emplacements : {&Frm_Donnees.TB_Cancel, &Frm_Donnees.TB_CancelControl}) {
        std::move(emplacements->begin() + 1, emplacements->end(), emplacements->begin());
        emplacements->back().clear();
    }
    mnu(QStringLiteral("mnuUndo"))->setEnabled(!Frm_Donnees.TB_CancelControl[0].isEmpty());
}
