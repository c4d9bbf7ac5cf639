#include "sheet/Form1.h"

#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/FichiersRecents.h"
#include "sheetfile/TextesFichiers.h"
#include "sheetmodel/TitreFenetre.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

// The commands of the File menu. Those that replace the sheet or end the program go on only when
// the sheet is unchanged, the user answers "No" to the save question, or the save was written.

void Form1::connecterFichiers()
{
    connect(mnu(QStringLiteral("mnuNouvelleFiche")), &QAction::triggered, this, &Form1::mnuNouvelleFiche_Click);
    connect(mnu(QStringLiteral("mnuOuvrir")), &QAction::triggered, this, &Form1::mnuOuvrir_Click);
    connect(mnu(QStringLiteral("mnuEnregistrer")), &QAction::triggered, this, &Form1::mnuEnregistrer_Click);
    connect(mnu(QStringLiteral("mnuEnregistrerSous")), &QAction::triggered, this, &Form1::mnuEnregistrerSous_Click);
    connect(mnu(QStringLiteral("mnuQuitter")), &QAction::triggered, this, &Form1::mnuQuitter_Click);
    connect(sousMenu(QStringLiteral("mnuFichier")), &QMenu::aboutToShow, this, &Form1::mnuFichier_Click);
    for (int n = 1; n <= int(str_FichierRecent.size()); ++n) {
        connect(mnu(QStringLiteral("mnuFichier%1").arg(n)), &QAction::triggered, this,
                [this, n] { OuvrirFichierRecent(str_FichierRecent[std::size_t(n - 1)]); });
    }
}

void Form1::mnuOuvrir_Click()
{
    if (!continuerApresQuestion(QuestionSauvegarde::Ouvrir))
        return;
    str_CheminRep = ReglagesRegistre::lire(CleRegistre::Ouvrir);
    m_dossierDialogue = cheminNatif(RepertoireFichier(str_CheminRep));
    const QString chemin = dialogues().fichier(TextesFichiers::dialogueOuvrir(str_Language, m_dossierDialogue));
    if (!chemin.isEmpty())
        lireFicheCommande(chemin);
}

void Form1::mnuEnregistrer_Click()
{
    Save();
}

void Form1::mnuEnregistrerSous_Click()
{
    enregistrer(true);
}

void Form1::mnuQuitter_Click()
{
    if (!continuerApresQuestion(QuestionSauvegarde::Quitter))
        return;
    // Hidden first, the window is not asked to close again as the program ends.
    hide();
    terminerProgramme();
}

// The entries of the recent files are rebuilt each time the File menu opens, so each opens the
// path it shows.
void Form1::mnuFichier_Click()
{
    const std::array<QString, 4> recents = LireFichiersRecents();
    QAction *recent = mnu(QStringLiteral("mnuRecent"));
    if (recents[0].isEmpty()) {
        recent->setEnabled(false);
        return;
    }
    recent->setEnabled(true);
    str_FichierRecent = recents;
    for (std::size_t i = 0; i < recents.size(); ++i) {
        QAction *entree = mnu(QStringLiteral("mnuFichier%1").arg(i + 1));
        const QString &chemin = recents[i];
        // A "&" of the path is shown as itself, not taken as the entry's key.
        entree->setText(chemin.isEmpty() ? QString()
                                         : QStringLiteral("&%1- ").arg(i + 1) + QString(chemin).replace(QLatin1Char('&'), QLatin1String("&&")));
        entree->setVisible(!chemin.isEmpty());
    }
    mnu(QStringLiteral("mnuArchiverFiche"))->setEnabled(RepertoireExiste(str_AdresseArchive));
}

// A file that has gone since it was listed is passed over without a word; it stays listed.
void Form1::OuvrirFichierRecent(const QString &nomfichier)
{
    QString chemin = nomfichier;
    if (!ExistFichier(chemin))
        return;
    if (continuerApresQuestion(QuestionSauvegarde::OuvrirRecent))
        lireFicheCommande(chemin);
}

// The caption names the file while it is read; a file that is refused gives the window back its
// sheet, file and caption.
void Form1::lireFicheCommande(const QString &chemin)
{
    const QString cheminAvant = str_CheminTravail[SlotTravail::FicheEnCours];
    const QString titreAvant = windowTitle();
    const QString nomAvant = str_NomFichierEnCours;
    str_CheminTravail[SlotTravail::FicheEnCours] = chemin;
    setWindowTitle(NomFichierEnCours(chemin, &str_NomFichierEnCours));
    QCoreApplication::processEvents();
    if (lisOpen(str_CheminTravail[SlotTravail::FicheEnCours]))
        return;
    str_CheminTravail[SlotTravail::FicheEnCours] = cheminAvant;
    setWindowTitle(titreAvant);
    str_NomFichierEnCours = nomAvant;
}
