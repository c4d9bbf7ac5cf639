/*
 * Resets the main window to an empty sheet. nouvelleFiche first clears every field through
 * ViderFiche. It then resets pictures, logo, units, title and colour, and marks the sheet
 * unchanged. ViderFiche alone clears fields, options, consumption boxes and the validation names.
 * It then runs MemoriserFiche on the emptied fields and empties the undo stack.
 */
#include "Form1.h"

#include "joints/NomsImages.h"
#include "platform/DossierProgramme.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/DateFiche.h"
#include "sheetmodel/TitreFenetre.h"
#include "sheetmodel/TitreFiche.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

// The empty sheet of the New command: it belongs to no file and has the date placeholders, the
// default units, logo and sketches, and the colour of new sheets. The pick lists stay loaded.

namespace {

// Units chosen by list index, as a user's choice would: arc correction "%", travel speed "mm/s",
// arc-on and arc-off currents "A".
constexpr std::pair<int, int> kUnitesDefaut[] = {{26, 0}, {29, 0}, {35, 1}, {39, 1}};

} // namespace

void Form1::nouvelleFiche()
{
    ViderFiche();

    Frm_ParamSpecif->hide();
    Frm_ParamStand->show();
    str_CheminTravail[SlotTravail::FicheEnCours].clear();
    // Each picture place is loaded with its own ModeImage set just before. The macro and assembly
    // places get an empty path, and their photo buttons are hidden.
    str_MemMenu = ModeImage::Macro;
    LoadImage(ImageRedim1, {});
    AfficherCommandesPhoto(EtatImages::Macro, false);
    str_MemMenu = ModeImage::Assemblage;
    LoadImage(ImageRedim4, {});
    AfficherCommandesPhoto(EtatImages::Assemblage, false);
    // The logo is the only picture given a file: the default logo of the program folder, also kept
    // in its slot.
    str_CheminImage[SlotImage::LogoDefaut] = cheminProgramme(Joint::ImageLogoDefaut);
    // No picture of the sheet is the user's own, and no joint is listed.
    Frm_Donnees.ImageSave = {};
    Frm_Donnees.Joints.clear();
    str_MemMenu = ModeImage::LogoG;
    LoadImage(ImageRedim2, str_CheminImage[SlotImage::LogoDefaut]);
    // The title is set only when TitreFiche gives one for the language; otherwise the label keeps
    // its text.
    if (const auto titre = TitreFiche::titre(str_Language, {}))
        Lbl_TypeFiche->setText(*titre);
    CroquisParDefaut();

    // Each memo is read back from the field after its index is set, so it holds whatever text that
    // list entry shows.
    for (const auto &[champ, entree] : kUnitesDefaut)
        ComboMAG[std::size_t(champ)]->setIndexListe(entree);
    // The default units are no change of the sheet.
    for (const auto &[champ, entree] : kUnitesDefaut)
        str_MemoTexteComboMAG[std::size_t(champ)] = ComboMAG[std::size_t(champ)]->texte();

    setWindowTitle(TitreFenetre::nouvelleFiche(str_Language));
    ComboMAG[ChampMAG::TypeJoint]->setToolTip(QStringLiteral("Plan de joint"));
    ComboMAG[ChampMAG::CorrectionArc]->setTexte({});
    // With fields, units and pictures set, the sheet counts as unchanged, and nothing can be
    // undone back into the previous sheet.
    Mem_ChangeDonnee = false;
    viderPileAnnulation();
    mnu(QStringLiteral("mnuUndo"))->setEnabled(false);
    // The colour kept for new sheets becomes this sheet's colour and is applied at once.
    str_Couleur = str_MemoCouleur;
    appliquerCouleurFiche(CouleurFiche::valeur(str_Couleur));
}

void Form1::ViderFiche()
{
    for (BoiteCombo *c : Combo)
        c->setTexte({});
    // Without date marks for the language, the date fields stay empty.
    if (const auto marques = marquesDate(str_Language)) {
        // Two date groups start at fields 0 and 4, each holding day, month and year in three
        // fields that follow each other.
        for (std::size_t debut : {0u, 4u}) {
            Combo[debut]->setTexte(marques->jour);
            Combo[debut + 1]->setTexte(marques->mois);
            Combo[debut + 2]->setTexte(marques->annee);
        }
    }
    for (std::size_t i = 0; i < ComboMAG.size(); ++i) {
        ComboMAG[i]->setTexte({});
        // str_ValeurFichier is cleared in step with ComboMAG, one entry per field, so it must be
        // at least as long.
        str_ValeurFichier[i].clear();
    }
    // The joint orientation field loses its list as well as its text.
    ComboMAG[ChampMAG::OrientationJoint]->vider();

    viderOptions();
    // Phase options go back to normal weight.
    for (BoutonOption *o : Option_Phase) {
        QFont police = o->font();
        police.setBold(false);
        o->setFont(police);
    }

    for (QLineEdit *b :
         {TB_Resistivite, TB_Inductance, TB_FilConsomme, TB_GazConsomme, TB_TpsArc, TB_Energie, TB_Section})
        b->clear();
    const QString cout = QStringLiteral("Double clic pour afficher la fenêtre coût");
    Label47_FilConsomme->setToolTip(cout);
    Label48_GazConsomme->setToolTip(cout);
    mem_Verificateur.reset();
    mem_Approbateur.clear();
    Check_CordonOK->setChecked(false);
    CouleurCordonOK();
    ComboMAG[ChampMAG::CorrectionArc]->setTexte({});
    // MemoriserFiche runs on the emptied fields, and only then are the undo stack and its menu
    // item cleared.
    MemoriserFiche();
    viderPileAnnulation();
    mnu(QStringLiteral("mnuUndo"))->setEnabled(false);
}
