/*
 * Connects the sheet's controls to their handlers and registers them with EvenementsChamps under a
 * genre and an index. The focus handlers keep the undo memo: on entering a field, its text goes
 * into str_ValCancel, and for a welding field the texts of its linked fields go into the four
 * str_ValCancelN slots. On leaving, each text that changed goes onto the stack through MemoCancel.
 * All of this is skipped while b_open is held during a reading. Leaving a welding field then
 * tidies the text, checks its limits, writes its list and runs the field's calculation steps, in
 * that order.
 */
#include "Form1.h"

#include "joints/ImageRedim.h"
#include "platform/Dialogues.h"
#include "sheet/EvenementsChamps.h"
#include "sheet/PileAnnulation.h"
#include "sheet/ReglesChangement.h"
#include "sheet/SortieChamp.h"
#include "sheet/VerifMaxiMini.h"
#include "sheetmodel/DateFiche.h"
#include "sheetmodel/TableChampsFiche.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

// Slot k belongs to the k-th field champsLies returns, and memos[k] is indexed without a check, so
// no field may have more than four linked fields.
std::array<QString *, 4> Form1::memosLies()
{
    return {&str_ValCancel1, &str_ValCancel2, &str_ValCancel3, &str_ValCancel4};
}

void Form1::connecterEvenements()
{
    using G = EvenementsChamps::Genre;
    // The pointer is kept so that terminerLecture can later reach the same object through
    // m_evenements.
    m_evenements = m_fin.partie(new EvenementsChamps(*this));
    EvenementsChamps *evenements = m_evenements;
    for (std::size_t i = 0; i < Combo.size(); ++i) {
        // Each lambda captures its own copy of the index, so every box reports its own position to
        // the shared handler.
        const int index = int(i);
        connect(Combo[i], &BoiteCombo::clic, this, [this, index] { Combo_Click(index); });
        connect(Combo[i], &BoiteCombo::change, this, [this, index] { Combo_Change(index); });
        evenements->suivre(Combo[i], G::Combo, index);
    }
    for (std::size_t i = 0; i < ComboMAG.size(); ++i) {
        const int index = int(i);
        // Welding fields have no change handler; their rules run on click and when the focus
        // leaves.
        connect(ComboMAG[i], &BoiteCombo::clic, this, [this, index] { ComboMAG_Click(index); });
        evenements->suivre(ComboMAG[i], G::ComboMAG, index);
    }
    evenements->suivre(TB_Resistivite, G::Circuit);
    evenements->suivre(TB_Inductance, G::Circuit);
    for (QLineEdit *resultat : {TB_FilConsomme, TB_GazConsomme, TB_TpsArc})
        evenements->suivre(resultat, G::Resultat);
    for (QLineEdit *calcul : {TB_Energie, TB_Section})
        evenements->suivre(calcul, G::Calcul);
    evenements->suivre(Check_CordonOK, G::CaseCordon);
    evenements->suivre(Frm_ParamStand, G::CadreStand);
    evenements->suivre(Frm_ParamSpecif, G::CadreSpecif);
    evenements->suivre(Frame4, G::CadreSection);

    for (std::size_t i = 0; i < Option_Sens.size(); ++i) {
        const int index = int(i);
        // Option_Phase is indexed by the Option_Sens loop, so it must have at least as many
        // buttons.
        connect(Option_Sens[i], &BoutonOption::clic, this, [this, index] { Option_Sens_Click(index); });
        connect(Option_Phase[i], &BoutonOption::clic, this, [this, index] { Option_Phase_Click(index); });
    }
    for (std::size_t i = 0; i < Opt_SR.size(); ++i) {
        const int index = int(i);
        connect(Opt_SR[i], &BoutonOption::clic, this, [this, index] { Opt_SR_Click(index); });
    }
    // toggled also fires when setChecked changes the state from code, so setting the box during a
    // reading runs this handler.
    connect(Check_CordonOK, &QCheckBox::toggled, this, &Form1::Check_CordonOK_Click);
    // The frame buttons answer Enter too, as the focus chain goes through them.
    for (QPushButton *b : {Cmd_ParamStand, Cmd_ParamSpecif})
        b->setAutoDefault(true);
    connect(Cmd_ParamStand, &QPushButton::clicked, this, &Form1::Cmd_ParamStand_Click);
    connect(Cmd_ParamSpecif, &QPushButton::clicked, this, &Form1::Cmd_ParamSpecif_Click);
    connect(mnu(QStringLiteral("mnuParamStand")), &QAction::triggered, this, &Form1::mnuParamStand_Click);
    connect(mnu(QStringLiteral("mnuParamSpecif")), &QAction::triggered, this, &Form1::mnuParamSpecif_Click);
    connect(mnu(QStringLiteral("mnuUndo")), &QAction::triggered, this, &Form1::mnuUndo_Click);
    // The consumption labels open the cost window; their pointer says so.
    for (Etiquette *e : {Label47_FilConsomme, Label48_GazConsomme})
        e->setCursor(Qt::PointingHandCursor);
    connect(Label47_FilConsomme, &Etiquette::doubleClic, this, &Form1::Label47_FilConsomme_DblClick);
    connect(Label48_GazConsomme, &Etiquette::doubleClic, this, &Form1::Label48_GazConsomme_DblClick);

    connect(Lbl_DateCreation, &Etiquette::doubleClic, this, &Form1::Lbl_DateCreation_DblClick);
    connect(Label2_DateModif, &Etiquette::doubleClic, this, &Form1::Label2_DateModif_DblClick);
    connect(Label16, &Etiquette::doubleClic, this, &Form1::Label16_DblClick);
    connect(mnu(QStringLiteral("mnuAideDoc")), &QAction::triggered, this, &Form1::mnuAideDoc_Click);
    connecterFichiers();
    connecterArchive();
    connecterFichePDF();
    connecterComparaison();
}

// A creation date being entered makes any modification date meaningless.
void Form1::effacerDateModif()
{
    // With no date marks for the language, the modification fields keep their texts. Otherwise
    // they get the marks, and the modifier is emptied.
    const auto marques = marquesDate(str_Language);
    if (!marques)
        return;
    Combo[ChampEntete::JourModif]->setTexte(marques->jour);
    Combo[ChampEntete::MoisModif]->setTexte(marques->mois);
    Combo[ChampEntete::AnneeModif]->setTexte(marques->annee);
    Combo[ChampEntete::Modificateur]->setTexte({});
}

void Form1::Combo_Change(int index)
{
    if (ChampEntete::dateCreation(index))
        effacerDateModif();
}

void Form1::Combo_Click(int index)
{
    // An unvalidated sheet unlocks the clicked box; a validated one leaves its lock as it is.
    if (!ficheValidee())
        Combo[std::size_t(index)]->setVerrouille(false);
    if (ChampEntete::dateCreation(index))
        effacerDateModif();
}

void Form1::Combo_GotFocus(int index)
{
    BoiteCombo *b = Combo[std::size_t(index)];
    // During a reading no memo is taken, so the focus moves that reading makes leave no undo
    // entry, but the text is still selected.
    if (!b_open)
        str_ValCancel = b->texte();
    b->lineEdit()->selectAll();
}

void Form1::Combo_LostFocus(int index)
{
    if (!b_open && Combo[std::size_t(index)]->texte() != str_ValCancel)
        MemoCancel(str_ValCancel, nomChampAnnulation(ChampAnnulation::Combo, index));
    // The list is written even during a reading, after the memo check.
    EcrireListeCombo(index);
}

void Form1::ComboMAG_Click(int index)
{
    // Unlike Combo_Click, the whole click is ignored during a reading, so no change rule runs on
    // the values read.
    if (b_open)
        return;
    if (!ficheValidee())
        ComboMAG[std::size_t(index)]->setVerrouille(false);
    ChangementComboMAG(index, 0);
}

void Form1::ComboMAG_GotFocus(int index)
{
    BoiteCombo *b = ComboMAG[std::size_t(index)];
    if (!b_open) {
        str_ValCancel = b->texte();
        // The linked texts fill the slots in the order champsLies gives: with {a, b}, slot 1 takes
        // a's text and slot 2 takes b's. empilerSortie reads them back in that same order.
        const QList<int> lies = champsLies(index);
        const auto memos = memosLies();
        for (qsizetype k = 0; k < lies.size(); ++k)
            *memos[std::size_t(k)] = ComboMAG[std::size_t(lies[k])]->texte();
    }
    if (!ficheValidee())
        b->setVerrouille(false);
    b->lineEdit()->selectAll();
}

// The texts the field and the fields its rule rewrote held when it got the focus go on the undo
// stack, each under its own name, when they changed.
void Form1::empilerSortie(int index)
{
    // The field's own entry goes on first, then those of the fields its rule rewrote, each only if
    // its text differs from the one memorised at focus-in.
    if (ComboMAG[std::size_t(index)]->texte() != str_ValCancel)
        MemoCancel(str_ValCancel, nomChampAnnulation(ChampAnnulation::ComboMAG, index));
    const QList<int> lies = champsLies(index);
    const auto memos = memosLies();
    for (qsizetype k = 0; k < lies.size(); ++k) {
        const int lie = lies[k];
        if (ComboMAG[std::size_t(lie)]->texte() != *memos[std::size_t(k)])
            MemoCancel(*memos[std::size_t(k)], nomChampAnnulation(ChampAnnulation::ComboMAG, lie));
    }
    // All four slots are emptied, whether or not they were used.
    for (QString *memo : memos)
        memo->clear();
}

void Form1::verifierSortie(int index)
{
    VerifMaxiMini::Contexte contexte;
    contexte.langue = str_Language;
    contexte.marqueGenerateur = ComboMAG[ChampMAG::MarqueGenerateur]->texte();
    // Unit fields are passed by the list entry chosen, not by their text.
    contexte.uniteCorrectionArc = indexChoisi(ChampMAG::UniteCorrectionArc);
    contexte.uniteVitesse = indexChoisi(ChampMAG::UniteVitesseSoudage);
    contexte.uniteArcOn = indexChoisi(ChampMAG::UniteArcOn);
    contexte.uniteArcOff = indexChoisi(ChampMAG::UniteArcOff);
    contexte.courantArcOn = ComboMAG[ChampMAG::IntensiteArcOn]->texte();
    contexte.courantArcOff = ComboMAG[ChampMAG::IntensiteArcOff]->texte();
    BoiteCombo *b = ComboMAG[std::size_t(index)];
    const VerifMaxiMini::Resultat v = VerifMaxiMini::verifier(index, b->texte(), contexte);
    // The checked text replaces the field's text even when the check leaves it as it was.
    b->setTexte(v.texte);
    if (v.titre)
        Lbl_TypeFiche->setText(*v.titre);
    // A negative refused field means the value passed; otherwise the refused field, which may
    // differ from the one left, is emptied and given the focus.
    if (v.champRefuse < 0)
        return;
    if (!v.message.isEmpty())
        dialogues().message(v.message, Boutons::OK, Icone::Critique);
    ComboMAG[std::size_t(v.champRefuse)]->setTexte({});
    donnerFocus(TableChampsFiche::comboMAG(v.champRefuse).nom());
}

void Form1::ComboMAG_LostFocus(int index)
{
    // The memo comes before the tidying below, so the undo entry compares the typed text with the
    // focus-in text, and the tidying itself gets no entry of its own.
    if (!b_open)
        empilerSortie(index);
    BoiteCombo *b = ComboMAG[std::size_t(index)];
    switch (index) {
    case ChampMAG::MarqueGenerateur:
        ReconstruireListeNumParam();
        break;
    case ChampMAG::DiametreFil:
        // The stick-out field is rewritten only when a value comes back for this wire diameter.
        if (const auto s = SortieChamp::stickOut(ComboMAG[ChampMAG::StickOut]->texte(), b->texte()))
            ComboMAG[ChampMAG::StickOut]->setTexte(*s);
        break;
    case ChampMAG::Pente:
        b->setTexte(SortieChamp::pente(b->texte()));
        break;
    case ChampMAG::ImpactFil1:
    case ChampMAG::ImpactFil2:
        b->setTexte(SortieChamp::decalageImpact(b->texte()));
        break;
    default:
        break;
    }
    // The check runs after the tidying, so it sees the tidied text.
    verifierSortie(index);
    EcrireListeComboMAG(index);
    for (ReglesChangement::Etape etape : ReglesChangement::calculsSortie(index))
        executerEtape(etape, index);
}

void Form1::TB_Circuit_GotFocus(QLineEdit *boite)
{
    // The caret goes to the end with nothing selected, unlike the combo fields, which select all.
    boite->deselect();
    boite->end(false);
    if (!b_open)
        str_ValCancel = boite->text();
}

void Form1::TB_Circuit_LostFocus(QLineEdit *boite)
{
    if (b_open || boite->text() == str_ValCancel)
        return;
    // Only these two boxes are registered as Circuit, so any box that is not the resistivity box
    // counts as the inductance.
    const auto genre = boite == TB_Resistivite ? ChampAnnulation::Resistivite : ChampAnnulation::Inductance;
    MemoCancel(str_ValCancel, nomChampAnnulation(genre));
}

void Form1::Opt_SR_Click(int index)
{
    // Button 0 shows the logo and any other button hides it. Mem_ChangeDonnee is set even when the
    // choice did not change.
    Ima_LogoSR->setVisible(index == 0);
    Mem_ChangeDonnee = true;
}

void Form1::Option_Phase_Click(int index)
{
    // Only the clicked phase is bold, and every other one goes back to regular, so exactly one
    // stands out after each click.
    for (std::size_t i = 0; i < Option_Phase.size(); ++i) {
        QFont f = Option_Phase[i]->font();
        f.setBold(int(i) == index);
        Option_Phase[i]->setFont(f);
    }
    Mem_ChangeDonnee = true;
}
