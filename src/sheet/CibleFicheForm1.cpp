/*
 * Carries each step of making a sheet from an archive record onto the main window's controls.
 * Header values go to Combo and welding values to ComboMAG at the step's index, with no bound
 * check. Choices go through setIndexListe or an option's setValeur, so the controls react as they
 * do to a user's choice. Besides the controls, it sets shared window state: the current-sheet
 * path, the saved images, the str_MemMenu mode and the b_open flag.
 */
#include "CibleFicheForm1.h"

#include "joints/NomsImages.h"
#include "platform/DossierProgramme.h"
#include "platform/Horloge.h"
#include "sheet/Form1.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/NomsChamps.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QCheckBox>

void CibleFicheForm1::nouvelleFiche()
{
    // An empty current-sheet path leaves the built sheet without a file of its own.
    f.str_CheminTravail[SlotTravail::FicheEnCours].clear();
    // The record's sheet is another sheet: none of the read file's members joins its saves.
    f.Frm_Donnees.Joints.clear();
    // The sheet window, under the browser, repaints before the record fills it.
    Horloge::attendre(0);
}

void CibleFicheForm1::ecrireEntete(int champ, const QString &texte)
{
    f.Combo[std::size_t(champ)]->setTexte(texte);
}

void CibleFicheForm1::ecrireChamp(int champ, const QString &texte)
{
    f.ComboMAG[std::size_t(champ)]->setTexte(texte);
}

QString CibleFicheForm1::texteChamp(int champ) const
{
    return f.ComboMAG[std::size_t(champ)]->texte();
}

void CibleFicheForm1::choisirEntete(int champ, int entree)
{
    f.Combo[std::size_t(champ)]->setIndexListe(entree);
}

void CibleFicheForm1::choisirChamp(int champ, int entree)
{
    f.ComboMAG[std::size_t(champ)]->setIndexListe(entree);
}

void CibleFicheForm1::choisirCordonSecurite(int option)
{
    f.Opt_SR[std::size_t(option)]->setValeur(true);
}

void CibleFicheForm1::choisirSens(int option)
{
    f.Option_Sens[std::size_t(option)]->setValeur(true);
}

void CibleFicheForm1::aucunePhase()
{
    // All phase options are cleared, so a record leaves no phase chosen.
    for (BoutonOption *o : f.Option_Phase)
        o->setValeur(false);
}

void CibleFicheForm1::imagesNeuves()
{
    // str_MemMenu is switched to each image's mode before its LoadImage call. Macro and assembly
    // load empty, and the logo returns to the default picture from the program folder.
    f.str_MemMenu = ModeImage::Macro;
    f.LoadImage(f.ImageRedim1, {});
    f.AfficherCommandesPhoto(EtatImages::Macro, false);
    f.str_MemMenu = ModeImage::Assemblage;
    f.LoadImage(f.ImageRedim4, {});
    f.str_MemMenu = ModeImage::LogoG;
    f.LoadImage(f.ImageRedim2, cheminProgramme(Joint::ImageLogoDefaut));
    // Emptying the saved macro and assembly images as well drops what the previous sheet kept.
    f.Frm_Donnees.ImageSave[EtatImages::Assemblage] = {};
    f.Frm_Donnees.ImageSave[EtatImages::Macro] = {};
    // The emptied sheet shows before the record's values go in.
    Horloge::attendre(0);
}

void CibleFicheForm1::imageAssemblage(const QString &fichier)
{
    f.str_MemMenu = ModeImage::Assemblage;
    f.LoadImage(f.ImageRedim4, cheminProgramme(fichier));
    // The position's sketch, not a photo of the user's: a change of position may replace it.
    f.b_ImageUtilisateur = false;
    f.AfficherCommandesPhoto(EtatImages::Assemblage, true);
}

void CibleFicheForm1::listeTypesJoint()
{
    f.ListeTypeJoint();
}

void CibleFicheForm1::indexTypeJoint()
{
    f.ListIndexComboMag56_Fr();
}

void CibleFicheForm1::orientationJoint()
{
    f.ChargImageAngleSoud();
}

void CibleFicheForm1::remplissage(bool enCours)
{
    // b_open holds whether a record is being written into the sheet.
    f.b_open = enCours;
}

void CibleFicheForm1::titreFenetre(const QString &titre)
{
    f.setWindowTitle(titre);
}

void CibleFicheForm1::calculs()
{
    // Recomputes the energy, section, wire and gas results from the values just written, then
    // ChargImageAvance reloads its image.
    f.CalculEnergie();
    f.CalculSection();
    f.CalculFil();
    f.CalculGaz();
    f.ChargImageAvance();
}

void CibleFicheForm1::nonValidee()
{
    // Unchecking the conformity box and recolouring it leaves the built sheet not yet validated.
    f.Check_CordonOK->setChecked(false);
    f.CouleurCordonOK();
}

void CibleFicheForm1::titreFiche(const std::optional<QString> &titre)
{
    // With no title the label keeps its text; the colour from str_Couleur applies either way.
    if (titre)
        f.Lbl_TypeFiche->setText(*titre);
    f.appliquerCouleurFiche(CouleurFiche::valeur(f.str_Couleur));
}
