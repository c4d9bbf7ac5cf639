/*
 * Connects the four Convertir commands and runs them against the database the browser shows. Both
 * exports start in choisirFichierExport, which proposes a name, remembers the chosen path and
 * refuses targets the program itself uses. The CSV command then leaves the whole job to ExportCsv.
 * The workbook command reads the database, caps the records, shows the busy state around CreerXLS
 * and offers to open the file.
 */
#include "archive/Frm_Base.h"

#include "BaseExportee.h"
#include "CreerXLS.h"
#include "Dlg_Separateur.h"
#include "ExportCsv.h"
#include "Frm_OptionExcel.h"
#include "TextesExport.h"

#include "archive/CibleExport.h"
#include "archive/HoteFrmBase.h"
#include "platform/Dialogues.h"
#include "platform/OuvertureDocument.h"
#include "platform/ReglagesRegistre.h"
#include "settings/Legendes.h"
#include "settings/TablesLegendes.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>

// The browser's Convertir menu: the database shown as a CSV file or as a workbook, the CSV
// separator and the workbook's column switches. The work is the core's; the browser asks, shows
// the busy state and reports.

namespace {

// The menus that could close the browser or start another command while the workbook is written.
const char *const kMenusPendantXLS[] = {"mnuFermer", "mnuOption", "mnuConvertir"};

} // namespace

void Frm_Base::connecterExport()
{
    // Each action is enabled and, when triggered, calls the member on its row.
    const std::pair<const char *, void (Frm_Base::*)()> commandes[] = {
        {"mnuConvertirCSV", &Frm_Base::mnuConvertirCSV_Click},
        {"mnuSeparateur", &Frm_Base::mnuSeparateur_Click},
        {"mnuConvertirXLS", &Frm_Base::mnuConvertirXLS_Click},
        {"mnuOptionsXLS", &Frm_Base::mnuOptionsXLS_Click},
    };
    for (const auto &[nom, commande] : commandes) {
        QAction *a = mnu(QString::fromLatin1(nom));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, commande);
    }
}

QString Frm_Base::choisirFichierExport(DialogueFichier dialogue)
{
    // A name drawn from the window caption replaces the remembered one; only its file name is
    // proposed, in the folder of the last chosen path.
    if (const auto nom = TextesExport::nomDepuisLegende(windowTitle(), m_hote->langue()))
        m_cdSaveFileName = *nom;
    dialogue.nomPropose = QFileInfo(m_cdSaveFileName).fileName();
    if (!m_cdSaveInitDir.isEmpty())
        dialogue.dossierDepart = QFileInfo(m_cdSaveInitDir).absolutePath();
    const QString chemin = dialogues().fichier(dialogue);
    // An empty path ends the command with nothing remembered.
    if (chemin.isEmpty())
        return {};
    m_cdSaveFileName = chemin;
    m_cdSaveInitDir = chemin;
    // The browser repaints where the dialog stood.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const FichiersProgramme fichiers{m_hote->dossierArchive(), cheminBase(), m_hote->ficheOuverte()};
    // A refused target is reported here, so callers only test for an empty result.
    if (const Erreur refus = refuserCible(chemin, fichiers)) {
        signaler(refus, m_hote->langue());
        return {};
    }
    return chemin;
}

void Frm_Base::mnuConvertirCSV_Click()
{
    const QString cible = choisirFichierExport(TextesExport::dialogueCsv());
    if (cible.isEmpty())
        return;
    const Langue langue = m_hote->langue();
    const QString stocke = ReglagesRegistre::lire(CleRegistre::Separateur);
    // A non-empty stored value also becomes what the separator dialog preselects; the export takes
    // separateur(stocke), so with nothing stored it writes with ",".
    if (!stocke.isEmpty())
        str_separateur = stocke;
    // A target already open is reported as in use and left untouched.
    const Erreur erreur = FichierOuvert(cible)
        ? Erreur::enUsage(cible)
        : ExportCsv::exporterCsv(cheminBase(), cible, ExportCsv::separateur(stocke), langue);
    if (erreur)
        signaler(erreur, langue);
}

::Dlg_Separateur &Frm_Base::Dlg_Separateur()
{
    // Made once and parented to the browser; captions are applied only for a known language.
    if (!m_dlgSeparateur) {
        m_dlgSeparateur = new ::Dlg_Separateur(this);
        if (const Langue langue = m_hote->langue(); langueConnue(langue))
            appliquerLegendes(TablesLegendes::dlgSeparateur(), langue, fenetresNommees({m_dlgSeparateur.data()}));
    }
    return *m_dlgSeparateur;
}

void Frm_Base::mnuSeparateur_Click()
{
    const QString stocke = ReglagesRegistre::lire(CleRegistre::Separateur);
    if (!stocke.isEmpty())
        str_separateur = stocke;
    ::Dlg_Separateur &dialogue = Dlg_Separateur();
    dialogue.preselectionner(str_separateur);
    dialogue.exec();
}

void Frm_Base::mnuOptionsXLS_Click()
{
    ::Frm_OptionExcel &options = m_hote->optionsExcel();
    // Stored states are laid over the boxes before the window shows, centred on the browser.
    options.ChargOptionsXLS();
    options.move(frameGeometry().center() - options.rect().center());
    options.exec();
}

void Frm_Base::mnuConvertirXLS_Click()
{
    const QString cible = choisirFichierExport(TextesExport::dialogueXLS());
    if (cible.isEmpty())
        return;
    const Langue langue = m_hote->langue();
    // What stops the export, and the cap, are said before the busy state shows, never over it.
    if (FichierOuvert(cible)) {
        dialogues().message(TextesExport::cibleEnUsage(cible).message(langue), Boutons::OK, Icone::Critique);
        return;
    }
    // The records are views into base, which lives until this method returns, so the export runs
    // here.
    const Resultat<BaseExportee> base = lireBaseExportee(cheminBase());
    if (!base.ok()) {
        signaler(base.erreur, langue);
        return;
    }
    std::span<const QByteArrayView> enregistrements = base.valeur->enregistrements();
    // Over the cap the user is told, when the language has a message, and only the first
    // PlafondXLS records in database order are exported.
    if (qsizetype(enregistrements.size()) > TextesExport::PlafondXLS) {
        if (const auto message = TextesExport::messagePlafond(qsizetype(enregistrements.size()), langue))
            dialogues().message(*message, Boutons::OK, Icone::Information);
        enregistrements = enregistrements.first(std::size_t(TextesExport::PlafondXLS));
    }

    occupationXLS(true);
    const Erreur erreur = exporterClasseur(cible, enregistrements, langue);
    // The frame goes before any message, but the wait cursor and disabled menus last until
    // occupationXLS(false) at the end.
    findChild<QWidget *>(QStringLiteral("Frame_XLSEncours"))->hide();
    if (erreur) {
        signaler(erreur, langue);
    } else if (const auto question = TextesExport::questionOuvrir(langue);
               question && dialogues().message(*question, Boutons::OuiNon, Icone::Question) == Reponse::Oui) {
        // Clearing the minimized and maximized bits brings the browser back to normal size before
        // the workbook opens.
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        if (!ouvrirDocument(cible))
            signaler(TextesExport::ouvertureImpossible(cible), langue);
    }
    occupationXLS(false);
}

Erreur Frm_Base::exporterClasseur(const QString &cible, std::span<const QByteArrayView> enregistrements, Langue langue)
{
    ::Frm_OptionExcel &options = m_hote->optionsExcel();
    // Reloading here makes the export read the boxes with the stored states laid over them.
    options.ChargOptionsXLS();
    const ContexteXLS contexte{langue, TextesExport::nomDepuisLegende(windowTitle(), langue).value_or(QString()),
                               options.etats()};
    const Resultat<qsizetype> lignes = CreerXLS(cible, enregistrements, contexte);
    // The row count is dropped: the caller needs only the error.
    return lignes.ok() ? Erreur() : lignes.erreur;
}

void Frm_Base::occupationXLS(bool occupe)
{
    QWidget *cadre = findChild<QWidget *>(QStringLiteral("Frame_XLSEncours"));
    if (occupe) {
        // The cursor pushed here is popped in the other branch, so each true call needs a false
        // one.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cadre->show();
        cadre->raise();
        // The work does not yield: the frame is painted before it starts.
        cadre->repaint();
    } else {
        cadre->hide();
        QApplication::restoreOverrideCursor();
    }
    for (const char *menu : kMenusPendantXLS)
        mnu(QString::fromLatin1(menu))->setEnabled(!occupe);
}
