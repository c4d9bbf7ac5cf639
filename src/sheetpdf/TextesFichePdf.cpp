/*
 * Builds the file-dialog descriptions and message boxes of the PDF commands. The language passed
 * in chooses English only for Langue::En and French for any other language. bilan() assembles the
 * batch summary from the lists of a BilanLot: it counts the written files and adds, for each
 * non-empty list, a heading followed by one line per sheet. The summary's icon depends on whether
 * any of those lists holds an entry.
 */
#include "TextesFichePdf.h"

#include "LotPdf.h"

#include "sheetfile/TextesFichiers.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Only En counts as English; every other language gets the French texts.
bool anglais(Langue langue)
{
    return langue == Langue::En;
}

// The PDF files only, starting in the given folder.
DialogueFichier dialogue(DialogueFichier::Sorte sorte, Langue langue, const QString &dossier, const QString &titreFr,
                         const QString &titreEn)
{
    // The fields shared by both dialogs. The save dialog adds its proposed name, default suffix
    // and existing-folder flag afterwards.
    DialogueFichier d;
    d.sorte = sorte;
    d.titre = anglais(langue) ? titreEn : titreFr;
    d.filtre = anglais(langue) ? QStringLiteral("Sheet parameters to PDF *.pdf (*.pdf)")
                               : QStringLiteral("Fiche paramètres au format PDF *.pdf (*.pdf)");
    d.dossierDepart = dossier;
    return d;
}

// Separators are converted first, so a path written with native separators still yields only its
// file name, such as "b.pdf" from a path ending in "\b.pdf".
QString nomSeul(const QString &chemin)
{
    return QFileInfo(QDir::fromNativeSeparators(chemin)).fileName();
}

// A heading followed by one line per sheet.
QString liste(const QString &titre, const QStringList &lignes)
{
    // An empty list gives an empty string, so bilan() adds no heading for it. For example, "T"
    // with {"a", "b"} gives "\r\n\r\nT\r\n- a\r\n- b".
    if (lignes.isEmpty())
        return {};
    return QStringLiteral("\r\n\r\n") + titre + QStringLiteral("\r\n- ") + lignes.join(QStringLiteral("\r\n- "));
}

// One line per incident: the incident's own error message, in the requested language.
QStringList raisons(const QList<BilanLot::Incident> &incidents, Langue langue)
{
    QStringList lignes;
    for (const BilanLot::Incident &i : incidents)
        lignes.append(i.erreur.message(langue));
    return lignes;
}

} // namespace

DialogueFichier TextesFichePdf::dialogueEnregistrer(Langue langue, const QString &dossier, const QString &nomPropose)
{
    DialogueFichier d = dialogue(DialogueFichier::Sorte::Enregistrer, langue, dossier,
                                 QStringLiteral("Sauver une Fiche Paramètre MIG/MAG au format pdf"),
                                 QStringLiteral("Save a Record Setting MIG/MAG in PDF format"));
    // A name typed without an extension gets ".pdf" appended.
    d.nomPropose = nomPropose;
    d.suffixeDefaut = QStringLiteral("pdf");
    d.dossierExistant = true;
    return d;
}

DialogueFichier TextesFichePdf::dialogueOuvrir(Langue langue, const QString &dossier)
{
    return dialogue(DialogueFichier::Sorte::Ouvrir, langue, dossier,
                    QStringLiteral("Ouvrir une Fiche Paramètre MIG/MAG au format pdf"),
                    QStringLiteral("Open a Record Setting MIG/MAG in PDF format"));
}

// The text is French in every interface language, since no language is passed in.
Message TextesFichePdf::imageJointIntrouvable()
{
    Message m;
    m.texte = QStringLiteral("Fichier image introuvable!\r\nSélectionnez un type d'assemblage\r\n\r\n"
                             "Ou réinstaller le logiciel SVP.");
    m.icone = Icone::Exclamation;
    return m;
}

Message TextesFichePdf::echecEcriture(Langue langue, const Erreur &erreur)
{
    Message m;
    m.texte = erreur.message(langue);
    m.icone = Icone::Critique;
    return m;
}

Message TextesFichePdf::echecOuverture(Langue langue, const QString &chemin)
{
    Message m;
    // The path is shown with the platform's own separators.
    m.texte = (anglais(langue) ? QStringLiteral("The PDF file cannot be opened:\r\n%1\r\n\r\nNo program could show it.")
                               : QStringLiteral("Le fichier PDF ne peut pas être ouvert :\r\n%1\r\n\r\n"
                                                "Aucun programme n'a pu l'afficher."))
                  .arg(QDir::toNativeSeparators(chemin));
    m.icone = Icone::Exclamation;
    return m;
}

// Only French and English have a text; any other language gives nullopt, and the caller shows no
// count.
std::optional<QString> TextesFichePdf::nombreFichiers(Langue langue, int nombre)
{
    if (langue == Langue::Fr)
        return QStringLiteral("Nombre de fichiers à convertir : %1").arg(nombre);
    if (anglais(langue))
        return QStringLiteral("Number of files to be converted : %1").arg(nombre);
    return std::nullopt;
}

Message TextesFichePdf::bilan(Langue langue, const BilanLot &b)
{
    const bool en = anglais(langue);
    QStringList sansJoint;
    // Only the file names of the sheets are listed, not their folders.
    for (const QString &fiche : b.sansImageJoint)
        sansJoint.append(nomSeul(fiche));
    QStringList sansImages;
    // Each sheet is listed with the names of its unreadable pictures in brackets, as
    // TextesFichiers words them for the language.
    for (const BilanLot::ImagesIllisibles &i : b.imagesIllisibles)
        sansImages.append(
            QStringLiteral("%1 (%2)").arg(nomSeul(i.fiche), TextesFichiers::nomsImages(langue, i.images)));
    Message m;
    m.texte =
        (en ? QStringLiteral("PDF sheets written: %1") : QStringLiteral("Fiches PDF créées : %1")).arg(b.ecrits.size())
        + liste(en ? QStringLiteral("Sheets not converted:") : QStringLiteral("Fiches non converties :"),
                raisons(b.ignorees, langue))
        + liste(en ? QStringLiteral("PDF sheets not written:") : QStringLiteral("Fiches PDF non créées :"),
                raisons(b.echouees, langue))
        + liste(en ? QStringLiteral("Written without their joint picture (picture not found: choose a joint type, or "
                                    "reinstall the program):")
                   : QStringLiteral("Créées sans leur image de joint (image introuvable : sélectionnez un type "
                                    "d'assemblage, ou réinstallez le logiciel) :"),
                sansJoint)
        + liste(en ? QStringLiteral("Written without their pictures that cannot be read:")
                   : QStringLiteral("Créées sans leurs images qui ne peuvent pas être lues :"),
                sansImages);
    // The number of written files plays no part here: one skipped, failed or incomplete sheet is
    // enough to turn the icon into a warning.
    const bool sansIncident =
        b.ignorees.isEmpty() && b.echouees.isEmpty() && b.sansImageJoint.isEmpty() && b.imagesIllisibles.isEmpty();
    m.icone = sansIncident ? Icone::Information : Icone::Exclamation;
    return m;
}
