#include "FichierFiche.h"

#include "ConteneurFiche.h"
#include "DossierTemp.h"
#include "ErreurFiche.h"
#include "ImageMembre.h"

#include "platform/EcritureAtomique.h"

#include <QFileInfo>

namespace {

using Cause = ErreurFiche::Cause;

QString dansTemp(const QString &nom)
{
    return DossierTemp() + QLatin1Char('/') + nom;
}

// The members of the sheet, written into the working folder; their names go to *ecrits even when
// a later one fails, so the caller can delete them.
bool ecrireMembres(const FicheParametres &fiche, QStringList *ecrits, ErreurFiche *erreur)
{
    if (!EcrireBlocDonnees(dansTemp(MembreFiche::Donnees), fiche, erreur))
        return false;
    ecrits->append(MembreFiche::Donnees);
    for (int i = 0; i < int(fiche.images.size()); ++i) {
        const QImage &image = fiche.images[static_cast<std::size_t>(i)];
        if (image.isNull())
            continue;
        const QString nom = MembreFiche::image(i);
        const QByteArray bmp = ImageMembre::versBmp(image);
        QString raison;
        if (bmp.isEmpty() || !ecrireFichierAtomique(dansTemp(nom), bmp, &raison))
            return ErreurFiche::signaler(erreur, Cause::EcritureImpossible, raison.isEmpty() ? nom : raison);
        ecrits->append(nom);
    }
    return true;
}

} // namespace

bool EnregistrerFiche(const QString &chemin, const FicheParametres &fiche, ErreurFiche *erreur)
{
    if (!QFileInfo(DossierTemp()).isDir())
        return ErreurFiche::signaler(erreur, Cause::DossierTempAbsent, DossierTemp());
    QStringList ecrits;
    const bool fait = ecrireMembres(fiche, &ecrits, erreur) && Concatene(DossierTemp(), ecrits, chemin, erreur);
    SupprimerMembres(ecrits);
    return fait;
}

std::optional<LectureBloc> DeballerFiche(const QString &chemin, QStringList *membres, ErreurFiche *erreur)
{
    membres->clear();
    if (!Deconcatene(chemin, membres, erreur))
        return std::nullopt;
    if (!membres->contains(MembreFiche::Donnees)) {
        SupprimerMembres(*membres);
        membres->clear();
        ErreurFiche::signaler(erreur, Cause::FichierEndommage);
        return std::nullopt;
    }
    LectureBloc lecture = LireBlocDonnees(dansTemp(MembreFiche::Donnees));
    for (int i = 0; i < int(lecture.fiche.images.size()); ++i) {
        const QString nom = MembreFiche::image(i);
        if (membres->contains(nom))
            lecture.fiche.images[static_cast<std::size_t>(i)] = ImageMembre::depuisFichier(dansTemp(nom));
    }
    return lecture;
}

std::optional<LectureBloc> OuvrirFiche(const QString &chemin, ErreurFiche *erreur)
{
    QStringList membres;
    std::optional<LectureBloc> lecture = DeballerFiche(chemin, &membres, erreur);
    SupprimerMembres(membres);
    return lecture;
}
