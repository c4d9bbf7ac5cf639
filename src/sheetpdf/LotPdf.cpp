#include "LotPdf.h"

#include "DocumentFiche.h"
#include "ImagesPage.h"
#include "NomsPdf.h"

#include "archive/CibleExport.h"
#include "platform/Chemins.h"

#include <QDir>
#include <QFileInfo>

namespace {

Erreur pdfSurLaFiche(const QString &fiche)
{
    return {Erreur::Cause::Refus, QStringLiteral("La fiche %1 porte déjà le nom de sa fiche PDF : elle n'est pas remplacée."),
            QStringLiteral("The sheet %1 already has the name of its PDF sheet: it is not replaced."),
            QDir::toNativeSeparators(fiche)};
}

} // namespace

BilanLot convertirLot(const QStringList &fiches, const FichiersProgramme &fichiers, HoteLotPdf &hote)
{
    BilanLot bilan;
    for (const QString &fiche : fiches) {
        if (!QFileInfo(cheminNatif(fiche)).isFile()) {
            bilan.ignorees.append({fiche, Erreur::fichierAbsent(fiche)});
            continue;
        }
        const QString cible = NomsPdf::cheminPdf(fiche);
        if (NomsPdf::porteNomPdf(fiche)) {
            bilan.ignorees.append({fiche, pdfSurLaFiche(fiche)});
            continue;
        }
        if (Erreur refus = refuserCible(cible, fichiers)) {
            bilan.ignorees.append({fiche, std::move(refus)});
            continue;
        }
        const Resultat<EntreePage> lue = hote.lireFiche(fiche);
        if (!lue.ok()) {
            bilan.ignorees.append({fiche, lue.erreur});
            continue;
        }
        const ChargementImages images = chargerImagesPage(*lue.valeur);
        hote.debutPdf(cible);
        const Erreur erreur = ecrireFichePdf(cible, *lue.valeur, images.images);
        hote.finPdf(erreur);
        if (erreur) {
            bilan.echouees.append({fiche, erreur});
            continue;
        }
        bilan.ecrits.append(cible);
        if (images.jointIntrouvable)
            bilan.sansImageJoint.append(fiche);
    }
    return bilan;
}
