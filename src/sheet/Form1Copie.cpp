#include "sheet/Form1.h"

#include "compare/CommandeComparaison.h"
#include "compare/CommandeCopie.h"
#include "compare/MinutesCopie.h"
#include "joints/NomsImages.h"
#include "platform/Dialogues.h"
#include "platform/DossierProgramme.h"
#include "sheetfile/ErreurFiche.h"
#include "sheetfile/LectureFiche.h"
#include "sheetfile/TextesFichiers.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/TitreFenetre.h"
#include "widgets/BoiteCombo.h"

#include <QAction>

// The comparison and copy commands in the window, and the opening of a copy the copy command
// wrote.

void Form1::connecterComparaison()
{
    m_comparaison = m_fin.partie(new CommandeComparaison(*this));
    m_copie = m_fin.partie(new CommandeCopie(*this, *this));
    connect(mnu(QStringLiteral("mnuComparerParam")), &QAction::triggered, m_comparaison,
            &CommandeComparaison::mnuComparerParam_Click);
    connect(mnu(QStringLiteral("mnuCopierParam")), &QAction::triggered, m_copie, &CommandeCopie::mnuCopierParam_Click);
}

// The copy is read as any sheet file (every field emptied first, then set in the order of the
// file), with the old minute unit shown as "/min" in every welding field, the position's sketch
// in the assembly frame and the copy's logo. The window is bound to the copy only once it is read.
bool Form1::OuvrirFicheCopiee(const QString &chemin)
{
    ErreurFiche erreur;
    std::optional<FicheLue> lue = LireFiche(chemin, str_Couleur, &erreur);
    if (!lue) {
        dialogues().message(TextesFichiers::echecOuverture(str_Language, chemin, erreur));
        return false;
    }
    corrigerMinutesCopie(lue->lecture);
    viderImagesLecture();
    str_CheminTravail[SlotTravail::FicheEnCours] = chemin;
    // The opening of a copy deletes only its data block and its logo: every other "*.Tmp" member
    // joins the copy's saves.
    Frm_Donnees.Joints = lue->lecture.autresMembres;
    b_open = true;
    viderChampsLecture(lue->lecture);
    appliquerLecture(lue->lecture);
    libelleCorrectionArc();
    lireChampsJoint();
    b_open = false;
    chargerImagesLues(*lue);
    croquisPositionCopie();
    setWindowTitle(NomFichierEnCours(chemin, &str_NomFichierEnCours));
    presenterFicheLue();
    montrerDebutsDesTextes();
    direMembresNonLus(chemin, lue->lecture);
    return true;
}

// The assembly frame shows the sketch of the copy's position, with its zoom and delete commands;
// a sheet without a known position keeps the frame empty.
void Form1::croquisPositionCopie()
{
    b_ImageUtilisateur = false;
    const QString croquis = Joint::fichierImagePosition(ComboMAG[ChampMAG::Position]->texte().left(2));
    if (croquis.isEmpty())
        return;
    str_CheminImage[SlotImage::Assemblage] = cheminProgramme(croquis);
    str_MemMenu = ModeImage::Assemblage;
    LoadImage(ImageRedim4, str_CheminImage[SlotImage::Assemblage]);
    AfficherCommandesPhoto(EtatImages::Assemblage, true);
}
