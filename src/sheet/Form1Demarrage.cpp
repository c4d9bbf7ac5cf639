/*
 * Prepares the main window before it first shows, in one fixed order. The language comes first,
 * then size and place, menus, the start window with a wait cursor and a timer, and the default
 * logo. Start-up settings, cost values and the title colour follow, then the default unit choices
 * and the loading of the lists. A file named on the command line is opened last. textesFrm_Start
 * fills the start window's texts for a known language.
 */
#include "Form1.h"

#include "archive/CommandeArchive.h"
#include "joints/ImageRedim.h"
#include "joints/NomsImages.h"
#include "platform/DossierProgramme.h"
#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "settings/ReglagesDemarrage.h"
#include "sheet/Frm_Start.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/DateFiche.h"
#include "sheetmodel/TableChampsFiche.h"
#include "sheetmodel/TitreFenetre.h"
#include "sheetmodel/UtilitairesFichier.h"
#include "sheetpdf/CommandeFichePDF.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include <algorithm>

namespace {

// The menu items the design enables and start-up enables again whatever came before.
// clang-format off
const char *const kMenusActifs[] = {
    "mnuExporterBase", "mnuCopierParam", "mnuComparerParam", "mnuPDF", "mnuPlusieursPDF",
    "mnuModifListe",   "mnuRemplacer",   "mnuInsertLogo",    "mnuSupprimeLogo",
};
// clang-format on

} // namespace

// The Load event: everything the window needs before it first shows, in this order.
void Form1::Form_Load()
{
    // The language is read before ChoixLangue and every language test below; the archive address
    // read here is replaced at the settings step.
    str_Language = lireLangueDemarrage();
    str_AdresseArchive = ReglagesRegistre::lire(CleRegistre::AdresseArchive);
    ChoixLangue();

    // Restored size of 15360 by 11520 twips, centred; the window shows maximised.
    resize(1024, 768);
    Lbl_Heure->setText(texteHeure(QTime::currentTime()));
    setWindowTitle(TitreFenetre::nouvelleFiche(str_Language));
    // Centring: on an available area of 1920 by 1040, the centre (960,520) minus the window's rect
    // centre (511,383) moves it to (449,137).
    if (const QScreen *ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
    Horloge::attendre(0);

    BoiteCombo *uniteCorrection = ComboMAG[ChampMAG::UniteCorrectionArc];
    // Emptied first, so the design's items are not kept alongside the table's list.
    uniteCorrection->vider();
    uniteCorrection->ajouterElements(TableChampsFiche::comboMAG(ChampMAG::UniteCorrectionArc).liste.elements);

    for (const char *nom : kMenusActifs)
        mnu(QString::fromLatin1(nom))->setEnabled(true);
    m_commandeArchive->ActiverMenusFrm_Base();
    // The archive item stays usable only while the archive folder exists.
    mnu(QStringLiteral("mnuArchiverFiche"))->setEnabled(RepertoireExiste(str_AdresseArchive));

    ComboMAG[ChampMAG::LongueurCordon]->ajouterElements(
        TableChampsFiche::comboMAG(ChampMAG::LongueurCordon).liste.elementsConception());
    IconMenu(0);
    IconMenu(1);

    textesFrm_Start();
    Frm_Start->show();
    // The override cursor stays until restored; m_curseurAttente records that it is set.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_curseurAttente = true;
    Horloge::attendre(0);
    Timer2->start(Horloge::duree(4000));

    Frm_Donnees.ImageSave = {};
    str_CheminImage[SlotImage::LogoDefaut] = cheminProgramme(Joint::ImageLogoDefaut);
    // Both logo slots start on the default logo, so the sheet's logo is the default until one is
    // inserted.
    str_CheminImage[SlotImage::Logo] = str_CheminImage[SlotImage::LogoDefaut];
    str_MemMenu = ModeImage::LogoG;
    LoadImage(ImageRedim2, str_CheminImage[SlotImage::Logo]);

    // Only the selected phase options are made bold.
    for (BoutonOption *phase : Option_Phase) {
        if (phase->valeur()) {
            QFont f = phase->font();
            f.setBold(true);
            phase->setFont(f);
        }
    }

    // Colour, PDF folders and archive address come from the settings kept in the program folder.
    const ReglagesDemarrage reglages = lireReglagesDemarrage(RepertoireProgramme());
    str_Couleur = reglages.couleur;
    str_CheminCreerPDF = reglages.chemins.creerPDF;
    m_fichePDF->str_CheminOpenPDF = reglages.chemins.openPDF;
    str_AdresseArchive = reglages.adresseArchive;

    OptionsAdresseArchive();
    if (!RepertoireExiste(adresseArchiveOptions())) {
        mnu(QStringLiteral("mnuArchiverFiche"))->setEnabled(false);
        mnu(QStringLiteral("mnuBaseDonnee"))->setEnabled(false);
    }

    // The cost ratios and memos are zeroed before LireConfigurationPrix reads the price file.
    v_RapportPrixFil = 0;
    v_RapportPoidsFil = 0;
    v_RapportGaz = 0;
    str_MemoPrixFil.clear();
    str_MemoPrixGaz.clear();
    str_MemoPoidsFil.clear();
    i_MemoAfficherPrix = 0;
    // The same tooltip text is set for either known language.
    if (langueConnue(str_Language)) {
        const QString cout = QStringLiteral("Double clic pour afficher la fenêtre coût");
        Label47_FilConsomme->setToolTip(cout);
        Label48_GazConsomme->setToolTip(cout);
    }
    str_NomFichierPrix = cheminProgramme(QStringLiteral("ConfigurationPrix"));
    LireConfigurationPrix();

    str_MemoCouleur = str_Couleur;
    const auto &mots = CouleurFiche::mots();
    // A word edited by hand into the settings keeps the colour the title had: black at start.
    if (std::find(mots.begin(), mots.end(), str_Couleur) != mots.end())
        CouleurOption = CouleurFiche::valeur(str_Couleur);
    if (str_Language == Langue::Fr)
        Lbl_TypeFiche->setText(QStringLiteral("FICHE PARAMETRES SOUDURE MIG/MAG "));
    else if (str_Language == Langue::En)
        Lbl_TypeFiche->setText(QStringLiteral("SHEET PARAMETERS WELD MIG/MAG "));
    QPalette titre = Lbl_TypeFiche->palette();
    // The title takes the colour of CouleurOption, which keeps its former value when the settings
    // word is unknown.
    titre.setColor(QPalette::WindowText, CouleurFiche::couleur(CouleurOption));
    Lbl_TypeFiche->setPalette(titre);

    CroquisParDefaut();

    // Each selection runs the field's click: it unlocks the field and runs its change rule.
    ComboMAG[ChampMAG::UniteVitesseSoudage]->setIndexListe(0);
    ConversionVitesse(0);
    ComboMAG[ChampMAG::UniteCorrectionArc]->setIndexListe(0);
    ComboMAG[ChampMAG::UniteVitesseSoudage]->setIndexListe(0);
    ComboMAG[ChampMAG::UniteArcOn]->setIndexListe(1);
    ComboMAG[ChampMAG::UniteArcOff]->setIndexListe(1);

    Ima_LogoSR->hide();
    ChargCombo();
    ChargComboMag();
    m_commandeArchive->CtrlMenuAssemblage();
    MemoriserFiche();
    ChargerListesRemplacement();
    CouleurCordonOK();

    // Cleared after every fill above, so the sheet starts with no change recorded.
    Mem_ChangeDonnee = false;
    Mem_ChangeCombo = false;
    mem_Verificateur.reset();
    mem_Approbateur.clear();

    // The registry colour overrides the settings colour; an empty value gives "jaune".
    str_Couleur = ReglagesRegistre::lire(CleRegistre::Couleur);
    if (str_Couleur.isEmpty())
        str_Couleur = QStringLiteral("jaune");
    OptionsCouleur();

    // The command-line file is opened only once the window is fully set up.
    if (!strfile.isEmpty())
        OuvrirLigneCommande();
}

void Form1::textesFrm_Start()
{
    // An unknown language returns here, leaving the start window's texts unset.
    if (str_Language == Langue::Fr)
        Frm_Start->Label1->setText(QStringLiteral("Programme pour créer des fiches paramètres"));
    else if (str_Language == Langue::En)
        Frm_Start->Label1->setText(QStringLiteral("Program to create settings files"));
    else
        return;
    Frm_Start->Lbl_Copy->setText(::Frm_Start::NoticeFabricant);
}
