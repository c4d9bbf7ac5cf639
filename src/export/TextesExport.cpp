/*
 * Builds the texts both exports show. The functions taking a Langue give French or English and
 * nothing for any other language. The two save dialogs differ only in title, filter and the
 * workbook's default suffix. The two Erreur values carry a cause, both languages' texts and the
 * path in the system's separators.
 */
#include "TextesExport.h"

#include <QDir>

std::optional<QString> TextesExport::nomDepuisLegende(const QString &legende, Langue langue)
{
    // 18 characters are exactly "Base de données PA" and 11 exactly "Database H-"; a shorter
    // caption is kept whole.
    if (langue == Langue::Fr)
        return legende.left(18);
    if (langue == Langue::En)
        return legende.left(11);
    return std::nullopt;
}

DialogueFichier TextesExport::dialogueCsv()
{
    DialogueFichier d;
    d.sorte = DialogueFichier::Sorte::Enregistrer;
    // The titles and filters are French in both languages.
    d.titre = QStringLiteral("Convertion de la base en fichier *.csv");
    d.filtre = QStringLiteral("Fichier Comma-Separated Value *.CSV (*.csv)");
    d.dossierExistant = true;
    return d;
}

DialogueFichier TextesExport::dialogueXLS()
{
    DialogueFichier d;
    d.sorte = DialogueFichier::Sorte::Enregistrer;
    d.titre = QStringLiteral("Convertion de la base en fichier *.xlsx");
    d.filtre = QStringLiteral("Fichier Excel *.XLSX (*.xlsx)");
    d.suffixeDefaut = QStringLiteral("xlsx");
    d.dossierExistant = true;
    return d;
}

std::optional<QString> TextesExport::messagePlafond(qsizetype enregistrements, Langue langue)
{
    // With 70000 records this reads "Vous avez 70000 données dans la base", then "Les 65529
    // données seront traitées.".
    if (langue == Langue::Fr)
        return QStringLiteral("Vous avez %1 données dans la base\r\nLes %2 données seront traitées.")
            .arg(enregistrements)
            .arg(PlafondXLS);
    if (langue == Langue::En)
        return QStringLiteral("You have %1 data in the database\r\nThe data will be %2.")
            .arg(enregistrements)
            .arg(PlafondXLS);
    return std::nullopt;
}

Erreur TextesExport::cibleEnUsage(const QString &chemin)
{
    // On Windows the path's slashes become backslashes, so "C:/a/b.xlsx" is shown as
    // "C:\a\b.xlsx".
    return {Erreur::Cause::FichierEnUsage, QStringLiteral("Fermer le fichier \"%1\"\r\nAvant de le renseigner."),
            QStringLiteral("Close File \"%1\"\r\nBefore the information."), QDir::toNativeSeparators(chemin)};
}

std::optional<QString> TextesExport::questionOuvrir(Langue langue)
{
    if (langue == Langue::Fr)
        return QStringLiteral("Voulez-vous ouvrir le fichier excel ?");
    if (langue == Langue::En)
        return QStringLiteral("Would you open the excel file ?");
    return std::nullopt;
}

Erreur TextesExport::ouvertureImpossible(const QString &chemin)
{
    // Same shape as cibleEnUsage, with the cause FichierIllisible.
    return {Erreur::Cause::FichierIllisible, QStringLiteral("Le fichier %1 n'a pas pu être ouvert."),
            QStringLiteral("The file %1 could not be opened."), QDir::toNativeSeparators(chemin)};
}
