#include "sheet/Form1.h"

#include "compare/ColonneComparaison.h"
#include "compare/Frm_Compare.h"
#include "compare/TableComparaison.h"
#include "compare/TextesCompareCopie.h"
#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/Frm_SaveEnCours.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QAction>
#include <QLabel>

// The comparison of two sheet files: each is read in memory and shown in one column of
// Frm_Compare, the differences marked in the right one. The sheet in the window is not touched.

namespace {

struct DialogueCompare
{
    const QString &cle;
    QString Form1::*memoire;
    int slot;
};

// The two files, each from a dialog starting in the folder of the file last chosen there; false
// when either dialog is cancelled. Each choice is remembered as soon as it is made.
bool choisirFichiers(Form1 &f)
{
    const DialogueCompare etapes[] = {
        {CleRegistre::Compare1, &Form1::str_CheminCompare1, SlotTravail::Compare1},
        {CleRegistre::Compare2, &Form1::str_CheminCompare2, SlotTravail::Compare2},
    };
    for (int i = 0; i < 2; ++i) {
        const DialogueCompare &d = etapes[i];
        f.*d.memoire = ReglagesRegistre::lire(d.cle);
        const QString dossier = cheminNatif(RepertoireFichier(f.*d.memoire));
        const QString chemin =
            dialogues().fichier(TextesCompareCopie::dialogueComparaison(f.str_Language, i + 1, dossier));
        if (chemin.isEmpty())
            return false;
        f.str_CheminTravail[std::size_t(d.slot)] = chemin;
        ReglagesRegistre::ecrire(d.cle, chemin);
        if (i == 0)
            Horloge::attendre(800);
    }
    return true;
}

} // namespace

void Form1::connecterComparaison()
{
    connect(mnu(QStringLiteral("mnuComparerParam")), &QAction::triggered, this, &Form1::mnuComparerParam_Click);
    connect(mnu(QStringLiteral("mnuCopierParam")), &QAction::triggered, this, &Form1::mnuCopierParam_Click);
}

void Form1::mnuComparerParam_Click()
{
    if (!choisirFichiers(*this))
        return;
    ::Frm_SaveEnCours &banniere = Frm_SaveEnCours();
    banniere.Label1->setText(TextesCompareCopie::BanniereComparaison);
    banniere.montrerSur(this);
    Horloge::attendre(800);
    const QString chemins[] = {str_CheminTravail[SlotTravail::Compare1], str_CheminTravail[SlotTravail::Compare2]};
    std::optional<ColonneComparaison> colonnes[2];
    for (std::size_t i = 0; i < 2; ++i) {
        Resultat<ColonneComparaison> lu = LireFichierCompare(chemins[i]);
        if (!lu.ok()) {
            banniere.hide();
            dialogues().message(TextesCompareCopie::echec(str_Language, lu.erreur));
            return;
        }
        colonnes[i] = std::move(lu.valeur);
    }
    const TableComparaison table = MarquerDifferences(*colonnes[0], *colonnes[1]);
    banniere.hide();
    Frm_Compare fenetre(this);
    fenetre.remplir(table, chemins[0], chemins[1]);
    fenetre.exec();
}
