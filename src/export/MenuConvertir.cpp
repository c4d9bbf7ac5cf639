/*
 * Runs the Convertir commands of one browser as its child object, reaching the window, menus and
 * database path through m_navigateur and the language, folders and open sheet through m_hote. Both
 * exports start in choisirFichierExport, which proposes a name, keeps the chosen path and refuses
 * targets the program uses. CSV is then left to ExportCsv. The workbook command reads the
 * database, caps the records and shows the busy state around CreerXLS.
 */
#include "MenuConvertir.h"

#include "BaseExportee.h"
#include "ConversionsBase.h"
#include "CreerXLS.h"
#include "Dlg_Separateur.h"
#include "ExportCsv.h"
#include "Frm_OptionExcel.h"
#include "TextesExport.h"

#include "archive/CibleExport.h"
#include "archive/Frm_Base.h"
#include "archive/HoteFrmBase.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/OuvertureDocument.h"
#include "platform/ReglagesRegistre.h"
#include "settings/Legendes.h"
#include "settings/TablesLegendes.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>

namespace {

// The menus that could close the browser or start another command while the workbook is written.
const char *const kMenusPendantXLS[] = {"mnuFermer", "mnuOption", "mnuConvertir"};

} // namespace

MenuConvertir::MenuConvertir(Frm_Base &navigateur, HoteFrmBase &hote, ConversionsBase &conversions)
    : QObject(&navigateur)
    , m_navigateur(navigateur)
    , m_hote(hote)
    , m_conversions(conversions)
{
    // Each action is enabled and connected to the member on its row; the connection ends with this
    // object.
    const std::pair<const char *, void (MenuConvertir::*)()> commandes[] = {
        {"mnuConvertirCSV", &MenuConvertir::mnuConvertirCSV_Click},
        {"mnuSeparateur", &MenuConvertir::mnuSeparateur_Click},
        {"mnuConvertirXLS", &MenuConvertir::mnuConvertirXLS_Click},
        {"mnuOptionsXLS", &MenuConvertir::mnuOptionsXLS_Click},
    };
    for (const auto &[nom, commande] : commandes) {
        QAction *a = m_navigateur.mnu(QString::fromLatin1(nom));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, commande);
    }
}

QString MenuConvertir::choisirFichierExport(DialogueFichier dialogue)
{
    // The caption's name, when one is found, replaces the remembered one; the dialog opens in the
    // folder of the last chosen path.
    if (const auto nom = TextesExport::nomDepuisLegende(m_navigateur.windowTitle(), m_hote.langue()))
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
    // The browser repaints where the dialog stood before the database is read.
    Horloge::attendre(Horloge::ApresDialogue);
    const FichiersProgramme fichiers{m_hote.dossierArchive(), m_navigateur.cheminBase(), m_hote.ficheOuverte()};
    // Checked against the archive folder, the database shown and the open sheet; a refusal is
    // reported here, so callers only test for emptiness.
    if (const Erreur refus = refuserCible(chemin, fichiers)) {
        signaler(refus, m_hote.langue());
        return {};
    }
    return chemin;
}

void MenuConvertir::mnuConvertirCSV_Click()
{
    const QString cible = choisirFichierExport(TextesExport::dialogueCsv());
    if (cible.isEmpty())
        return;
    const Langue langue = m_hote.langue();
    const QString stocke = ReglagesRegistre::lire(CleRegistre::Separateur);
    // A non-empty stored value also becomes the dialog's preselection; the export takes
    // separateur(stocke), which gives "," when nothing is stored.
    if (!stocke.isEmpty())
        str_separateur = stocke;
    // An open target is reported as in use and never written.
    const Erreur erreur = FichierOuvert(cible)
        ? Erreur::enUsage(cible)
        : ExportCsv::exporterCsv(m_navigateur.cheminBase(), cible, ExportCsv::separateur(stocke), langue);
    if (erreur)
        signaler(erreur, langue);
}

::Dlg_Separateur &MenuConvertir::Dlg_Separateur()
{
    if (!m_dlgSeparateur) {
        // Parented to the browser and reused; captions are applied only for a known language.
        m_dlgSeparateur = new ::Dlg_Separateur(&m_navigateur);
        if (const Langue langue = m_hote.langue(); langueConnue(langue))
            appliquerLegendes(TablesLegendes::dlgSeparateur(), langue, fenetresNommees({m_dlgSeparateur.data()}));
    }
    return *m_dlgSeparateur;
}

void MenuConvertir::mnuSeparateur_Click()
{
    const QString stocke = ReglagesRegistre::lire(CleRegistre::Separateur);
    if (!stocke.isEmpty())
        str_separateur = stocke;
    ::Dlg_Separateur &dialogue = Dlg_Separateur();
    dialogue.preselectionner(str_separateur);
    dialogue.exec();
}

void MenuConvertir::mnuOptionsXLS_Click()
{
    ::Frm_OptionExcel &options = m_conversions.Frm_OptionExcel();
    // The stored states are laid over the boxes first, then the window is centred on the browser
    // and shown modally.
    options.ChargOptionsXLS();
    options.move(m_navigateur.frameGeometry().center() - options.rect().center());
    options.exec();
}

void MenuConvertir::mnuConvertirXLS_Click()
{
    const QString cible = choisirFichierExport(TextesExport::dialogueXLS());
    if (cible.isEmpty())
        return;
    const Langue langue = m_hote.langue();
    // What stops the export, and the cap, are said before the busy state shows, never over it.
    if (FichierOuvert(cible)) {
        dialogues().message(TextesExport::cibleEnUsage(cible).message(langue), Boutons::OK, Icone::Critique);
        return;
    }
    // The record views point into base, which lives to the end of this method, so the export must
    // run inside it.
    const Resultat<BaseExportee> base = lireBaseExportee(m_navigateur.cheminBase());
    if (!base.ok()) {
        signaler(base.erreur, langue);
        return;
    }
    std::span<const QByteArrayView> enregistrements = base.valeur->enregistrements();
    // Example: with one record over PlafondXLS the user is told, when the language has a message,
    // and the last record is left out; the first PlafondXLS go to the workbook.
    if (qsizetype(enregistrements.size()) > TextesExport::PlafondXLS) {
        if (const auto message = TextesExport::messagePlafond(qsizetype(enregistrements.size()), langue))
            dialogues().message(*message, Boutons::OK, Icone::Information);
        enregistrements = enregistrements.first(std::size_t(TextesExport::PlafondXLS));
    }

    occupationXLS(true);
    const Erreur erreur = exporterClasseur(cible, enregistrements, langue);
    // The frame is hidden before the result is said; the wait cursor and disabled menus stay until
    // the last line.
    m_navigateur.findChild<QWidget *>(QStringLiteral("Frame_XLSEncours"))->hide();
    if (erreur) {
        signaler(erreur, langue);
    } else if (const auto question = TextesExport::questionOuvrir(langue);
               question && dialogues().message(*question, Boutons::OuiNon, Icone::Question) == Reponse::Oui) {
        // Minimized and maximized are cleared so the browser is at normal size when the workbook
        // opens.
        m_navigateur.setWindowState(m_navigateur.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        if (!ouvrirDocument(cible))
            signaler(TextesExport::ouvertureImpossible(cible), langue);
    }
    occupationXLS(false);
}

Erreur MenuConvertir::exporterClasseur(const QString &cible, std::span<const QByteArrayView> enregistrements,
                                       Langue langue)
{
    ::Frm_OptionExcel &options = m_conversions.Frm_OptionExcel();
    // Reloaded here so the export reads the boxes with the stored states laid over them.
    options.ChargOptionsXLS();
    const ContexteXLS contexte{langue,
                               TextesExport::nomDepuisLegende(m_navigateur.windowTitle(), langue).value_or(QString()),
                               options.etats()};
    const Resultat<qsizetype> lignes = CreerXLS(cible, enregistrements, contexte);
    // Only the error leaves; the row count is dropped.
    return lignes.ok() ? Erreur() : lignes.erreur;
}

void MenuConvertir::occupationXLS(bool occupe)
{
    QWidget *cadre = m_navigateur.findChild<QWidget *>(QStringLiteral("Frame_XLSEncours"));
    if (occupe) {
        // Pushed here and popped in the other branch, so each true call needs a matching false
        // one.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cadre->show();
        cadre->raise();
        // The work does not yield: the frame is painted before it starts, and the browser with it
        // where a box just closed (the cap on the rows).
        Horloge::attendre(Horloge::ApresDialogue);
    } else {
        cadre->hide();
        QApplication::restoreOverrideCursor();
    }
    for (const char *menu : kMenusPendantXLS)
        m_navigateur.mnu(QString::fromLatin1(menu))->setEnabled(!occupe);
}
