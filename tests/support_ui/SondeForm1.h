/*
 * Gives tests the window's inner members by binding a reference to each when the probe is built.
 * The constructor sets m_fenetre only, and every other member takes its default initialiser
 * through it. Pointer members are references to the window's own pointers, not copies. Procedures
 * forward straight to the window, returning what it returns.
 */
#pragma once

#include "sheet/Form1.h"
#include "sheetpdf/EntreePage.h"

// The tests' view of the main window's inside: the controls, fields and procedures the window
// keeps to itself, under their own names, for the tests that drive or read them. Each field is a
// reference into the window, so a probe reads and writes the window itself and lives no longer
// than it.
class SondeForm1
{
    // Declared before every reference so it is initialised first: members are initialised in
    // declaration order, and each initialiser below reads it.
    Form1 &m_fenetre;

public:
    // Binding happens here; the probe must be destroyed no later than the window, or every
    // reference dangles.
    explicit SondeForm1(Form1 &fenetre)
        : m_fenetre(fenetre)
    {}

    // --- The sheet's fields and the other controls ------------------------------------------------
    std::array<BoiteCombo *, 11> &Combo = m_fenetre.Combo;
    // A reference to std::array binds only to an array of the same element type and size, so 61
    // must match the window's ComboMAG exactly, as 11 does for Combo.
    std::array<BoiteCombo *, 61> &ComboMAG = m_fenetre.ComboMAG;
    // Option_Phase and Option_Sens hold three buttons each, Opt_SR two.
    std::array<BoutonOption *, 3> &Option_Phase = m_fenetre.Option_Phase;
    std::array<BoutonOption *, 3> &Option_Sens = m_fenetre.Option_Sens;
    std::array<BoutonOption *, 2> &Opt_SR = m_fenetre.Opt_SR;
    // A reference to the window's pointer: a control the window creates or replaces after the
    // probe is built is seen through the probe.
    QCheckBox *&Check_CordonOK = m_fenetre.Check_CordonOK;
    QLineEdit *&TB_Resistivite = m_fenetre.TB_Resistivite;
    QLineEdit *&TB_Inductance = m_fenetre.TB_Inductance;
    // FenetreTest::quitter sends the focus here to make a field lose it.
    QLineEdit *&TB_Energie = m_fenetre.TB_Energie;
    QLineEdit *&TB_Section = m_fenetre.TB_Section;
    QLineEdit *&TB_FilConsomme = m_fenetre.TB_FilConsomme;
    QLineEdit *&TB_GazConsomme = m_fenetre.TB_GazConsomme;
    QLineEdit *&TB_TpsArc = m_fenetre.TB_TpsArc;
    Etiquette *&Lbl_TypeFiche = m_fenetre.Lbl_TypeFiche;
    Etiquette *&Lbl_Heure = m_fenetre.Lbl_Heure;
    Etiquette *&Lbl_DateCreation = m_fenetre.Lbl_DateCreation;
    Etiquette *&Label2_DateModif = m_fenetre.Label2_DateModif;
    // Label16 and Label34 keep the window's own names, as all these do.
    Etiquette *&Label16 = m_fenetre.Label16;
    Etiquette *&Label47_FilConsomme = m_fenetre.Label47_FilConsomme;
    Etiquette *&Label48_GazConsomme = m_fenetre.Label48_GazConsomme;
    Etiquette *&Label5_PhotoAssemblage = m_fenetre.Label5_PhotoAssemblage;
    Etiquette *&Label6_CoupeMacro = m_fenetre.Label6_CoupeMacro;
    Etiquette *&Label34 = m_fenetre.Label34;
    Etiquette *&Lbl_FichePDF = m_fenetre.Lbl_FichePDF;
    QGroupBox *&Frm_ParamStand = m_fenetre.Frm_ParamStand;
    QGroupBox *&Frm_ParamSpecif = m_fenetre.Frm_ParamSpecif;
    QGroupBox *&Frame4 = m_fenetre.Frame4;
    QGroupBox *&Frm_FichePDFok = m_fenetre.Frm_FichePDFok;
    // Shape4 is a QFrame, unlike the group boxes above it.
    QFrame *&Shape4 = m_fenetre.Shape4;
    ImageRedim *&ImageRedim1 = m_fenetre.ImageRedim1;
    ImageRedim *&ImageRedim2 = m_fenetre.ImageRedim2;
    ImageRedim *&ImageRedim4 = m_fenetre.ImageRedim4;
    ImageRedim *&ImageRedim5 = m_fenetre.ImageRedim5;
    ImageRedim *&ImageRedim6 = m_fenetre.ImageRedim6;
    ImageRedim *&Ima_LogoSR = m_fenetre.Ima_LogoSR;
    QPushButton *&Cmd_ZoomAssemblage = m_fenetre.Cmd_ZoomAssemblage;
    QPushButton *&Cmd_SupprimePhotoAssemblage = m_fenetre.Cmd_SupprimePhotoAssemblage;
    QPushButton *&Cmd_ZoomMacro = m_fenetre.Cmd_ZoomMacro;
    QPushButton *&Cmd_SupprimePhotoCoupeMacro = m_fenetre.Cmd_SupprimePhotoCoupeMacro;
    QPushButton *&Cmd_ParamStand = m_fenetre.Cmd_ParamStand;
    QPushButton *&Cmd_ParamSpecif = m_fenetre.Cmd_ParamSpecif;
    // Timer1, Timer2 and Timer3 are the window's own timers; FenetreTest::afficher waits on Timer2
    // until it stops.
    QTimer *&Timer1 = m_fenetre.Timer1;
    QTimer *&Timer2 = m_fenetre.Timer2;
    QTimer *&Timer3 = m_fenetre.Timer3;

    // Looks the action up in the window at each call; the probe keeps nothing.
    QAction *mnu(const QString &nom) const { return m_fenetre.mnu(nom); }
    QMenu *sousMenu(const QString &nom) const { return m_fenetre.sousMenu(nom); }

    ::Frm_Start *&Frm_Start = m_fenetre.Frm_Start;
    ::Frm_Donnees &Frm_Donnees = m_fenetre.Frm_Donnees;
    // The window's end, which its destructor cuts first.
    const FinFenetre &fin = m_fenetre.m_fin;

    // --- Shared state ---------------------------------------------------------------------------
    Langue &str_Language = m_fenetre.str_Language;
    // Writing through these changes the window's variables directly, with no code of the window
    // run on the change.
    QString &str_AdresseArchive = m_fenetre.str_AdresseArchive;
    QString &str_Couleur = m_fenetre.str_Couleur;
    QString &str_MemoCouleur = m_fenetre.str_MemoCouleur;
    // A long, not an int, as the window declares it.
    long &CouleurOption = m_fenetre.CouleurOption;
    QString &str_CheminCreerPDF = m_fenetre.str_CheminCreerPDF;
    QString &str_NomFichierPrix = m_fenetre.str_NomFichierPrix;
    PrixValides &prixValides = m_fenetre.prixValides;
    QString &str_MemoPrixFil = m_fenetre.str_MemoPrixFil;
    QString &str_MemoPoidsFil = m_fenetre.str_MemoPoidsFil;
    QString &str_MemoPrixGaz = m_fenetre.str_MemoPrixGaz;
    QString &str_MemoDevise = m_fenetre.str_MemoDevise;
    // A 16-bit integer, as in the window.
    qint16 &i_MemoAfficherPrix = m_fenetre.i_MemoAfficherPrix;
    double &v_RapportPrixFil = m_fenetre.v_RapportPrixFil;
    double &v_RapportPoidsFil = m_fenetre.v_RapportPoidsFil;
    double &v_RapportGaz = m_fenetre.v_RapportGaz;
    // An empty optional is a different state from an empty string, and tests can set either.
    std::optional<QString> &mem_Verificateur = m_fenetre.mem_Verificateur;
    QString &mem_Approbateur = m_fenetre.mem_Approbateur;
    QString &strfile = m_fenetre.strfile;
    QString &str_NomFichierEnCours = m_fenetre.str_NomFichierEnCours;
    // Plain flags: a test can set or clear them to put the window in a changed or unchanged state
    // without editing a field.
    bool &Mem_ChangeDonnee = m_fenetre.Mem_ChangeDonnee;
    bool &Mem_ChangeCombo = m_fenetre.Mem_ChangeCombo;
    int &mem_CordonOK = m_fenetre.mem_CordonOK;
    bool &b_open = m_fenetre.b_open;
    QString &str_MemMenu = m_fenetre.str_MemMenu;
    int &l_LargeurImage = m_fenetre.l_LargeurImage;
    int &l_HauteurImage = m_fenetre.l_HauteurImage;
    int &Angle = m_fenetre.Angle;
    QString &str_ValCancel = m_fenetre.str_ValCancel;
    int &i_message = m_fenetre.i_message;
    bool &b_PhotoRemplacee = m_fenetre.b_PhotoRemplacee;
    bool &b_ImageUtilisateur = m_fenetre.b_ImageUtilisateur;

    // --- Working tables ---------------------------------------------------------------------------
    std::array<QString, SlotTravail::Nombre> &str_CheminTravail = m_fenetre.str_CheminTravail;
    // Sized by SlotImage::Nombre, so this table and the window's follow the same enum.
    std::array<QString, SlotImage::Nombre> &str_CheminImage = m_fenetre.str_CheminImage;
    // 61 entries, the same count as ComboMAG.
    std::array<QString, 61> &str_ValeurFichier = m_fenetre.str_ValeurFichier;
    // 11 entries, the same count as Combo.
    std::array<QString, 11> &str_MemoTexteCombo = m_fenetre.str_MemoTexteCombo;
    std::array<QString, 61> &str_MemoTexteComboMAG = m_fenetre.str_MemoTexteComboMAG;

    // --- Procedures -------------------------------------------------------------------------------
    // The sheet
    void MemoriserFiche() const { m_fenetre.MemoriserFiche(); }
    // const in the probe yet changing the window: the probe holds a non-const reference, so these
    // calls act on the window itself.
    void MemoCancel(const QString &valeur, const QString &controle) const { m_fenetre.MemoCancel(valeur, controle); }
    // Events
    void Label47_FilConsomme_DblClick() const { m_fenetre.Label47_FilConsomme_DblClick(); }
    // Field rules
    void CalculEnergie() const { m_fenetre.CalculEnergie(); }
    // Called directly, these run the computation without any field event.
    void CalculFil() const { m_fenetre.CalculFil(); }
    void CalculGaz() const { m_fenetre.CalculGaz(); }
    ::Frm_Cout &Frm_Cout() const { return m_fenetre.Frm_Cout(); }
    // Pick lists
    void ChargListeMarque(int index) const { m_fenetre.ChargListeMarque(index); }
    // index is passed to the window's procedure unchanged.
    void EcrireListeCombo(int index) const { m_fenetre.EcrireListeCombo(index); }
    void EcrireListeComboMAG(int index) const { m_fenetre.EcrireListeComboMAG(index); }
    void VerifListeNoms() const { m_fenetre.VerifListeNoms(); }
    // verrouille is passed through unchanged.
    void VerrouNomsValidation(bool verrouille) const { m_fenetre.VerrouNomsValidation(verrouille); }
    ::Dlg_Liste &Dlg_Liste() const { return m_fenetre.Dlg_Liste(); }
    ::Frm_NomValidation &Frm_NomValidation() const { return m_fenetre.Frm_NomValidation(); }
    // Pictures
    void LoadImage(ImageRedim *controle, const QString &Filename) const { m_fenetre.LoadImage(controle, Filename); }
    // These image procedures act on the window's current state, as the window's own calls would.
    void ListeTypeJoint() const { m_fenetre.ListeTypeJoint(); }
    void ListIndexComboMag56_Fr() const { m_fenetre.ListIndexComboMag56_Fr(); }
    void ChargImageAngleSoud() const { m_fenetre.ChargImageAngleSoud(); }
    void ChoixImageOrientJoint() const { m_fenetre.ChoixImageOrientJoint(); }
    void ChargImageAvance() const { m_fenetre.ChargImageAvance(); }
    void AngleDefautPA() const { m_fenetre.AngleDefautPA(); }
    // Dereferences the window's m_commandeImages, which must be set by then; the result is a
    // reference into the window.
    CommandeImages &commandeImages() const { return *m_fenetre.m_commandeImages; }
    // Returns whatever control the window gives for that place.
    ImageRedim *placeImage(EtatImages::Place place) const { return m_fenetre.placeImage(place); }
    // Settings and captions
    ::Frm_Options *frmOptions() const { return &m_fenetre.fenetreOptions(); }
    // Runs the window's language choice on its present settings.
    void ChoixLangue() const { m_fenetre.ChoixLangue(); }
    void OptionsAdresseArchive() const { m_fenetre.OptionsAdresseArchive(); }
    QString adresseArchiveOptions() const { return m_fenetre.adresseArchiveOptions(); }
    void Caption_Frm_SaveEnCours() const { m_fenetre.Caption_Frm_SaveEnCours(); }
    void textesFrm_Start() const { m_fenetre.textesFrm_Start(); }
    // Commands and what they have of the window
    CommandeArchive &commandeArchive() const { return m_fenetre.commandeArchive(); }
    // Dereferences m_commandeFichiers, which must be set, as with commandeImages.
    CommandeFichiers &commandeFichiers() const { return *m_fenetre.m_commandeFichiers; }
    // Whether the file was read; a refusal is not said.
    bool lisOpen(const QString &fichier) const { return !m_fenetre.lisOpen(fichier).estErreur(); }
    ::Frm_SaveEnCours &Frm_SaveEnCours() const { return m_fenetre.Frm_SaveEnCours(); }
    // Returned by value: each call gives what the window builds at that moment, not a live view.
    EntreePage entreePage() const { return m_fenetre.entreePage(); }
    ReglagesPage reglagesPage() const { return m_fenetre.reglagesPage(); }
    // The window's result is passed back as it is.
    bool OuvrirFicheCopiee(const QString &chemin) const { return m_fenetre.OuvrirFicheCopiee(chemin); }
};
