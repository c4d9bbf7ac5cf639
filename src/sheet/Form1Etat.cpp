/*
 * Moves the sheet's values between the window's controls and a FicheParametres. ficheActuelle
 * reads every control array into one, and poserFiche writes one back through poserChamps, which
 * sets the fields in the order a ChampBloc list gives. b_open is held while the values are set, so
 * the handlers that test it take no undo memo. MemoriserFiche takes the snapshot that
 * ficheModifiee compares against. MemoCancel pushes onto the undo stack, and CouleurCordonOK
 * colours the bead box by its state.
 */
#include "Form1.h"

#include "sheet/VerrouParam.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/FormatBloc.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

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
    // One loop serves both arrays, so Option_Sens must have at least as many buttons as
    // Option_Phase.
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
    // The previous state is restored, not cleared, so a call made while b_open is already held
    // leaves it held.
    const bool ouverture = b_open;
    b_open = true;
    // Every field, in the order of the block the writer makes.
    poserChamps(fiche, FormatsBloc::champs(FormatBloc::FormatV6Long), {});
    appliquerCouleurFiche(CouleurFiche::valeur(fiche.couleur));
    Frm_Donnees.ImageSave = fiche.images;
    b_open = ouverture;
}

// The fields one by one, in the order given, each control's own event running as it is set, but
// for the direction of a reading (see PoseChamps). With selectionnerEntrees each welding field
// but the travel-speed unit also selects the last entry of its list equal to its text.
void Form1::poserChamps(const FicheParametres &fiche, const QList<ChampBloc> &champs, PoseChamps pose)
{
    // What index points into depends on contenu; the single-control contents do not use it.
    for (const ChampBloc &champ : champs) {
        const auto i = std::size_t(champ.index);
        using C = ChampBloc::Contenu;
        switch (champ.contenu) {
        case C::Combo:
            Combo[i]->setTexte(fiche.combo[i]);
            break;
        case C::ComboMAG:
            ComboMAG[i]->setTexte(fiche.comboMAG[i]);
            // The travel-speed unit is chosen after reading, with its value kept.
            if (pose.selectionnerEntrees && champ.index != ChampMAG::UniteVitesseSoudage) {
                // A negative index means no entry equals the text, and the text then stays typed
                // with no entry selected.
                if (const int entree = ComboMAG[i]->dernierIndexDe(ComboMAG[i]->texte()); entree >= 0)
                    ComboMAG[i]->setIndexListe(entree);
            }
            break;
        case C::OptionPhase:
            Option_Phase[i]->setValeur(fiche.optionPhase[i]);
            break;
        case C::OptionSens:
            if (pose.lecture)
                Option_Sens[i]->setValeurSansClic(fiche.optionSens[i]);
            else
                Option_Sens[i]->setValeur(fiche.optionSens[i]);
            break;
        case C::OptSR:
            Opt_SR[i]->setValeur(fiche.optSR[i]);
            break;
        case C::Resistivite:
            TB_Resistivite->setText(fiche.resistivite);
            break;
        case C::Inductance:
            TB_Inductance->setText(fiche.inductance);
            break;
        case C::Verificateur:
            mem_Verificateur = fiche.verificateur;
            break;
        case C::Approbateur:
            // A sheet without an approver gives an empty name rather than keeping the previous
            // one.
            mem_Approbateur = fiche.approbateur.value_or(QString());
            break;
        case C::CordonOK:
            Check_CordonOK->setChecked(fiche.cordonConforme);
            break;
        // These contents have no control here; the colour is applied by the caller once the loop
        // is done.
        case C::Marque:
        case C::Libre:
        case C::Reserve:
        case C::Couleur:
            break;
        }
    }
}

void Form1::appliquerCouleurFiche(long couleur)
{
    CouleurOption = couleur;
    // Only the title label's text colour changes; the rest of its palette is kept.
    QPalette titre = Lbl_TypeFiche->palette();
    titre.setColor(QPalette::WindowText, CouleurFiche::couleur(couleur));
    Lbl_TypeFiche->setPalette(titre);
}

// The snapshot covers only the combo texts and the bead box, stored as 1 or 0 the way
// ficheModifiee compares it; options and text boxes count through Mem_ChangeDonnee instead.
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
    // Undo is enabled only when empiler reports a push, and nothing here ever disables it.
    if (Frm_Donnees.Annulation.empiler(valeur, controle))
        mnu(QStringLiteral("mnuUndo"))->setEnabled(true);
}

void Form1::CouleurCordonOK()
{
    // Box and shape get the same colour, chosen by the checked state alone.
    const long couleur = VerrouParam::couleurCase(Check_CordonOK->isChecked());
    for (QWidget *w : {static_cast<QWidget *>(Check_CordonOK), static_cast<QWidget *>(Shape4)}) {
        QPalette p = w->palette();
        p.setColor(w->backgroundRole(), CouleurFiche::couleur(couleur));
        w->setPalette(p);
        // Without automatic filling, a plain widget does not paint its palette's background role,
        // so the colour would not show.
        w->setAutoFillBackground(true);
    }
    // The shape's border takes the colour too.
    QPalette p = Shape4->palette();
    p.setColor(QPalette::WindowText, CouleurFiche::couleur(couleur));
    Shape4->setPalette(p);
}
