#include "sheet/Form1.h"

#include "Dlg_PDF.h"
#include "DocumentFiche.h"
#include "ImagesPage.h"
#include "LotPdf.h"
#include "NomsPdf.h"
#include "TextesFichePdf.h"

#include "archive/CibleExport.h"
#include "joints/ImageRedim.h"
#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/OuvertureDocument.h"
#include "platform/ReglagesRegistre.h"
#include "settings/Frm_Options.h"
#include "sheetfile/TextesFichiers.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/TitreFenetre.h"
#include "sheetmodel/UtilitairesFichier.h"
#include "widgets/BoiteCombo.h"
#include "widgets/Etiquette.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>

// The sheet's PDF output in the main window: the PDF of the sheet in the window, the run over many
// sheet files, and opening a PDF. The window gathers the page's values and shows the banner; the
// page and the run are the core's.

namespace {

// The menus a PDF being written keeps from starting anything else.
const char *const kMenusPendantPDF[] = {"mnuBaseDonnee", "mnuFichier", "mnuEdition", "mnuModifListe",
                                        "mnuArchiverFiche", "mnuNomValidation", "mnuAide", "mnuOption"};
// These two also need the archive folder.
const QStringList kMenusArchive = {QStringLiteral("mnuBaseDonnee"), QStringLiteral("mnuArchiverFiche")};

constexpr int HautBanniere = 4800; // twips
constexpr int DureeBanniere = 2000; // ms

} // namespace

void Form1::connecterFichePDF()
{
    connect(mnu(QStringLiteral("mnuPDF")), &QAction::triggered, this, &Form1::mnuPDF_Click);
    connect(mnu(QStringLiteral("mnuPlusieursPDF")), &QAction::triggered, this, &Form1::mnuPlusieursPDF_Click);
    connect(mnu(QStringLiteral("mnuOuvrirFichePDF")), &QAction::triggered, this, &Form1::mnuOuvrirFichePDF_Click);
    connect(Timer_FichePDF, &QTimer::timeout, this, &Form1::Timer_FichePDF_Timer);
}

ReglagesPage Form1::reglagesPage() const
{
    ReglagesPage r;
    r.prix = prixCalcul();
    r.legendeSection = Frame4->title();
    r.afficherCouts = afficherSurFicheOptions();
    r.logoCordonFenetre = Ima_LogoSR->image();
    r.date = QDate::currentDate();
    return r;
}

// The page of the sheet in the window, made as a run makes the page of a sheet file: from the
// sheet's values and the settings, the logo at the size its box gives it.
EntreePage Form1::entreePage() const
{
    return ::entreePage(ficheActuelle(), QSize(l_LargeurImage, l_HauteurImage), reglagesPage());
}

void Form1::mnuPDF_Click()
{
    // The colour of new sheets, which the other windows read; the page follows the sheet's title.
    const QString couleur = ReglagesRegistre::lire(CleRegistre::Couleur);
    if (!couleur.isEmpty())
        str_Couleur = couleur;
    if (str_Couleur.isEmpty())
        str_Couleur = QStringLiteral("jaune");
    FichePDF_Fr();
}

void Form1::FichePDF_Fr()
{
    const QString nom = NomsPdf::nomPropose(windowTitle(), str_CheminTravail[SlotTravail::FicheEnCours],
                                            ComboMAG[ChampMAG::NumeroParam]->texte(), str_Language);
    str_CheminCreerPDF = ReglagesRegistre::lire(CleRegistre::CPDF);
    const QString dossier = cheminNatif(RepertoireFichier(str_CheminCreerPDF));
    const QString cible = dialogues().fichier(TextesFichePdf::dialogueEnregistrer(str_Language, dossier, nom));
    QCoreApplication::processEvents();
    if (cible.isEmpty())
        return;
    if (const Erreur refus = refuserCible(cible, fichiersProgramme())) {
        signaler(refus, str_Language);
        return;
    }
    ReglagesRegistre::ecrire(CleRegistre::CPDF, cible);
    str_CheminCreerPDF = cible;

    const EntreePage entree = entreePage();
    const ChargementImages images = chargerImagesPage(entree);
    if (images.jointIntrouvable)
        dialogues().message(TextesFichePdf::imageJointIntrouvable());
    banniereFichePDF(TextesFichePdf::BanniereEnCours);
    const Erreur erreur = ecrireFichePdf(cible, entree, images.images);
    if (erreur) {
        finFichePDF();
        dialogues().message(TextesFichePdf::echecEcriture(str_Language, erreur));
        return;
    }
    banniereFichePDF(TextesFichePdf::BanniereTerminee);
    Timer_FichePDF->start(Horloge::duree(DureeBanniere));
}

// The banner over the window, with the menus that could start another command disabled. The
// window is painted before the work goes on, but takes no input meanwhile.
void Form1::banniereFichePDF(const QString &texte)
{
    Lbl_FichePDF->setText(texte);
    Frm_FichePDFok->move(Frm_FichePDFok->x(), Twips::enPixels(HautBanniere));
    Frm_FichePDFok->show();
    Frm_FichePDFok->raise();
    for (const char *nom : kMenusPendantPDF)
        mnu(QLatin1String(nom))->setEnabled(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Form1::Timer_FichePDF_Timer()
{
    finFichePDF();
}

// The banner gone and every menu back; the database menus only while the archive folder exists.
void Form1::finFichePDF()
{
    Frm_FichePDFok->hide();
    Timer_FichePDF->stop();
    const bool archive = RepertoireExiste(adresseArchiveOptions());
    for (const char *nom : kMenusPendantPDF) {
        const QString n = QLatin1String(nom);
        mnu(n)->setEnabled(!kMenusArchive.contains(n) || archive);
    }
}

::Dlg_PDF &Form1::Dlg_PDF()
{
    if (!m_dlgPDF) {
        m_dlgPDF = new ::Dlg_PDF(str_Language, this);
        if (str_Language == Langue::En)
            m_dlgPDF->Caption_Dlg_PDF_En();
    }
    return *m_dlgPDF;
}

// As Open does, the sheet in the window may be saved first: the run replaces it.
void Form1::mnuPlusieursPDF_Click()
{
    if (!continuerApresQuestion(QuestionSauvegarde::Ouvrir))
        return;
    const QStringList fiches = Dlg_PDF().choisir(str_CheminCreerPDF);
    if (fiches.isEmpty())
        return;
    ConvertirFichesPDF(fiches);
    Dlg_PDF().terminerConversion();
}

void Form1::ConvertirFichesPDF(const QStringList &fiches)
{
    // The run reads and prints each sheet from its file, whatever the interface language; the
    // window shows the banner meanwhile.
    class SuiviForm1 : public SuiviLotPdf
    {
    public:
        explicit SuiviForm1(Form1 &f)
            : m_f(f)
        {}

        void imagesIllisibles(const QString &fiche, const QList<int> &images) override
        {
            dialogues().message(TextesFichiers::imagesIllisibles(m_f.str_Language, fiche, images));
        }
        void debutPdf(const QString &) override { m_f.banniereFichePDF(TextesFichePdf::BanniereEnCours); }
        void finPdf(const Erreur &erreur) override
        {
            if (!erreur)
                m_f.Lbl_FichePDF->setText(TextesFichePdf::BanniereTerminee);
        }

    private:
        Form1 &m_f;
    };

    SuiviForm1 suivi(*this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const BilanLot bilan = convertirLot(fiches, fichiersProgramme(), {str_Couleur, reglagesPage()}, suivi);
    // The window then holds the last sheet read, as after opening it.
    if (bilan.derniere) {
        setWindowTitle(NomFichierEnCours(bilan.derniereLue, &str_NomFichierEnCours));
        poserFicheLue(bilan.derniereLue, *bilan.derniere);
    }
    QApplication::restoreOverrideCursor();
    finFichePDF();
    dialogues().message(TextesFichePdf::bilan(str_Language, bilan));
}

void Form1::mnuOuvrirFichePDF_Click()
{
    str_CheminOpenPDF = ReglagesRegistre::lire(CleRegistre::OPDF);
    const QString dossier = cheminNatif(RepertoireFichier(str_CheminOpenPDF));
    const QString chemin = dialogues().fichier(TextesFichePdf::dialogueOuvrir(str_Language, dossier));
    QCoreApplication::processEvents();
    if (chemin.isEmpty())
        return;
    ReglagesRegistre::ecrire(CleRegistre::OPDF, chemin);
    str_CheminOpenPDF = chemin;
    if (!QFileInfo(cheminNatif(chemin)).isFile() || !ouvrirDocument(cheminNatif(chemin)))
        dialogues().message(TextesFichePdf::echecOuverture(str_Language, chemin));
}
