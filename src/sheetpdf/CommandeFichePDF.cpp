#include "CommandeFichePDF.h"

#include "Dlg_PDF.h"
#include "DocumentFiche.h"
#include "HoteFichePDF.h"
#include "ImagesPage.h"
#include "LotPdf.h"
#include "NomsPdf.h"
#include "TextesFichePdf.h"

#include "archive/CibleExport.h"
#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/OuvertureDocument.h"
#include "platform/ReglagesRegistre.h"
#include "sheetmodel/FenetreFiche.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

namespace {

// The menus a PDF being written keeps from starting anything else.
const QStringList kMenusPendantPDF = {QStringLiteral("mnuBaseDonnee"),    QStringLiteral("mnuFichier"),
                                      QStringLiteral("mnuEdition"),       QStringLiteral("mnuModifListe"),
                                      QStringLiteral("mnuArchiverFiche"), QStringLiteral("mnuNomValidation"),
                                      QStringLiteral("mnuAide"),          QStringLiteral("mnuOption")};

constexpr int DureeBanniere = 2000; // ms

} // namespace

CommandeFichePDF::CommandeFichePDF(FenetreFiche &fenetre, HoteFichePDF &hote)
    : QObject(fenetre.fenetre())
    , Timer_FichePDF(new QTimer(this))
    , m_fenetre(fenetre)
    , m_hote(hote)
{
    setObjectName(QStringLiteral("CommandeFichePDF"));
    Timer_FichePDF->setObjectName(QStringLiteral("Timer_FichePDF"));
    Timer_FichePDF->setInterval(DureeBanniere);
    connect(Timer_FichePDF, &QTimer::timeout, this, &CommandeFichePDF::Timer_FichePDF_Timer);
}

void CommandeFichePDF::mnuPDF_Click()
{
    // The colour of new sheets, which the other windows read; the page follows the sheet's title.
    const QString couleur = ReglagesRegistre::lire(CleRegistre::Couleur);
    if (!couleur.isEmpty())
        m_hote.definirCouleur(couleur);
    if (m_hote.couleur().isEmpty())
        m_hote.definirCouleur(QStringLiteral("jaune"));
    FichePDF_Fr();
}

void CommandeFichePDF::FichePDF_Fr()
{
    const Langue langue = m_fenetre.langue();
    const QString nom = NomsPdf::nomPropose(m_fenetre.fenetre()->windowTitle(), m_fenetre.cheminFiche(),
                                            m_fenetre.ficheActuelle().comboMAG[ChampMAG::NumeroParam], langue);
    m_hote.definirCheminCreerPDF(ReglagesRegistre::lire(CleRegistre::CPDF));
    const QString dossier = cheminNatif(RepertoireFichier(m_hote.cheminCreerPDF()));
    const QString cible = dialogues().fichier(TextesFichePdf::dialogueEnregistrer(langue, dossier, nom));
    if (cible.isEmpty())
        return;
    // The window repaints where the dialog stood before its pictures are encoded.
    Horloge::attendre(Horloge::ApresDialogue);
    if (const Erreur refus = refuserCible(cible, fichiersProgramme(m_fenetre))) {
        signaler(refus, langue);
        return;
    }
    ReglagesRegistre::ecrire(CleRegistre::CPDF, cible);
    m_hote.definirCheminCreerPDF(cible);

    const EntreePage entree = m_hote.entreePage();
    const Resultat<ChargementImages> images = chargerImagesPage(entree, cible);
    if (!images.ok()) {
        dialogues().message(TextesFichePdf::echecEcriture(langue, images.erreur));
        return;
    }
    if (images.valeur->jointIntrouvable)
        dialogues().message(TextesFichePdf::imageJointIntrouvable());
    banniereFichePDF(TextesFichePdf::BanniereEnCours);
    const Erreur erreur = ecrireFichePdf(cible, entree, images.valeur->images);
    if (erreur) {
        finFichePDF();
        dialogues().message(TextesFichePdf::echecEcriture(langue, erreur));
        return;
    }
    banniereFichePDF(TextesFichePdf::BanniereTerminee);
    Timer_FichePDF->start(Horloge::duree(DureeBanniere));
}

// The banner over the window, with the menus that could start another command disabled, painted
// before the work goes on.
void CommandeFichePDF::banniereFichePDF(const QString &texte)
{
    m_hote.montrerBandeauPDF(texte);
    m_fenetre.retenirMenus(kMenusPendantPDF, true);
    Horloge::attendre(0);
}

void CommandeFichePDF::Timer_FichePDF_Timer()
{
    finFichePDF();
}

// The banner gone and every menu back, as the window's state allows.
void CommandeFichePDF::finFichePDF()
{
    m_hote.cacherBandeauPDF();
    Timer_FichePDF->stop();
    m_fenetre.retenirMenus(kMenusPendantPDF, false);
}

::Dlg_PDF &CommandeFichePDF::Dlg_PDF()
{
    if (!m_dlgPDF) {
        m_dlgPDF = new ::Dlg_PDF([&fenetre = m_fenetre] { return fenetre.langue(); }, m_fenetre.fenetre());
        if (m_fenetre.langue() == Langue::En)
            m_dlgPDF->Caption_Dlg_PDF_En();
    }
    return *m_dlgPDF;
}

// As Open does, the sheet in the window may be saved first: the run replaces it.
void CommandeFichePDF::mnuPlusieursPDF_Click()
{
    if (!m_fenetre.continuerApresQuestion(QuestionSauvegarde::Ouvrir))
        return;
    const QStringList fiches = Dlg_PDF().choisir(m_hote.cheminCreerPDF());
    if (fiches.isEmpty())
        return;
    ConvertirFichesPDF(fiches);
    Dlg_PDF().terminerConversion();
}

void CommandeFichePDF::ConvertirFichesPDF(const QStringList &fiches)
{
    // The run reads and prints each sheet from its file, whatever the interface language. The
    // window shows each sheet in turn, as after opening it (its recent files, pick lists, title),
    // and the banner meanwhile; it then holds the last sheet read.
    class Suivi : public SuiviLotPdf
    {
    public:
        explicit Suivi(CommandeFichePDF &c)
            : m_c(c)
        {}

        void ficheLue(const QString &fiche, const FicheLue &lue) override { m_c.m_hote.prendreFicheLue(fiche, lue); }
        void debutPdf(const QString &) override { m_c.banniereFichePDF(TextesFichePdf::BanniereEnCours); }
        void finPdf(const Erreur &erreur) override
        {
            if (!erreur)
                m_c.m_hote.montrerBandeauPDF(TextesFichePdf::BanniereTerminee);
        }

    private:
        CommandeFichePDF &m_c;
    };

    Suivi suivi(*this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BilanLot bilan;
    {
        // The recent files and the PDF folder of every sheet reach the settings file once.
        const LotReglages lot;
        bilan = convertirLot(fiches, fichiersProgramme(m_fenetre), {m_hote.couleur(), m_hote.reglagesPage()}, suivi);
    }
    QApplication::restoreOverrideCursor();
    finFichePDF();
    dialogues().message(TextesFichePdf::bilan(m_fenetre.langue(), bilan));
}

void CommandeFichePDF::mnuOuvrirFichePDF_Click()
{
    str_CheminOpenPDF = ReglagesRegistre::lire(CleRegistre::OPDF);
    const Langue langue = m_fenetre.langue();
    const QString dossier = cheminNatif(RepertoireFichier(str_CheminOpenPDF));
    const QString chemin = dialogues().fichier(TextesFichePdf::dialogueOuvrir(langue, dossier));
    if (chemin.isEmpty())
        return;
    // The window repaints where the dialog stood while the viewer starts.
    Horloge::attendre(Horloge::ApresDialogue);
    ReglagesRegistre::ecrire(CleRegistre::OPDF, chemin);
    str_CheminOpenPDF = chemin;
    if (!QFileInfo(cheminNatif(chemin)).isFile() || !ouvrirDocument(cheminNatif(chemin)))
        dialogues().message(TextesFichePdf::echecOuverture(langue, chemin));
}
