/*
 * Turns each listed sheet file into a PDF beside it, one after the other, and sorts every sheet
 * into the summary it returns. Each sheet passes its checks in order: its file exists, its name
 * differs from its PDF's, and the PDF may replace what stands there. Only then is it read, shown
 * through suivi, its pictures loaded and its page written.
 */
#include "LotPdf.h"

#include "DocumentFiche.h"
#include "ImagesPage.h"
#include "NomsPdf.h"

#include "archive/CibleExport.h"
#include "platform/Chemins.h"
#include "sheetfile/ErreurFiche.h"
#include "sheetfile/TextesFichiers.h"

#include <QDir>
#include <QFileInfo>

namespace {

Erreur pdfSurLaFiche(const QString &fiche)
{
    // A refusal: writing the PDF would overwrite the sheet itself.
    return {Erreur::Cause::Refus,
            QStringLiteral("La fiche %1 porte déjà le nom de sa fiche PDF : elle n'est pas remplacée."),
            QStringLiteral("The sheet %1 already has the name of its PDF sheet: it is not replaced."),
            QDir::toNativeSeparators(fiche)};
}

} // namespace

BilanLot convertirLot(const QStringList &fiches, const FichiersProgramme &fichiers, const ReglagesLot &reglages,
                      SuiviLotPdf &suivi)
{
    BilanLot bilan;
    QString couleur = reglages.couleur;
    for (const QString &fiche : fiches) {
        if (!QFileInfo(cheminNatif(fiche)).isFile()) {
            bilan.ignorees.append({fiche, Erreur::fichierAbsent(fiche)});
            continue;
        }
        const QString cible = NomsPdf::cheminPdf(fiche);
        // "a/b.PDF" gives "a/b.pdf", which is equal when letter case is ignored, so the sheet is
        // skipped before anything is written.
        if (NomsPdf::porteNomPdf(fiche)) {
            bilan.ignorees.append({fiche, pdfSurLaFiche(fiche)});
            continue;
        }
        if (Erreur refus = refuserCible(cible, fichiers)) {
            bilan.ignorees.append({fiche, std::move(refus)});
            continue;
        }
        ErreurFiche illisible;
        const std::optional<FicheLue> lue = LireFiche(fiche, couleur, &illisible);
        if (!lue) {
            bilan.ignorees.append({fiche, TextesFichiers::refusOuverture(fiche, illisible)});
            continue;
        }
        // The window gets the sheet before its PDF is attempted, even if loading the pictures or
        // writing then fails.
        suivi.ficheLue(fiche, *lue);
        const EntreePage entree = entreePage(lue->lecture.fiche, lue->tailleLogo, reglages.page);
        const Resultat<ChargementImages> images = chargerImagesPage(entree, cible);
        // Memory refused for the pictures makes this a failure, not a skip: the sheet itself was
        // readable.
        if (!images.ok()) {
            bilan.echouees.append({fiche, images.erreur});
            continue;
        }
        suivi.debutPdf(cible);
        const Erreur erreur = ecrireFichePdf(cible, entree, images.valeur->images);
        // finPdf gets the error too, so every debutPdf is followed by finPdf, whether or not the
        // write succeeded.
        suivi.finPdf(erreur);
        if (erreur) {
            bilan.echouees.append({fiche, erreur});
            continue;
        }
        bilan.ecrits.append(cible);
        // Only sheets whose PDF was written collect these warnings.
        if (images.valeur->jointIntrouvable)
            bilan.sansImageJoint.append(fiche);
        if (const QList<int> illisibles = lue->lecture.imagesIllisibles(); !illisibles.isEmpty())
            bilan.imagesIllisibles.append({fiche, illisibles});
    }
    return bilan;
}
