#include "TextesCompareCopie.h"

#include "sheetfile/TextesFichiers.h"

namespace {

bool anglais(const QString &langue)
{
    return langue == QLatin1String("En");
}

QString filtre(const QString &langue)
{
    return anglais(langue) ? QStringLiteral("Sheet welding parameter (*.trvx)")
                           : QStringLiteral("Fiche paramètre de soudure (*.trvx)");
}

} // namespace

namespace TextesCompareCopie {

DialogueFichier dialogueComparaison(const QString &langue, int numero, const QString &dossier)
{
    DialogueFichier d;
    d.sorte = DialogueFichier::Sorte::Ouvrir;
    d.titre = anglais(langue) ? QStringLiteral("Select to compare File %1").arg(numero)
                              : QStringLiteral("Sélectionner le Fichier %1 à comparer").arg(numero);
    d.filtre = filtre(langue);
    d.dossierDepart = dossier;
    return d;
}

DialogueFichier dialogueSourceCopie(const QString &langue, const QString &dossier)
{
    DialogueFichier d;
    d.sorte = DialogueFichier::Sorte::Ouvrir;
    d.titre = anglais(langue) ? QStringLiteral("Select the sheet to copy")
                              : QStringLiteral("Sélectionner la fiche à copier");
    d.filtre = filtre(langue);
    d.dossierDepart = dossier;
    return d;
}

BoiteSaisie saisieNumero(const QString &langue)
{
    return {anglais(langue) ? QStringLiteral("indicate the number of the parameter\r\n0 to 999")
                            : QStringLiteral("indiquez le n° du paramètre\r\nde 0 à 999"),
            {}};
}

Message refusNumero(const QString &langue)
{
    Message m;
    m.texte = anglais(langue) ? QStringLiteral("Error parameter number from 0 to 999")
                              : QStringLiteral("Erreur numéro de paramètre de 0 à 999");
    m.icone = Icone::Critique;
    return m;
}

DialogueFichier dialogueDestinationCopie(const QString &langue, const QString &dossier, const QString &numero)
{
    DialogueFichier d;
    d.sorte = DialogueFichier::Sorte::Enregistrer;
    d.titre = anglais(langue) ? QStringLiteral("Enter the destination file")
                              : QStringLiteral("Indiquer la destination du fichier");
    d.filtre = filtre(langue);
    d.dossierDepart = dossier;
    d.nomPropose = TextesFichiers::nomPropose(numero);
    d.suffixeDefaut = TextesFichiers::Extension.mid(1);
    return d;
}

Message questionOuvrirCopie(const QString &langue)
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

Message echec(const QString &langue, const Erreur &erreur)
{
    Message m;
    m.texte = erreur.message(langue);
    m.icone = Icone::Critique;
    return m;
}

} // namespace TextesCompareCopie
