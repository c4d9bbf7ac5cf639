/*
 * Builds a sheet from an archive result by handing the shared ::creerFicheDepuisArchive a
 * CibleFicheForm1, which carries out each of its steps on the window's controls and routines.
 * Headers go into Combo and fields into ComboMAG by index. Choosing an entry or option sets the
 * list index or option value, as a user's choice does. The target holds a reference to the window
 * and lasts for one call, which also gets the interface language and today's date.
 */
#include "sheet/Form1.h"

#include "archive/FicheDepuisArchive.h"
#include "joints/NomsImages.h"
#include "platform/DossierProgramme.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/NomsChamps.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>

// Making a sheet from an archive result: the core's steps applied to the window's controls, where
// choosing an entry or an option runs the control's rule as a user's choice does.

namespace {

class CibleFicheForm1 : public CibleFicheArchive
{
public:
    explicit CibleFicheForm1(Form1 &form) : f(form) {}

    // Clearing the working path leaves the new sheet without a file; processing events lets the
    // window repaint before it is filled.
    void nouvelleFiche() override
    {
        f.str_CheminTravail[SlotTravail::FicheEnCours].clear();
        QCoreApplication::processEvents();
    }
    // The index goes straight into the array; the core gives it in range.
    void ecrireEntete(int champ, const QString &texte) override { f.Combo[std::size_t(champ)]->setTexte(texte); }
    void ecrireChamp(int champ, const QString &texte) override { f.ComboMAG[std::size_t(champ)]->setTexte(texte); }
    QString texteChamp(int champ) const override { return f.ComboMAG[std::size_t(champ)]->texte(); }
    void choisirEntete(int champ, int entree) override { f.Combo[std::size_t(champ)]->setIndexListe(entree); }
    void choisirChamp(int champ, int entree) override { f.ComboMAG[std::size_t(champ)]->setIndexListe(entree); }
    void choisirCordonSecurite(int option) override { f.Opt_SR[std::size_t(option)]->setValeur(true); }
    void choisirSens(int option) override { f.Option_Sens[std::size_t(option)]->setValeur(true); }
    // No phase option stays chosen.
    void aucunePhase() override
    {
        for (BoutonOption *o : f.Option_Phase)
            o->setValeur(false);
    }

    // str_MemMenu is set before each load to the image that follows. Macro and assembly are
    // emptied, the left logo goes back to the program's default one, and the saved macro and
    // assembly images are emptied as well.
    void imagesNeuves() override
    {
        f.str_MemMenu = ModeImage::Macro;
        f.LoadImage(f.ImageRedim1, {});
        f.AfficherCommandesPhoto(EtatImages::Macro, false);
        f.str_MemMenu = ModeImage::Assemblage;
        f.LoadImage(f.ImageRedim4, {});
        f.str_MemMenu = ModeImage::LogoG;
        f.LoadImage(f.ImageRedim2, cheminProgramme(Joint::ImageLogoDefaut));
        f.Frm_Donnees.ImageSave[EtatImages::Assemblage] = {};
        f.Frm_Donnees.ImageSave[EtatImages::Macro] = {};
        QCoreApplication::processEvents();
    }
    void imageAssemblage(const QString &fichier) override
    {
        f.str_MemMenu = ModeImage::Assemblage;
        f.LoadImage(f.ImageRedim4, cheminProgramme(fichier));
        // The position's sketch, not a photo of the user's: a change of position may replace it.
        f.b_ImageUtilisateur[SlotImage::Assemblage] = false;
        f.AfficherCommandesPhoto(EtatImages::Assemblage, true);
    }

    void listeTypesJoint() override { f.ListeTypeJoint(); }
    void indexTypeJoint() override { f.ListIndexComboMag56_Fr(); }
    void orientationJoint() override { f.ChargImageAngleSoud(); }
    // b_open follows enCours, true while the core fills the controls.
    void remplissage(bool enCours) override { f.b_open = enCours; }
    void titreFenetre(const QString &titre) override { f.setWindowTitle(titre); }

    // Runs after the fields are written: energy, section, wire and gas, then the travel-speed
    // image.
    void calculs() override
    {
        f.CalculEnergie();
        f.CalculSection();
        f.CalculFil();
        f.CalculGaz();
        f.ChargImageAvance();
    }
    // Unticks the weld-conformity box, then recolours it.
    void nonValidee() override
    {
        f.Check_CordonOK->setChecked(false);
        f.CouleurCordonOK();
    }
    // With no title the label keeps its text; the sheet colour from str_Couleur is applied either
    // way.
    void titreFiche(const std::optional<QString> &titre) override
    {
        if (titre)
            f.Lbl_TypeFiche->setText(*titre);
        f.appliquerCouleurFiche(CouleurFiche::valeur(f.str_Couleur));
    }

private:
    Form1 &f;
};

} // namespace

void Form1::creerFicheDepuisArchive(const TexteArchive::Champs &ligne)
{
    CibleFicheForm1 cible(*this);
    ::creerFicheDepuisArchive(ligne, str_Language, QDate::currentDate(), cible);
}
