#include "sheet/Form1.h"

#include "picklists/CacheListes.h"
#include "picklists/ChargementListes.h"
#include "picklists/EcritureListe.h"
#include "picklists/Frm_NomValidation.h"
#include "picklists/ListeMarque.h"
#include "picklists/VerifListe.h"
#include "sheet/ChampsForm1.h"

#include "platform/Dialogues.h"
#include "sheetmodel/TableChampsFiche.h"

// The pick lists of the fields come from the list files under Menu: read at start-up, extended
// when a field is left or a sheet is read, and reloaded when a brand is chosen.

namespace {

QString texteDepart(Champ champ)
{
    return champ.tableau == Tableau::Combo ? TableChampsFiche::combo(champ.index).texteDepart
                                           : TableChampsFiche::comboMAG(champ.index).texteDepart;
}

// Loading a list empties its field; the start texts of the field table ("Autre" for the names of
// the specific parameters) are what the window shows once start-up is over, so they come back.
void appliquer(const QList<ListeChargee> &listes, ChampsFiche &champs)
{
    for (const ListeChargee &l : listes) {
        champs.remplacerListe(l.champ, l.items);
        champs.definirTexte(l.champ, texteDepart(l.champ));
    }
}

} // namespace

void Form1::ChargCombo()
{
    QStringList erreurs;
    appliquer(::ChargCombo(cacheListes(), &erreurs), *m_champsListes);
    signalerEchecListes(erreurs.join(QLatin1Char('\n')));
}

void Form1::ChargComboMag()
{
    QStringList erreurs;
    appliquer(::ChargComboMag(cacheListes(), &erreurs), *m_champsListes);
    signalerEchecListes(erreurs.join(QLatin1Char('\n')));
}

void Form1::ChargListeMarque(int index)
{
    signalerEchecListes(::ChargListeMarque(index, *m_champsListes, cacheListes()));
}

void Form1::EcrireListeCombo(int index)
{
    signalerEchecListes(::EcrireListeCombo(index, *m_champsListes, cacheListes()));
}

void Form1::EcrireListeComboMAG(int index)
{
    // The recalculations it names are run by the field rules that called it.
    signalerEchecListes(::EcrireListeComboMAG(index, *m_champsListes, cacheListes()));
}

void Form1::VerifListeCombo(int index)
{
    signalerEchecListes(::VerifListeCombo(index, *m_champsListes, cacheListes()));
}

void Form1::VerifListeComboMAG(int index)
{
    signalerEchecListes(::VerifListeComboMAG(index, *m_champsListes, cacheListes()));
}

void Form1::OuvrirList(int index)
{
    ::OuvrirList(index, *m_champsListes);
}

void Form1::VerifListeNoms()
{
    Frm_NomValidation().VerifListeNom(1, mem_Verificateur.value_or(QString()));
    Frm_NomValidation().VerifListeNom(2, mem_Approbateur);
}

void Form1::VerrouNomsValidation(bool verrouille)
{
    m_nomsVerrouilles = verrouille;
    if (m_frmNomValidation)
        m_frmNomValidation->verrouiller(verrouille);
}

// A list is a convenience: a list file that cannot be read or written never stops the work on
// the sheet. The user hears of it once per run, since every field left would fail the same way;
// later failures go to the log.
void Form1::signalerEchecListes(const QString &erreur)
{
    if (!erreur.isEmpty())
        signalerUneFois(m_avisListes,
                        QStringLiteral("Les listes de choix du dossier Menu ne peuvent pas être lues ou enregistrées."),
                        QStringLiteral("The pick lists of the folder Menu cannot be read or saved."), erreur);
}

void Form1::signalerUneFois(AvisUnique &avis, const QString &texteFr, const QString &texteEn, const QString &raison)
{
    if (avis.premier(raison)) {
        const QString &texte = str_Language == Langue::En ? texteEn : texteFr;
        dialogues().message(texte + QLatin1Char('\n') + raison, Boutons::OK, Icone::Exclamation);
    }
}
