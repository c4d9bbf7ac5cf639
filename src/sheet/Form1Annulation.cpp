#include "Form1.h"

#include "sheet/PileAnnulation.h"
#include "widgets/BoiteCombo.h"

#include <QAction>
#include <QLineEdit>

// The undo of typed values: each use puts the newest entry of the stack back into the field it
// names and takes it off. Only the text comes back; no rule runs and nothing is pushed.

void Form1::mnuUndo_Click()
{
    const PileAnnulation::Entree entree = Frm_Donnees.Annulation.depiler();
    const ChampAnnulation champ = champAnnulation(entree.nom);
    switch (champ.genre) {
    case ChampAnnulation::Combo:
        Combo[std::size_t(champ.index)]->setTexte(entree.valeur);
        break;
    case ChampAnnulation::ComboMAG:
        ComboMAG[std::size_t(champ.index)]->setTexte(entree.valeur);
        break;
    case ChampAnnulation::Resistivite:
        TB_Resistivite->setText(entree.valeur);
        break;
    case ChampAnnulation::Inductance:
        TB_Inductance->setText(entree.valeur);
        break;
    case ChampAnnulation::Aucun:
        break;
    }
    mnu(QStringLiteral("mnuUndo"))->setEnabled(!Frm_Donnees.Annulation.vide());
}
