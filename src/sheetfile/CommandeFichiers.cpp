#include "CommandeFichiers.h"

#include "ErreurFiche.h"
#include "FichierFiche.h"
#include "FichiersRecents.h"
#include "HoteFichiers.h"
#include "QuestionsSauvegarde.h"
#include "TextesFichiers.h"

#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "sheetmodel/FenetreFiche.h"
#include "sheetmodel/TitreFenetre.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>

namespace {

class CurseurAttente
{
public:
    CurseurAttente() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CurseurAttente() { QGuiApplication::restoreOverrideCursor(); }
    CurseurAttente(const CurseurAttente &) = delete;
    CurseurAttente &operator=(const CurseurAttente &) = delete;
};

// The sheet bound to a file: the caption and the name follow the path.
LienFiche lienVers(const QString &chemin)
{
    LienFiche lien;
    lien.chemin = chemin;
    lien.titre = NomFichierEnCours(chemin, &lien.nom);
    return lien;
}

} // namespace

CommandeFichiers::CommandeFichiers(FenetreFiche &fenetre, HoteFichiers &hote, const MenusRecents &menus,
                                   QObject *parent)
    : QObject(parent)
    , m_fenetre(fenetre)
    , m_hote(hote)
    , m_menus(menus)
{}

void CommandeFichiers::mnuNouvelleFiche_Click()
{
    if (continuerApresQuestion(QuestionSauvegarde::Nouveau))
        m_hote.nouvelleFiche();
}

void CommandeFichiers::mnuOuvrir_Click()
{
    if (!continuerApresQuestion(QuestionSauvegarde::Ouvrir))
        return;
    m_dossierDialogue = cheminNatif(RepertoireFichier(ReglagesRegistre::lire(CleRegistre::Ouvrir)));
    const QString chemin = dialogues().fichier(TextesFichiers::dialogueOuvrir(m_fenetre.langue(), m_dossierDialogue));
    if (!chemin.isEmpty())
        lireFiche(chemin);
}

void CommandeFichiers::mnuEnregistrer_Click()
{
    Save();
}

// Save as unbinds the sheet from its file before it asks for one, the caption left as it is: a
// cancelled dialog or a refusal leaves the sheet without a file, and the next Save asks for a
// name instead of replacing the old file.
void CommandeFichiers::mnuEnregistrerSous_Click()
{
    LienFiche sansFichier = m_hote.lienFiche();
    sansFichier.chemin.clear();
    m_hote.poserLienFiche(sansFichier);
    Save();
}

void CommandeFichiers::mnuQuitter_Click()
{
    if (continuerApresQuestion(QuestionSauvegarde::Quitter))
        m_hote.quitter();
}

// The entries of the recent files are rebuilt each time the File menu opens, so each opens the
// path it shows.
bool CommandeFichiers::listerFichiersRecents()
{
    const std::array<QString, 4> recents = LireFichiersRecents();
    if (recents[0].isEmpty()) {
        m_menus.recent->setEnabled(false);
        return false;
    }
    m_menus.recent->setEnabled(true);
    m_fichiersRecents = recents;
    for (std::size_t i = 0; i < recents.size(); ++i) {
        QAction *entree = m_menus.entrees[i];
        const QString &chemin = recents[i];
        // A "&" of the path is shown as itself, not taken as the entry's key.
        entree->setText(chemin.isEmpty() ? QString()
                                         : QStringLiteral("&%1- ").arg(i + 1)
                                + QString(chemin).replace(QLatin1Char('&'), QLatin1String("&&")));
        entree->setVisible(!chemin.isEmpty());
    }
    return true;
}

// A file that has gone since it was listed is passed over without a word; it stays listed.
void CommandeFichiers::OuvrirFichierRecent(int rang)
{
    QString chemin = m_fichiersRecents[std::size_t(rang)];
    if (!ExistFichier(chemin))
        return;
    if (continuerApresQuestion(QuestionSauvegarde::OuvrirRecent))
        lireFiche(chemin);
}

void CommandeFichiers::lireFiche(const QString &chemin)
{
    const LienFiche avant = m_hote.lienFiche();
    m_hote.poserLienFiche(lienVers(chemin));
    // The new caption shows, and the window where the dialog or the menu stood, before a reading
    // that may take seconds.
    Horloge::attendre(Horloge::ApresDialogue);
    const ErreurFiche refus = m_hote.lisOpen(chemin);
    if (!refus.estErreur())
        return;
    // Said once the window names the sheet it still shows: the refused file is none of its.
    m_hote.poserLienFiche(avant);
    dialogues().message(TextesFichiers::echecOuverture(m_fenetre.langue(), chemin, refus));
}

bool CommandeFichiers::continuerApresQuestion(QuestionSauvegarde question)
{
    const int reponse = m_fenetre.DemandeSauvegarde(question);
    switch (suiteQuestion(question, reponse, m_fenetre.ficheModifiee())) {
    case SuiteQuestion::Continuer:
        return true;
    case SuiteQuestion::Enregistrer:
        return Save() == IssueSauvegarde::Enregistree;
    case SuiteQuestion::Arreter:
        break;
    }
    return false;
}

IssueSauvegarde CommandeFichiers::Save()
{
    const Langue langue = m_fenetre.langue();
    b_annule = false;
    if (m_hote.numeroParametre().isEmpty()) {
        i_Cancel = 1;
        if (const auto m = TextesFichiers::refusNumeroParametre(langue))
            dialogues().message(*m);
        m_hote.montrerNumeroParametre();
        return IssueSauvegarde::Refusee;
    }
    b_annule = true;

    const LienFiche avant = m_hote.lienFiche();
    QString chemin = avant.chemin;
    if (chemin.isEmpty()) {
        const std::optional<QString> choisi = demanderFichierEnregistrement();
        if (!choisi)
            return IssueSauvegarde::Annulee;
        chemin = *choisi;
    }
    // Before anything is shown, bound or written: a sheet written over the settings, the user
    // guide or a database would cost what they held, and every later start or save would meet it.
    if (const Erreur refus = m_hote.refusFichierFiche(chemin)) {
        signaler(refus, langue);
        return IssueSauvegarde::Echouee;
    }

    // What is written is the sheet Save was given, taken before the banner's wait. A failed save
    // leaves the sheet bound to the file it had, under its caption.
    const FicheParametres fiche = m_fenetre.ficheActuelle();
    const QList<MembreConteneur> joints = m_hote.membresJoints();
    ErreurFiche erreur;
    bool ecrit = false;
    {
        const CurseurAttente attente;
        m_hote.montrerBanniereSauvegarde();
        m_hote.poserLienFiche(lienVers(chemin));
        // The banner stays long enough to be read, however quick the disk.
        Horloge::attendre(1000);
        ecrit = EnregistrerFiche(chemin, fiche, &erreur, joints);
        m_fenetre.cacherBanniere();
    }
    if (!ecrit) {
        m_hote.poserLienFiche(avant);
        dialogues().message(TextesFichiers::echecEnregistrement(langue, chemin, erreur));
        return IssueSauvegarde::Echouee;
    }

    m_hote.ficheEnregistree();
    m_hote.archiverFicheEnregistree();
    i_Cancel = 0;
    AffectFichierRecent(chemin);
    return IssueSauvegarde::Enregistree;
}

// The save dialog, offering the parameter number as the name; nothing when it is cancelled.
std::optional<QString> CommandeFichiers::demanderFichierEnregistrement()
{
    const QString choisi = dialogues().fichier(
        TextesFichiers::dialogueEnregistrer(m_fenetre.langue(), m_dossierDialogue, m_hote.numeroParametre()));
    if (choisi.isEmpty())
        return std::nullopt;
    const QString chemin = TextesFichiers::avecExtension(choisi);
    m_dossierDialogue = RepertoireFichier(chemin);
    // The window repaints where the dialog stood; the banner's wait comes next.
    Horloge::attendre(0);
    return chemin;
}
