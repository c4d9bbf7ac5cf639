/*
 * Implements the database export declared in the header: the exact-case existence test, the
 * guarded byte copy, the missing-database message and the save dialog's description. copierBase
 * runs its refusals in a fixed order (self-copy, protected target, read-only target) and only then
 * reads the source and writes the target, so a refused copy reads nothing.
 */
#include "ExportBaseArchive.h"

#include "FichierCompresse.h"

#include "platform/AttributsFichier.h"
#include "platform/Chemins.h"
#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"
#include "platform/MemoireRefusee.h"

#include <QDir>
#include <QFileInfo>

namespace {

Erreur surElleMeme(const QString &cible)
{
    return {Erreur::Cause::Refus, QStringLiteral("La copie ne peut pas remplacer la base de données copiée :\r\n%1"),
            QStringLiteral("The copy cannot replace the database being copied:\r\n%1"),
            QDir::toNativeSeparators(cible)};
}

Erreur lectureSeule(const QString &cible)
{
    return {Erreur::Cause::EcritureImpossible,
            QStringLiteral("Le fichier %1 est en lecture seule : la copie n'a pas été faite."),
            QStringLiteral("The file %1 is read-only: the copy was not made."), QDir::toNativeSeparators(cible)};
}

} // namespace

bool ExportBaseArchive::baseExiste(const QString &source)
{
    const QFileInfo info(cheminNatif(source));
    // isFile alone can succeed for a name differing only in case; listing the folder returns the
    // stored name, and QStringList::contains compares it case-sensitively, so "Base.trvd" fails
    // when the file is "base.trvd".
    return info.isFile()
        && QDir(info.absolutePath()).entryList({info.fileName()}, QDir::Files).contains(info.fileName());
}

Erreur ExportBaseArchive::copierBase(const QString &source, const QString &cible, const FichiersProgramme &fichiers)
{
    // Tested first, so a target that is the database itself gets this message rather than one from
    // refuserCible.
    if (memeFichier(source, cible))
        return surElleMeme(cible);
    if (Erreur refus = refuserCible(cible, fichiers, ProduitExport::Base))
        return refus;
    if (enLectureSeule(cible))
        return lectureSeule(cible);
    return gererMemoireRefusee(source, [&]() -> Erreur {
        // The read is bounded by the largest container size the compressed format allows; a larger
        // or unreadable file returns lireFichier's error unchanged.
        const Resultat<QByteArray> octets =
            lireFichier(cheminNatif(source), FichierCompresse::tailleConteneurMaximale());
        if (!octets.ok())
            return octets.erreur;
        QString raison;
        if (!ecrireFichierAtomique(cible, *octets.valeur, &raison))
            return Erreur::ecriture(cible, raison);
        return {};
    });
}

std::optional<QString> ExportBaseArchive::messageInexistante(Langue langue, const QString &nomBase)
{
    if (langue == Langue::Fr)
        return QStringLiteral("Base de données ") + nomBase + QStringLiteral(" inexistante");
    if (langue == Langue::En)
        return QStringLiteral("Database ") + nomBase + QStringLiteral(" nonexistent");
    // Any other language gets no message.
    return std::nullopt;
}

DialogueFichier ExportBaseArchive::dialogue(const QString &nomBase, const QString &dossierDepart)
{
    DialogueFichier d;
    d.sorte = DialogueFichier::Sorte::Enregistrer;
    d.titre = QStringLiteral("Exporter une base de données");
    d.filtre = QStringLiteral("Fichier base de données *.trvd (*.trvd)");
    d.nomPropose = nomBase;
    d.dossierDepart = dossierDepart;
    d.dossierExistant = true;
    return d;
}
