#include "FichierFiche.h"

#include "ConteneurFiche.h"
#include "DossierTemp.h"
#include "ErreurFiche.h"
#include "ImageMembre.h"
#include "MembresJoints.h"

#include "images/LectureImage.h"
#include "platform/MemoireRefusee.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Cause = ErreurFiche::Cause;

// The members of the sheet: the data block, then each picture place it has, as the sheet file
// held it while nobody changed the place, else as a BMP of the picture; then the members that join
// its saves as they came.
std::optional<QList<MembreConteneur>> membresFiche(const FicheParametres &fiche, const QList<MembreConteneur> &joints,
                                                   ErreurFiche *erreur)
{
    QList<MembreConteneur> membres{{MembreFiche::Donnees, BlocDonnees::ecrire(fiche)}};
    for (int i = 0; i < int(fiche.images.size()); ++i) {
        const PlaceImage &place = fiche.images[static_cast<std::size_t>(i)];
        const QString nom = MembreFiche::image(i);
        if (!place.membre.isEmpty()) {
            membres.append({nom, place.membre});
            continue;
        }
        if (place.image.isNull())
            continue;
        QByteArray bmp = ImageMembre::versBmp(place.image);
        if (bmp.isEmpty()) {
            ErreurFiche::signaler(erreur, Cause::EcritureImpossible, nom);
            return std::nullopt;
        }
        membres.append({nom, std::move(bmp)});
    }
    membres += joints;
    return membres;
}

// A picture member as the sheet keeps it: decoded once, turned as its camera noted, its bytes
// kept for the saves; one that cannot be decoded kept unread, with the size of one too large.
struct MembreImage
{
    Resultat<QImage> lue;
    QByteArray octets;
    QSize tropGrande;
};

std::optional<MembreImage> lireMembreImage(const QList<VueMembre> &membres, int place)
{
    const QString nom = MembreFiche::image(place);
    for (const VueMembre &m : membres) {
        if (m.nom != nom)
            continue;
        MembreImage image{LectureImage::depuisOctets(m.donnees, m.nom), m.donnees.toByteArray(), {}};
        if (image.lue.erreur.cause() == Erreur::Cause::TropGrand)
            image.tropGrande = LectureImage::tailleAnnoncee(m.donnees);
        return image;
    }
    return std::nullopt;
}

// The sheet's picture places from its members; false for a picture whose size is beyond what its
// bytes can give, which makes the file no sheet.
bool poserImages(LectureBloc &lecture, std::array<std::optional<MembreImage>, 3> &images)
{
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (!images[i])
            continue;
        MembreImage &m = *images[i];
        if (m.lue.erreur.cause() == Erreur::Cause::FichierEndommage)
            return false;
        PlaceImage &place = lecture.fiche.images[i];
        place.membre = std::move(m.octets);
        place.utilisateur = true;
        place.illisible = !m.lue.ok();
        if (m.lue.ok())
            place.image = std::move(*m.lue.valeur);
        lecture.imagesTropGrandes[i] = m.tropGrande;
    }
    return true;
}

// The members still go through the working folder, as they always have, but the container is
// built from their bytes in memory: only the sheet file itself needs the atomic, flushed write.
bool enregistrer(const QString &chemin, const FicheParametres &fiche, const QList<MembreConteneur> &joints,
                 QStringList &ecrits, ErreurFiche *erreur)
{
    const auto membres = membresFiche(fiche, joints, erreur);
    if (!membres)
        return false;
    // The working files first: the sheet file is replaced only once they are all written, so
    // that their failure leaves it whole and is the reason given.
    const bool ecrit =
        EcrireMembres(ConteneurFiche::vuesDe(*membres), &ecrits, erreur) && EcrireConteneur(chemin, *membres, erreur);
    SupprimerMembres(ecrits);
    ecrits.clear();
    return ecrit;
}

// The block and the pictures are read from the bytes unpacked, not from the files just written,
// with the same refusals as any file from outside.
std::optional<LectureBloc> deballer(const QString &chemin, QStringList *membres, ErreurFiche *erreur)
{
    std::optional<LectureBloc> lecture;
    ErreurFiche raison(Cause::FichierEndommage); // a file without a data block
    std::array<std::optional<MembreImage>, 3> images;
    QList<MembreConteneur> autres;
    QStringList nonGardes;
    const auto lire = [&](const QList<VueMembre> &lus, const QStringList &ecartes) {
        nonGardes = ecartes;
        for (const VueMembre &m : lus) {
            if (m.nom == MembreFiche::Donnees)
                lecture = BlocDonnees::lireEntier(m.donnees, &raison);
            else if (MembresJoints::candidat(m.nom))
                autres.append({m.nom, m.donnees.toByteArray()});
        }
        for (int i = 0; i < int(images.size()); ++i)
            images[std::size_t(i)] = lireMembreImage(lus, i);
    };
    membres->clear();
    if (!Deconcatene(chemin, membres, erreur, lire))
        return std::nullopt;
    const auto refuser = [&](const ErreurFiche &cause) {
        SupprimerMembres(*membres);
        membres->clear();
        if (erreur)
            *erreur = cause;
        return std::nullopt;
    };
    if (!lecture)
        return refuser(raison);
    lecture->autresMembres = std::move(autres);
    lecture->membresNonGardes = std::move(nonGardes);
    if (!poserImages(*lecture, images))
        return refuser(ErreurFiche(Cause::FichierEndommage));
    return lecture;
}

// The refusal of a reading the system refused memory: the members unpacked deleted and
// forgotten, the reason ErreurFiche::memoire naming the file.
std::nullopt_t refuserSansMemoire(const QString &chemin, QStringList &membres, ErreurFiche *erreur)
{
    SupprimerMembres(membres);
    membres.clear();
    if (erreur)
        *erreur = ErreurFiche::memoire(chemin);
    return std::nullopt;
}

} // namespace

bool EnregistrerFiche(const QString &chemin, const FicheParametres &fiche, ErreurFiche *erreur,
                      const QList<MembreConteneur> &joints)
{
    QStringList ecrits;
    return gererMemoireRefusee([&] { return enregistrer(chemin, fiche, joints, ecrits, erreur); },
                               [&] {
                                   SupprimerMembres(ecrits);
                                   if (erreur)
                                       *erreur = ErreurFiche::memoire(chemin);
                                   return false;
                               });
}

std::optional<LectureBloc> OuvrirFiche(const QString &chemin, ErreurFiche *erreur)
{
    QStringList membres;
    std::optional<LectureBloc> lecture =
        gererMemoireRefusee([&] { return deballer(chemin, &membres, erreur); },
                            [&] { return refuserSansMemoire(chemin, membres, erreur); });
    SupprimerMembres(membres);
    return lecture;
}
