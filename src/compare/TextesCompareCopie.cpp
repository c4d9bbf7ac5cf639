/*
 * Builds the descriptions of the comparison and copy dialogs and messages, each taking its French
 * or English text through anglais. The file dialogs share one helper that sets the title, the
 * .trvx filter and the starting folder. The save dialog adds the proposed name, the default suffix
 * and the existing-folder requirement on top of that shared base.
 */
#include "TextesCompareCopie.h"

#include "sheetfile/TextesFichiers.h"

namespace {

// Only En selects English; every other value of Langue falls back to French.
bool anglais(Langue langue)
{
    return langue == Langue::En;
}

// A dialog of the sheet files, with its title in the language, starting in that folder.
DialogueFichier dialogue(DialogueFichier::Sorte sorte, Langue langue, const QString &francais, const QString &english,
                         const QString &dossier)
{
    DialogueFichier d;
    d.sorte = sorte;
    d.titre = anglais(langue) ? english : francais;
    // The filter's description follows the language like the title, while its pattern stays *.trvx
    // in both.
    d.filtre = anglais(langue) ? QStringLiteral("Sheet welding parameter (*.trvx)")
                               : QStringLiteral("Fiche paramètre de soudure (*.trvx)");
    d.dossierDepart = dossier;
    return d;
}

} // namespace

namespace TextesCompareCopie {

DialogueFichier dialogueComparaison(Langue langue, int numero, const QString &dossier)
{
    return dialogue(DialogueFichier::Sorte::Ouvrir, langue,
                    QStringLiteral("Sélectionner le Fichier %1 à comparer").arg(numero),
                    QStringLiteral("Select to compare File %1").arg(numero), dossier);
}

DialogueFichier dialogueSourceCopie(Langue langue, const QString &dossier)
{
    return dialogue(DialogueFichier::Sorte::Ouvrir, langue, QStringLiteral("Sélectionner la fiche à copier"),
                    QStringLiteral("Select the sheet to copy"), dossier);
}

BoiteSaisie saisieNumero(Langue langue)
{
    // The \r\n splits the prompt into two lines, the range on the second; the second member is
    // left empty.
    return {anglais(langue) ? QStringLiteral("indicate the number of the parameter\r\n0 to 999")
                            : QStringLiteral("indiquez le n° du paramètre\r\nde 0 à 999"),
            {}};
}

Message refusNumero(Langue langue)
{
    Message m;
    m.texte = anglais(langue) ? QStringLiteral("Error parameter number from 0 to 999")
                              : QStringLiteral("Erreur numéro de paramètre de 0 à 999");
    m.icone = Icone::Critique;
    return m;
}

DialogueFichier dialogueDestinationCopie(Langue langue, const QString &dossier, const QString &numero)
{
    DialogueFichier d =
        dialogue(DialogueFichier::Sorte::Enregistrer, langue, QStringLiteral("Indiquer la destination du fichier"),
                 QStringLiteral("Enter the destination file"), dossier);
    d.nomPropose = TextesFichiers::nomPropose(numero);
    // mid(1) drops the first character of the extension, so an extension ".trvx" gives the default
    // suffix "trvx".
    d.suffixeDefaut = TextesFichiers::Extension.mid(1);
    d.dossierExistant = true;
    return d;
}

Message questionOuvrirCopie(Langue langue)
{
    Message m;
    m.texte = anglais(langue) ? QStringLiteral("Would you open the sheet copied ?")
                              : QStringLiteral("Voulez vous ouvrir la fiche copiée ?");
    m.titre = anglais(langue) ? QStringLiteral("Opening Sheet ?") : QStringLiteral("Ouverture Fiche ?");
    m.boutons = Boutons::OuiNon;
    m.icone = Icone::Question;
    m.defaut = BoutonDefaut::Deuxieme;
    return m;
}

Message echec(Langue langue, const Erreur &erreur)
{
    Message m;
    // The whole text comes from the error in the chosen language; no title is set, only the
    // critical icon.
    m.texte = erreur.message(langue);
    m.icone = Icone::Critique;
    return m;
}

} // namespace TextesCompareCopie
