/*
 * Runs the compare command. Two files are asked for in turn, and only then is the banner shown and
 * each file read into a column. Both columns go to MarquerDifferences, and the marked table is
 * shown in a modal Frm_Compare. The first read failure hides the banner, shows the reason and ends
 * the command, so the second file is not read. The banner is always hidden before any message or
 * window appears.
 */
#include "CommandeComparaison.h"

#include "ColonneComparaison.h"
#include "Frm_Compare.h"
#include "TableComparaison.h"
#include "TextesCompareCopie.h"

#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "sheetmodel/FenetreFiche.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QWidget>

CommandeComparaison::CommandeComparaison(FenetreFiche &fenetre)
    : QObject(fenetre.fenetre())
    , m_fenetre(fenetre)
{
    setObjectName(QStringLiteral("CommandeComparaison"));
}

// The two files, each from a dialog starting in the folder of the file last chosen there; none
// when either dialog is cancelled. Each choice is remembered as soon as it is made.
std::optional<std::array<QString, 2>> CommandeComparaison::choisirFichiers()
{
    // One registry key per dialog, so the first and second dialogs each start from their own last
    // folder.
    const QString *const cles[] = {&CleRegistre::Compare1, &CleRegistre::Compare2};
    std::array<QString, 2> chemins;
    for (int i = 0; i < 2; ++i) {
        const QString &cle = *cles[i];
        // The folder of the last remembered path, given to the dialog in native separators.
        const QString dossier = cheminNatif(RepertoireFichier(ReglagesRegistre::lire(cle)));
        const QString chemin =
            dialogues().fichier(TextesCompareCopie::dialogueComparaison(m_fenetre.langue(), i + 1, dossier));
        if (chemin.isEmpty())
            return std::nullopt;
        chemins[std::size_t(i)] = chemin;
        // The choice is written before the next dialog opens, so cancelling the second dialog
        // still keeps the first choice.
        ReglagesRegistre::ecrire(cle, chemin);
        // The pause comes only between the two dialogs, never after the second.
        if (i == 0)
            Horloge::attendre(800);
    }
    return chemins;
}

void CommandeComparaison::mnuComparerParam_Click()
{
    const std::optional<std::array<QString, 2>> chemins = choisirFichiers();
    if (!chemins)
        return;
    m_fenetre.montrerBanniere(TextesCompareCopie::BanniereComparaison);
    Horloge::attendre(800);
    // Filled one by one; a column is only dereferenced after both reads have succeeded.
    std::optional<ColonneComparaison> colonnes[2];
    for (std::size_t i = 0; i < 2; ++i) {
        Resultat<ColonneComparaison> lu = LireFichierCompare((*chemins)[i]);
        if (!lu.ok()) {
            m_fenetre.cacherBanniere();
            dialogues().message(TextesCompareCopie::echec(m_fenetre.langue(), lu.erreur));
            return;
        }
        colonnes[i] = std::move(lu.valeur);
    }
    // The first file is passed first, matching the order of the paths given to remplir.
    const TableComparaison table = MarquerDifferences(*colonnes[0], *colonnes[1]);
    m_fenetre.cacherBanniere();
    Frm_Compare fenetre(m_fenetre.fenetre());
    fenetre.remplir(table, (*chemins)[0], (*chemins)[1]);
    // exec blocks until the window closes; the window is a local and is destroyed when the method
    // returns.
    fenetre.exec();
}
