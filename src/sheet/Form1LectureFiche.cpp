#include "Form1.h"

#include "joints/AngleAvance.h"
#include "joints/ImageJoint.h"
#include "joints/ImageRedim.h"
#include "joints/NomsImages.h"
#include "joints/TypesJoint.h"
#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/DossierProgramme.h"
#include "platform/ReglagesRegistre.h"
#include "sheet/EvenementsChamps.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ErreurFiche.h"
#include "sheetfile/FichiersRecents.h"
#include "sheetfile/LectureFiche.h"
#include "sheetfile/MembresJoints.h"
#include "sheetfile/TextesFichiers.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/TitreFiche.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

// Reading a sheet file into the window. The file is read whole, its reading rules applied, by
// LireFiche before anything changes, so a file that is no sheet leaves the window as it was. The
// fields are then emptied (see viderChampsLecture) and filled in the order the file gives them,
// so that their own events fire as they always have; b_open holds off the change rules and the
// undo memo until the joint lists are rebuilt. The window builds its lists, pictures and boxes
// from the values read.

namespace {

const QString PlanDeJoint = QStringLiteral("Plan de joint");

} // namespace

ErreurFiche Form1::lisOpen(const QString &fichier)
{
    // Callers pass str_CheminTravail[SlotTravail::FicheEnCours] itself, which the reading rewrites.
    const QString chemin = fichier;
    std::optional<FicheLue> lue;
    if (QFileInfo::exists(cheminNatif(chemin))) {
        ErreurFiche erreur;
        lue = LireFiche(chemin, str_Couleur, &erreur);
        if (!lue)
            return erreur;
    } else {
        // A name given for a file still to be written (the command line) is an empty sheet.
        lue = appliquerReglesLecture(BlocDonnees::lire({}), str_Couleur);
    }
    poserFicheLue(chemin, *lue);
    direMembresNonLus(chemin, lue->lecture);
    return {};
}

void Form1::poserFicheLue(const QString &chemin, const FicheLue &lue)
{
    b_open = true;
    // The recent files reach the settings file in one write, as the reading returns (at start-up,
    // with the start's own, once the window shows: DemarrageProgramme).
    LotReglages lot;
    AffectFichierRecent(chemin);
    ReglagesRegistre::ecrire(CleRegistre::CPDF, chemin);
    str_CheminCreerPDF = chemin;
    viderImagesLecture();
    str_CheminTravail[SlotTravail::FicheEnCours] = chemin;
    Frm_Donnees.Joints = MembresJoints::apresLecture(lue.lecture.autresMembres);
    viderChampsLecture(lue.lecture);
    appliquerLecture(lue.lecture);
    libelleCorrectionArc();
    lireChampsJoint();
    b_open = false;

    for (std::size_t i = 0; i < Combo.size(); ++i)
        VerifListeCombo(int(i));
    for (std::size_t i = 0; i < ComboMAG.size(); ++i)
        VerifListeComboMAG(int(i));
    selectionnerUnites();
    for (int marque : ChampMAG::Marques)
        OuvrirList(marque);

    chargerImagesLues(lue);
    Mem_ChangeDonnee = false;
    Mem_ChangeCombo = false;
    terminerLecture();
}

// The photo boxes empty, the default logo in the header until the file gives its own.
void Form1::viderImagesLecture()
{
    str_MemMenu = ModeImage::Macro;
    LoadImage(ImageRedim1, {});
    str_MemMenu = ModeImage::Assemblage;
    LoadImage(ImageRedim4, {});
    // Found by name: the header logo box is shown and hidden whatever control it is.
    m_controles.value(QStringLiteral("ImageRedim2"))->hide();
    str_CheminImage[SlotImage::LogoDefaut] = cheminProgramme(Joint::ImageLogoDefaut);
    // The previous sheet's logo must not stay when the default one cannot be loaded.
    Frm_Donnees.ImageSave[FicheParametres::Logo] = {};
    str_MemMenu = ModeImage::LogoG;
    LoadImage(ImageRedim2, str_CheminImage[SlotImage::LogoDefaut]);
    Frm_Donnees.ImageSave[FicheParametres::Assemblage] = {};
    Frm_Donnees.ImageSave[FicheParametres::Macro] = {};
}

// The fields of the creation date are emptied, their event firing as it always has. The other
// fields have no event of their text, and the file sets the header after the creation date and
// the welding fields before any option whose event reads them: a field the file sets keeps its
// text until then, and is laid out once, or not at all when the text is the same. Nothing of the
// user's typing stays in any of them.
void Form1::viderChampsLecture(const LectureBloc &lecture)
{
    std::array<bool, FicheParametres::NombreCombo> entetesLues{};
    std::array<bool, FicheParametres::NombreComboMAG> lus{};
    for (const ChampBloc &champ : FormatsBloc::champs(lecture.format)) {
        if (champ.contenu == ChampBloc::Contenu::Combo)
            entetesLues[std::size_t(champ.index)] = true;
        else if (champ.contenu == ChampBloc::Contenu::ComboMAG)
            lus[std::size_t(champ.index)] = true;
    }
    for (std::size_t i = 0; i < Combo.size(); ++i) {
        if (ChampEntete::dateCreation(int(i)) || !entetesLues[i])
            Combo[i]->setTexte({});
        Combo[i]->oublierSaisie();
        str_MemoTexteCombo[i].clear();
    }
    for (std::size_t i = 0; i < ComboMAG.size(); ++i) {
        if (!lus[i])
            ComboMAG[i]->setTexte({});
        ComboMAG[i]->oublierSaisie();
        str_ValeurFichier[i].clear();
        str_MemoTexteComboMAG[i].clear();
    }
    ComboMAG[ChampMAG::TypeJoint]->setToolTip(PlanDeJoint);
    viderOptions();
    TB_Resistivite->clear();
    TB_Inductance->clear();
    Check_CordonOK->setChecked(false);
    mem_CordonOK = 0;
}

// No phase and no direction; no safety bead, so its logo goes. Reading a sheet and New.
void Form1::viderOptions()
{
    for (BoutonOption *o : Option_Phase)
        o->setValeur(false);
    for (BoutonOption *o : Option_Sens)
        o->setValeur(false);
    for (BoutonOption *o : Opt_SR)
        o->setValeur(false);
    Opt_SR[1]->setValeur(true);
    Ima_LogoSR->hide();
}

void Form1::appliquerLecture(const LectureBloc &lecture)
{
    poserChamps(lecture.fiche, FormatsBloc::champs(lecture.format),
                {.lecture = true, .selectionnerEntrees = lecture.selectionnerEntrees()});
    std::copy(lecture.valeurFichier.begin(), lecture.valeurFichier.end(), str_ValeurFichier.begin());
    // A layout without names gives empty ones, not the names of the sheet shown before.
    if (!lecture.tient({ChampBloc::Contenu::Verificateur})) {
        mem_Verificateur = lecture.fiche.verificateur;
        mem_Approbateur = lecture.fiche.approbateur.value_or(QString());
    }
    if (lecture.versionExtension)
        str_VersionExtension = *lecture.versionExtension;
    appliquerCouleurFiche(CouleurFiche::valeur(lecture.fiche.couleur));
}

// With the unit "A" the arc correction is a current, whatever the language.
void Form1::libelleCorrectionArc()
{
    auto *libelle = qobject_cast<Etiquette *>(m_controles.value(QStringLiteral("Label32_CorrectionArc")));
    if (!libelle)
        return;
    if (ComboMAG[ChampMAG::UniteCorrectionArc]->texte() == QLatin1String("A"))
        libelle->setText(QStringLiteral("Correction............."));
    else if (str_Language == Langue::En)
        libelle->setText(QStringLiteral("Arc Lenght correction"));
    else if (str_Language == Langue::Fr)
        libelle->setText(QStringLiteral("Correction d'arc......"));
}

// The joint type list of the position read, then the joint type, its orientations and its
// picture. A joint the sketches have no group for (no joint type, as the older layouts have, or one
// its position's list lacks) leaves the sketch as it is, which is the sheet's shown before, at
// another orientation: it shows no sketch instead.
void Form1::lireChampsJoint()
{
    ListeTypeJoint();
    ComboMAG[ChampMAG::TypeJoint]->setTexte(str_ValeurFichier[ChampMAG::TypeJoint]);
    ComboMAG[ChampMAG::TypeJoint]->setToolTip(str_ValeurFichier[ChampMAG::TypeJoint]);
    ListIndexComboMag56_Fr();
    if (!Joint::choixImageJoint(Joint::clePosition(ComboMAG[ChampMAG::Position]->texte()),
                                ComboMAG[ChampMAG::TypeJoint]->indexListe(),
                                ComboMAG[ChampMAG::OrientationJoint]->texte())) {
        str_CheminImage[SlotImage::Joint].clear();
        str_MemMenu = ModeImage::SansCadre;
        LoadImage(ImageRedim6, {});
    }
    ChargImageAngleSoud();
}

// The units choose their list entries, which runs their rules; the values stay as read.
void Form1::selectionnerUnites()
{
    const auto choisirSonEntree = [](BoiteCombo *unite) {
        if (const int entree = unite->elements().indexOf(unite->texte()); entree >= 0)
            unite->setIndexListe(entree);
    };
    BoiteCombo *vitesse = ComboMAG[ChampMAG::VitesseSoudage];
    const QString texteVitesse = vitesse->texte();
    choisirSonEntree(ComboMAG[ChampMAG::UniteVitesseSoudage]);
    vitesse->setTexte(texteVitesse);
    BoiteCombo *correction = ComboMAG[ChampMAG::CorrectionArc];
    const QString texteCorrection = correction->texte();
    choisirSonEntree(ComboMAG[ChampMAG::UniteCorrectionArc]);
    correction->setTexte(texteCorrection);
}

// The travel-angle sketch of the band the angle read falls in, and the sheet's picture places as
// the reading gives them: each place shows its picture and keeps the whole place, the member its
// saves write back included, whatever fitting the boxes do to show it.
void Form1::chargerImagesLues(const FicheLue &lue)
{
    const int bande = Joint::numeroImageAvance(Joint::nombreEnTete(ComboMAG[ChampMAG::AngleAvance]->texte()));
    str_CheminImage[SlotImage::AngleAvance] = cheminProgramme(Joint::fichierImageAvance(bande));
    str_MemMenu = ModeImage::SansCadre;
    LoadImage(ImageRedim5, str_CheminImage[SlotImage::AngleAvance]);

    static const QString kModes[] = {ModeImage::Assemblage, ModeImage::Macro, ModeImage::LogoG};
    for (const EtatImages::Place place : {EtatImages::Assemblage, EtatImages::Macro, EtatImages::Logo}) {
        const PlaceImage &lu = lue.lecture.fiche.images[std::size_t(place)];
        str_MemMenu = kModes[place];
        placeImage(place)->montrerPlace(lu);
        montrerCommandesPhoto(place, lu);
    }
}

// The window names the pictures of the sheet it could not read, which the sheet keeps unread, and
// the members of its file that its saves cannot keep.
void Form1::direMembresNonLus(const QString &chemin, const LectureBloc &lecture)
{
    const QList<int> illisibles = lecture.imagesIllisibles();
    if (!illisibles.isEmpty())
        dialogues().message(
            TextesFichiers::imagesIllisibles(str_Language, chemin, illisibles, lecture.imagesTropGrandes));
    if (!lecture.membresNonGardes.isEmpty())
        dialogues().message(TextesFichiers::membresNonGardes(str_Language, chemin, lecture.membresNonGardes));
}

// A photo's zoom shows its picture, and its delete command takes out whatever the place holds, a
// member kept unread included.
void Form1::montrerCommandesPhoto(EtatImages::Place place, const PlaceImage &image)
{
    if (place == EtatImages::Logo)
        return;
    AfficherCommandesPhoto(place, !image.image.isNull());
    afficherSuppressionPhoto(place, image.presente());
}

// The sheet read as shown, then its names join their lists and the parameter-number list follows
// the generator brand.
void Form1::terminerLecture()
{
    presenterFicheLue();
    VerifListeNoms();
    // The field the focus was in shows the text just read, which its leave rules would tidy after
    // the snapshot (a designation upper-cased as it joins its list), so that the sheet just read
    // would count as changed: the heat input takes the focus from it without them.
    m_evenements->oublierChampEntre();
    TB_Energie->setFocus();
    ReconstruireListeNumParam();
    montrerDebutsDesTextes();
}

// A text set into a box leaves the caret at its end, and a box narrower than its text shows that
// end ("7.505" for a travel angle of 37.505): each field read shows its text from its start.
void Form1::montrerDebutsDesTextes()
{
    for (BoiteCombo *b : Combo)
        b->lineEdit()->setCursorPosition(0);
    for (BoiteCombo *b : ComboMAG)
        b->lineEdit()->setCursorPosition(0);
    TB_Resistivite->setCursorPosition(0);
    TB_Inductance->setCursorPosition(0);
}

// Title, derived values, the snapshot that makes the sheet unchanged, the logo shown again and
// an empty undo stack.
void Form1::presenterFicheLue()
{
    if (const auto titre = TitreFiche::titre(str_Language, ComboMAG[ChampMAG::NumeroParam]->texte()))
        Lbl_TypeFiche->setText(*titre);
    Mem_ChangeDonnee = false;
    Frm_ParamStand->show();
    Frm_ParamSpecif->hide();
    CalculEnergie();
    CalculSection();
    CalculFil();
    CalculGaz();
    MemoriserFiche();
    m_controles.value(QStringLiteral("ImageRedim2"))->show();
    viderPileAnnulation();
    CouleurCordonOK();
}

void Form1::viderPileAnnulation()
{
    Frm_Donnees.Annulation.vider();
    for (QString *memo : {&str_ValCancel, &str_ValCancel1, &str_ValCancel2, &str_ValCancel3, &str_ValCancel4})
        memo->clear();
}
