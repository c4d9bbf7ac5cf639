#pragma once

#include "batch/HoteRemplacement.h"
#include "compare/HoteCopie.h"
#include "joints/EtatImages.h"
#include "joints/HoteImages.h"
#include "platform/Langue.h"
#include "settings/PrixValides.h"
#include "sheet/AvisUnique.h"
#include "sheet/ConceptionForm1.h"
#include "sheet/Frm_Donnees.h"
#include "sheetfile/HoteFichiers.h"
#include "sheetmodel/FenetreFiche.h"
#include "sheetmodel/FicheParametres.h"
#include "sheetmodel/IssueSauvegarde.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetpdf/HoteFichePDF.h"
#include "widgets/FinFenetre.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class BoiteCombo;
class BoutonOption;
class ChampsForm1;
class CommandeArchive;
class CommandeComparaison;
class CommandeCopie;
class CommandeFichePDF;
class CommandeFichiers;
class CommandeImages;
class CommandeRemplacement;
class Dlg_Liste;
class Erreur;
class Etiquette;
class EvenementsChamps;
class Frm_Cout;
class Frm_NomValidation;
class Frm_Options;
class Frm_SaveEnCours;
class Frm_Start;
class HoteArchiveForm1;
class HoteOptions;
class ImageRedim;
class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
struct ChampBloc;
struct FicheLue;
struct EntreePage;
struct ReglagesPage;
struct LectureBloc;

// The field rules' own types, named by the window's private helpers.
// clang-format off
namespace CadresParametres { enum class Commande; }
namespace Calculs { struct Entrees; struct Prix; }
namespace ReglesChangement { enum class Etape; }
// clang-format on

// The main window, hub of the program: its fields are the sheet in memory. What the commands have of
// it is FenetreFiche and their hosts; everything else is its own, reached only by its parts in this
// folder and the tests' probe (the friends below). The code is split by concern: construction
// (Form1.cpp, Form1Menus.cpp), start-up and timers, layout, closing, dates and help, and one file
// per neighbouring subsystem.
class Form1 : public QMainWindow,
              public FenetreFiche,
              private HoteFichePDF,
              private HoteCopie,
              private HoteRemplacement,
              private HoteFichiers,
              private HoteImages
{
    Q_OBJECT

public:
    // ligneCommande: the whole command line after the program's name; empty for a new sheet.
    explicit Form1(const QString &ligneCommande = {}, QWidget *parent = nullptr);
    ~Form1() override;

    // --- What a command has of the window (Form1FenetreFiche.cpp and the files named below) -----
    // The sheet in the window as values, for files, archive and PDF.
    FicheParametres ficheActuelle() const override;
    // Puts a sheet into the controls as a program fill: every field in the order of the block the
    // writer makes, with the controls' own events; b_open holds off the change rules and the undo
    // memo; the sheet's colour becomes the title's and its pictures the stored ones.
    void poserFiche(const FicheParametres &fiche) override;
    QString cheminFiche() const override;
    QString adresseArchive() const override;
    Langue langue() const override;
    // A window made after start-up takes the texts the language switches so far would have
    // given it (Form1Reglages.cpp).
    void traduireNouvelleFenetre(QObject *fenetre) override;
    void montrerBanniere(const QString &texte) override;
    void cacherBanniere() override;
    void retenirMenus(const QStringList &noms, bool retenus) override;
    // Whether the sheet has changes that are not saved: a change the snapshot cannot show, or a
    // field or "Cordon conforme" that differs from the snapshot (sets Mem_ChangeCombo).
    bool ficheModifiee() override;
    // Asks whether to save a changed sheet before the command; 6, 7, 2, or 0 without a question.
    int DemandeSauvegarde(QuestionSauvegarde question) override;
    // The File menu's Save and the question before a command, which the commands' own objects do
    // (Form1Fichiers.cpp).
    IssueSauvegarde Save() override;
    bool continuerApresQuestion(QuestionSauvegarde question) override;
    QWidget *fenetre() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    // The window's own parts in this folder, which work on its controls, fields and procedures.
    friend class ChampsForm1;
    friend class CibleDefautsForm1;
    friend class CibleFicheForm1;
    friend class EvenementsChamps;
    friend class HoteArchiveForm1;
    friend class HoteOptionsForm1;
    // The tests' view of the window's inside (tests/support_ui/SondeForm1.h).
    friend class SondeForm1;

    // --- The sheet's fields -------------------------------------------------------------------
    std::array<BoiteCombo *, 11> Combo{};         // header: dates, names, plant, machine, product
    std::array<BoiteCombo *, 61> ComboMAG{};      // welding fields; the index is the field's identity
    std::array<BoutonOption *, 3> Option_Phase{}; // Proto, Démarrage, Série
    std::array<BoutonOption *, 3> Option_Sens{};  // Tiré, Poussé, Neutre
    std::array<BoutonOption *, 2> Opt_SR{};       // safety bead Oui, Non
    QCheckBox *Check_CordonOK = nullptr;          // bead validated: locks the sheet
    QLineEdit *TB_Resistivite = nullptr;
    QLineEdit *TB_Inductance = nullptr;
    // Derived values, locked.
    QLineEdit *TB_Energie = nullptr;
    QLineEdit *TB_Section = nullptr;
    QLineEdit *TB_FilConsomme = nullptr;
    QLineEdit *TB_GazConsomme = nullptr;
    QLineEdit *TB_TpsArc = nullptr;

    // --- Other controls the procedures use (every control is also found by its objectName) ----
    Etiquette *Lbl_TypeFiche = nullptr; // the title, in the sheet colour
    Etiquette *Lbl_Heure = nullptr;
    Etiquette *Lbl_DateCreation = nullptr; // objectName "Lbl_DateCréation"
    Etiquette *Label2_DateModif = nullptr;
    Etiquette *Label16 = nullptr; // the maker's mark
    Etiquette *Label47_FilConsomme = nullptr;
    Etiquette *Label48_GazConsomme = nullptr;
    Etiquette *Label5_PhotoAssemblage = nullptr;
    Etiquette *Label6_CoupeMacro = nullptr;
    Etiquette *Label34 = nullptr; // unit of the section box
    Etiquette *Lbl_FichePDF = nullptr;
    QGroupBox *Frm_ParamStand = nullptr;
    QGroupBox *Frm_ParamSpecif = nullptr;
    QGroupBox *Frame4 = nullptr;
    QGroupBox *Frm_FichePDFok = nullptr;
    QFrame *Shape4 = nullptr; // beside Check_CordonOK, in its colour
    // Picture controls: macro cut, header logo, assembly photo, travel-angle and joint sketches.
    ImageRedim *ImageRedim1 = nullptr;
    ImageRedim *ImageRedim2 = nullptr;
    ImageRedim *ImageRedim4 = nullptr;
    ImageRedim *ImageRedim5 = nullptr;
    ImageRedim *ImageRedim6 = nullptr;
    ImageRedim *Ima_LogoSR = nullptr;
    QPushButton *Cmd_ZoomAssemblage = nullptr;
    QPushButton *Cmd_SupprimePhotoAssemblage = nullptr;
    QPushButton *Cmd_ZoomMacro = nullptr;
    QPushButton *Cmd_SupprimePhotoCoupeMacro = nullptr;
    QPushButton *Cmd_ParamStand = nullptr;
    QPushButton *Cmd_ParamSpecif = nullptr;
    QTimer *Timer1 = nullptr; // keeps the splash in front
    QTimer *Timer2 = nullptr; // ends the splash
    QTimer *Timer3 = nullptr; // the clock

    // A menu item or menu by its control name ("mnuArchiverFiche"); every name of the menus
    // exists, an unknown one is a programming error.
    QAction *mnu(const QString &nom) const;
    QMenu *sousMenu(const QString &nom) const;

    // The windows the main window owns for the whole run.
    ::Frm_Start *Frm_Start = nullptr;
    ::Frm_Donnees Frm_Donnees;

    // --- Shared state ---------------------------------------------------------------------------
    Langue str_Language = Langue::Autre; // Fr or En; any other setting leaves most texts unset
    QString str_AdresseArchive;          // archive folder, without final separator
    QString str_Couleur;                 // colour word of the settings: the colour of new sheets
    QString str_MemoCouleur;             // colour word of new sheets as last confirmed
    long CouleurOption = 0;              // colour value of the open sheet, the title's colour
    QString str_CheminCreerPDF;          // the folder the PDF dialogs remember
    // Prices. The validated prices are one record, which the settings window fills; the names
    // below are that record's fields, as the cost calculations read them.
    QString str_NomFichierPrix;
    PrixValides prixValides;
    QString &str_MemoPrixFil = prixValides.str_MemoPrixFil;   // per kilogram
    QString &str_MemoPoidsFil = prixValides.str_MemoPoidsFil; // grams per metre
    QString &str_MemoPrixGaz = prixValides.str_MemoPrixGaz;   // per 1000 litres
    QString &str_MemoDevise = prixValides.str_MemoDevise;
    qint16 &i_MemoAfficherPrix = prixValides.i_MemoAfficherPrix;
    double &v_RapportPrixFil = prixValides.v_RapportPrixFil;   // 0: no price
    double &v_RapportPoidsFil = prixValides.v_RapportPoidsFil; // grams per millimetre
    double &v_RapportGaz = prixValides.v_RapportGaz;           // price per litre
    // Names: a verifier never given is written as an empty line, apart from an empty name.
    std::optional<QString> mem_Verificateur;
    QString mem_Approbateur;
    QString strfile; // the command line
    QString str_NomFichierEnCours;
    QString str_VersionExtension;
    bool Mem_ChangeDonnee = false; // a change the field snapshot cannot show
    bool Mem_ChangeCombo = false;  // result of the last comparison with the snapshot
    int mem_CordonOK = 0;
    bool b_open = false; // a sheet is being filled by program
    // Every picture control of the program reads the mode and writes the logo's size in one
    // shared state; these names are that state, not copies of it.
    QString &str_MemMenu = EtatImages::programme().str_MemMenu; // mode of the next picture load
    int &l_LargeurImage = EtatImages::programme().l_LargeurImage;
    int &l_HauteurImage = EtatImages::programme().l_HauteurImage;
    int Angle = 0;
    QString str_ValCancel;
    QString str_ValCancel1;
    QString str_ValCancel2;
    QString str_ValCancel3;
    QString str_ValCancel4;
    int i_message = 0; // answer of the last question: 6 Yes, 7 No, 2 Cancel
    // The answer to the position rule's own photo question: the PA defaults follow it alone.
    bool b_PhotoRemplacee = false;
    // The assembly photo is the user's own: its picture place's flag, which every rule reads.
    bool &b_ImageUtilisateur = EtatImages::programme().ImageSave[EtatImages::Assemblage].utilisateur;

    // --- Working tables of the main window's procedures -----------------------------------------
    std::array<QString, SlotTravail::Nombre> str_CheminTravail; // slots: SlotTravail
    std::array<QString, SlotImage::Nombre> str_CheminImage;     // slots: SlotImage
    std::array<QString, 61> str_ValeurFichier;                  // welding values as read from a sheet file
    std::array<QString, 11> str_MemoTexteCombo;                 // the snapshot of the sheet
    std::array<QString, 61> str_MemoTexteComboMAG;

    // --- The sheet --------------------------------------------------------------------------------
    // Takes the snapshot of the field texts and of "Cordon conforme" for the unsaved-changes test.
    void MemoriserFiche();
    // Pushes an undo entry (nothing for an empty value) and enables the undo command.
    void MemoCancel(const QString &valeur, const QString &controle);
    // Colours "Cordon conforme" and its shape: green when ticked, red when not.
    void CouleurCordonOK();
    // The sheet's colour value (CouleurOption), which the title Lbl_TypeFiche is drawn in.
    void appliquerCouleurFiche(long couleur);

    // --- Events ---------------------------------------------------------------------------------
    void Combo_Click(int index);
    void Combo_Change(int index);
    void ComboMAG_Click(int index);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Lbl_DateCreation_DblClick();
    void Label2_DateModif_DblClick();
    void mnuAideDoc_Click();
    void Label16_DblClick();
    // Puts the menu bitmaps of a top-level menu (0 File, 1 Edit) in place.
    void IconMenu(int NumMenu);

    // --- Field rules of this window, written with the rules of the fields ------------------------
    void ChangementComboMAG(int index, int codeTouche);
    void ConversionVitesse(int unite);
    // The parameter-number list of ComboMAG(13) for the generator brand, keeping its text.
    void ReconstruireListeNumParam();
    // The recalculations of the derived boxes and of the cost window.
    void CalculEnergie();
    void CalculSection();
    void CalculFil();
    void CalculGaz();
    // The lock of a validated sheet: its 72 fields and the two names take no edit and the three
    // option frames are greyed; False undoes each. "Cordon conforme"'s Click colours and calls it.
    void VerrouParam(bool valide);
    // The cost window, created hidden on first use; its boxes hold the last computed costs.
    ::Frm_Cout &Frm_Cout();

    // Events of the sheet's fields, as the keyboard, the mouse and the focus deliver them. Key
    // codes are the Windows virtual-key codes (8 Backspace, 13 Enter, 37 Left, 38 Up, 39 Right,
    // 40 Down, 46 Delete); a handler sets a code or a character to 0 to cancel the key.
    void Combo_KeyDown(int index, int &codeTouche);
    void Combo_KeyPress(int index, char16_t &caractere);
    void Combo_KeyUp(int index);
    void Combo_GotFocus(int index);
    void Combo_LostFocus(int index);
    void Combo_Coller(int index, const QString &colle);
    void ComboMAG_KeyDown(int index, int &codeTouche);
    void ComboMAG_KeyPress(int index, char16_t &caractere);
    void ComboMAG_KeyUp(int index, int codeTouche);
    void ComboMAG_GotFocus(int index);
    void ComboMAG_LostFocus(int index);
    void ComboMAG_Coller(int index, const QString &colle);
    // TB_Resistivite and TB_Inductance.
    void TB_Circuit_GotFocus(QLineEdit *boite);
    void TB_Circuit_KeyPress(QLineEdit *boite, char16_t &caractere);
    void TB_Circuit_LostFocus(QLineEdit *boite);
    void TB_Circuit_Coller(QLineEdit *boite, const QString &colle);
    // TB_FilConsomme, TB_GazConsomme, TB_TpsArc: only Enter acts.
    void TB_Resultat_KeyPress(QLineEdit *boite, char16_t &caractere);
    void Check_CordonOK_Click();
    void Check_CordonOK_KeyPress(char16_t caractere);
    void Option_Sens_Click(int index);
    void Opt_SR_Click(int index);
    void Option_Phase_Click(int index);
    void Frame4_DblClick();
    void Label47_FilConsomme_DblClick();
    void Label48_GazConsomme_DblClick();
    // The two parameter frames: buttons, menu items and a press on a frame (x, y in twips).
    void Cmd_ParamStand_Click();
    void Cmd_ParamSpecif_Click();
    void mnuParamStand_Click();
    void mnuParamSpecif_Click();
    void Frm_ParamStand_MouseDown(int x, int y);
    void Frm_ParamSpecif_MouseDown(int x, int y);
    // Undo of the last entry of the stack (slot 0), written back into the field it names.
    void mnuUndo_Click();

    // --- Pick lists (Form1Listes.cpp, Form1ListesFenetres.cpp) ----------------------------------------------------
    void ChargCombo();
    void ChargComboMag();
    void ChargListeMarque(int index);
    // Leaving a field: a typed value joins its list file (the range check and the
    // recalculations around it belong to the field rules).
    void EcrireListeCombo(int index);
    void EcrireListeComboMAG(int index);
    // After a sheet is read: values missing from their lists join them.
    void VerifListeCombo(int index);
    void VerifListeComboMAG(int index);
    // The brand fields select their list entries, keeping their dependent fields' texts.
    void OuvrirList(int index);
    // The verifier and approver names of a read sheet join the name lists.
    void VerifListeNoms();
    // The names window follows the lock of a validated sheet.
    void VerrouNomsValidation(bool verrouille);
    // The list editor and the names window, made on first use and kept for the run.
    ::Dlg_Liste &Dlg_Liste();
    ::Frm_NomValidation &Frm_NomValidation();

    // --- Pictures (Form1Images.cpp, Form1Photos.cpp; their commands are ----------------
    // joints/CommandeImages)
    // Loads a picture file into a picture control in the mode of str_MemMenu, then empties it.
    void LoadImage(ImageRedim *controle, const QString &Filename);
    // Joint types of the position, the joint and travel-angle sketches and the PA defaults.
    void ListeTypeJoint();
    void ListIndexComboMag56_Fr();
    void ChargImageAngleSoud();
    void ChoixImageOrientJoint();
    void ChargImageAvance();
    void AngleDefautPA();
    // The travel-angle and joint sketches of a sheet with neither: start-up and New.
    void CroquisParDefaut();
    // Shows or hides a photo place's zoom and delete buttons and enables its delete item, as
    // whatever puts a photo in or takes it out does (the logo place has none of these).
    void AfficherCommandesPhoto(EtatImages::Place place, bool presente);
    // Its delete button and item alone: a photo the sheet file holds and the program cannot read.
    void afficherSuppressionPhoto(EtatImages::Place place, bool possible);

    // --- Settings and captions (Form1Reglages.cpp) ----------------------------------------
    void ChoixLangue();
    // Reads ConfigurationPrix into the settings window and the price memos and ratios.
    void LireConfigurationPrix();
    // Shows str_AdresseArchive in the settings window's folder box.
    void OptionsAdresseArchive();
    // Sets the settings window's colour option of str_Couleur; its colour buttons start disabled.
    void OptionsCouleur();
    // The text of the settings window's folder box, which decides the database menus.
    QString adresseArchiveOptions() const;
    // The settings window's show-on-sheet box: whether costs go on the PDF sheet.
    bool afficherSurFicheOptions() const;
    // The save banner's text in the current language.
    void Caption_Frm_SaveEnCours();

    // --- Archive (Form1Archive.cpp; the command in archive/CommandeArchive) ---------------
    // Archiving, the database menu, the browser with its maintenance and exports, the export of a
    // database copy: made with the window, which routes its menu items to it.
    CommandeArchive &commandeArchive() { return *m_commandeArchive; }

    // --- Sheet files (Form1Fichiers.cpp, Form1LectureFiche.cpp, ---------------------
    // Form1NouvelleFiche.cpp; the File menu's commands are sheetfile/CommandeFichiers)
    // Makes a sheet file the sheet of the window. A file that is no sheet, or a damaged one, is
    // refused, its reason returned for the caller to say: the window, its sheet and its file stay
    // as they were. A path that names no file gives an empty sheet under that name.
    ErreurFiche lisOpen(const QString &fichier) override;
    // Makes a sheet read from the file `chemin` the sheet of the window.
    void poserFicheLue(const QString &chemin, const FicheLue &lue);
    // Empties the sheet's values, as the New command does first.
    void ViderFiche();
    // The banner of long commands, one for the run; each command writes its text first.
    ::Frm_SaveEnCours &Frm_SaveEnCours();

    // --- Sheet PDF (Form1FichePDF.cpp; the command is sheetpdf/CommandeFichePDF) ---------------------
    // What the printed page of the sheet in the window shows, and what it takes from the settings.
    EntreePage entreePage() const override;
    ReglagesPage reglagesPage() const override;
    // --- Comparison and copy of sheets (Form1Copie.cpp; the commands are in compare/) ---------------
    bool OuvrirFicheCopiee(const QString &chemin) override;

    void construireControles();
    void construireMenus();
    void creerMinuteries();
    void connecterEvenements();
    void Form_Load();
    void textesFrm_Start();
    void OuvrirLigneCommande();
    void effacerDateModif();

    // Closing: true when the program ends, false when the window stays open.
    bool Form_QueryUnload();
    void terminerProgramme();
    void supprimerSR();

    // Layout: each block of the composition placed for the inner width, in twips.
    void Form_Resize();
    void PositionBlocEntete(double largeur);
    void PositionBlocPhotos(double largeur);
    void PositionBlocMachine(double largeur);
    void PositionBlocMateriel(double largeur);
    void PositionBlocCordon(double largeur);
    void PositionBlocParametres(double largeur);
    void placerBloc(Bloc bloc, double largeur);

    QWidget *m_feuille = nullptr;
    QHash<QString, QWidget *> m_controles; // window-level controls by name, for the layout
    QHash<QString, QAction *> m_menus;
    bool m_curseurAttente = false;
    // The window's end: each part (an object made to take the window's events or signals) is
    // handed to it in the statement that makes it, and ~Form1 cuts them all off first.
    FinFenetre m_fin{*this};
    EvenementsChamps *m_evenements = nullptr; // the fields' events, made with the window

    // --- Pick lists (Form1Listes.cpp) ---------------------------------------------------------------
    void connecterListes();
    void mnuNomValidation_Click();
    // The first failure of a list file in the run is said; the others go to the log.
    void signalerEchecListes(const QString &erreur);
    ChampsForm1 *m_champsListes = nullptr;
    AvisUnique m_avisListes{"Pick lists:"};
    ::Dlg_Liste *m_dlgListe = nullptr;
    ::Frm_NomValidation *m_frmNomValidation = nullptr;
    // The lock the names window takes when it is made.
    bool m_nomsVerrouilles = false;

    // --- Settings and captions (Form1Reglages.cpp) ----------------------------------------
    void connecterReglages();
    // The first settings write of the run that fails is said; the others go to the log. What
    // was not written is kept and written later: at quit, before the window goes, a failure is
    // always said.
    void signalerEchecReglages(const Erreur &erreur);
    void enregistrerReglagesGardes();
    AvisUnique m_avisReglages{"Settings:"};
    // The first failure of its kind in the run, said with its reason in the interface language.
    void signalerUneFois(AvisUnique &avis, const QString &texteFr, const QString &texteEn, const QString &raison);
    // The settings window, made hidden on first use (with what start-up gave it) and kept for the
    // whole run; its folder box and show-on-sheet box are the current settings.
    ::Frm_Options &fenetreOptions();
    // Declared in this order so that the settings window goes before the host it talks to.
    std::unique_ptr<HoteOptions> m_hoteOptions;
    std::unique_ptr<::Frm_Options> m_frmOptions;
    // The language switches of the run, which traduireNouvelleFenetre replays.
    Langue m_derniereLangue = Langue::Autre;
    bool m_passeFrancaise = false;
    // What start-up gives the settings window while it is not made yet.
    struct DepartOptions
    {
        QString adresseArchive;
        std::optional<ConfigurationPrix> prix;
        std::optional<QString> couleur;
    };
    DepartOptions m_departOptions;

    // --- Field rules -------------------------------------------------------------------------------
    void executerEtape(ReglesChangement::Etape etape, int index);
    void RegleChangementPosition();
    void RegleUniteArc();
    void chargerImageAvance(double angle);
    void allerAuSuivant(const QString &controle);
    void donnerFocus(const QString &controle);
    void basculerCadres(CadresParametres::Commande commande);
    void verifierSortie(int index);
    void empilerSortie(int index);
    // str_ValCancel1 … str_ValCancel4: the texts of the fields a change rule rewrites, in the order
    // of champsLies().
    std::array<QString *, 4> memosLies();
    // The list index of a unit or position field, also when its text was set rather than chosen.
    int indexChoisi(int index) const;
    Calculs::Entrees entreesCalcul() const;
    Calculs::Prix prixCalcul() const;

    // The unit the travel speed is written in, as the last conversion left it.
    QString mem_UniteVitesse;
    QPointer<::Frm_Cout> m_frmCout;

    // --- Sheet files ------------------------------------------------------------------------------
    void connecterFichiers();
    // What the file commands have of the window.
    LienFiche lienFiche() const override;
    void poserLienFiche(const LienFiche &lien) override;
    QString numeroParametre() const override;
    void montrerNumeroParametre() override;
    Erreur refusFichierFiche(const QString &chemin) const override;
    void nouvelleFiche() override;
    QList<MembreConteneur> membresJoints() const override;
    void ficheEnregistree() override;
    void archiverFicheEnregistree() override;
    void montrerBanniereSauvegarde() override;
    void quitter() override;
    void viderImagesLecture();
    void viderChampsLecture(const LectureBloc &lecture);
    void viderOptions();
    // How poserChamps sets the fields. A program fill runs the rule of the direction it ticks; a
    // reading has applied that rule already (LireFiche), so its direction is ticked without it and
    // the travel angle stays the one the reading gives. A version-6 reading also selects each
    // welding field's list entry.
    struct PoseChamps
    {
        bool lecture = false;
        bool selectionnerEntrees = false;
    };
    void poserChamps(const FicheParametres &fiche, const QList<ChampBloc> &champs, PoseChamps pose);
    void appliquerLecture(const LectureBloc &lecture);
    void libelleCorrectionArc();
    void lireChampsJoint();
    void selectionnerUnites();
    void chargerImagesLues(const FicheLue &lue);
    void terminerLecture();
    void montrerDebutsDesTextes();
    void presenterFicheLue();
    // A photo place's commands as its picture place stands (Form1LectureFiche.cpp).
    void montrerCommandesPhoto(EtatImages::Place place, const PlaceImage &image);
    void direMembresNonLus(const QString &chemin, const LectureBloc &lecture);
    void viderPileAnnulation();
    ::Frm_SaveEnCours *m_frmSaveEnCours = nullptr;
    // The commands of the File menu, made with the window.
    std::unique_ptr<CommandeFichiers> m_commandeFichiers;

    // --- Comparison and copy ------------------------------------------------------------------------
    void connecterComparaison();
    void croquisPositionCopie();
    CommandeComparaison *m_comparaison = nullptr;
    CommandeCopie *m_copie = nullptr;

    // --- Archive ----------------------------------------------------------------------------------
    void connecterArchive();
    // Declared in this order so that the command goes before the host it talks to.
    std::unique_ptr<HoteArchiveForm1> m_hoteArchive;
    std::unique_ptr<CommandeArchive> m_commandeArchive;

    // --- Batch replacement (Form1Remplacement.cpp; the command is batch/CommandeRemplacement) ------
    void connecterRemplacement();
    // Start-up: every welding field's list as the batch window's field of the same index takes
    // it, once per run.
    void ChargerListesRemplacement();
    Frm_ChangerDonnees::Ouverture ouvertureRemplacement() const override;
    CommandeRemplacement *m_remplacement = nullptr;

    // --- Sheet PDF ------------------------------------------------------------------------------
    void connecterFichePDF();
    void montrerBandeauPDF(const QString &texte) override;
    void cacherBandeauPDF() override;
    QString couleur() const override;
    void definirCouleur(const QString &mot) override;
    QString cheminCreerPDF() const override;
    void definirCheminCreerPDF(const QString &chemin) override;
    void prendreFicheLue(const QString &chemin, const FicheLue &lue) override;
    CommandeFichePDF *m_fichePDF = nullptr;

    // Pictures: the picture places, commands and popups are connected once, before the Load.
    void connecterImages();
    // What the picture commands have of the window.
    ImageRedim *placeImage(EtatImages::Place place) override;
    void poserCheminImage(EtatImages::Place place, const QString &chemin) override;
    bool ficheValidee() const override;
    void imageChangee(EtatImages::Place place, bool presente) override;
    // The commands of the photos and the logo (Edit menu, photo buttons, the sheet's popups and
    // the zoom window), made with the window.
    std::unique_ptr<CommandeImages> m_commandeImages;
};
