#include "FichierFiche.h"

#include "ConteneurFiche.h"
#include "DossierTemp.h"
#include "ErreurFiche.h"
#include "ImageMembre.h"
#include "MembresJoints.h"

#include "images/LectureBmp.h"
#include "images/LectureImage.h"
#include "platform/MemoireRefusee.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Cause = ErreurFiche::Cause;

// The members of a sheet being saved, and the bytes of the sheet file read that hold those of
// its pictures unchanged since, as long as the members are written.
struct MembresEnregistres
{
    QList<MembreConteneur> membres;
    QList<QByteArray> fichiersLus;
};

// A picture unchanged since its sheet was read is written as its member came, when that is the
// bitmap the save makes: a photo's conversion is a pass over all its pixels.
QByteArray membreImage(const QImage &image, QList<QByteArray> &fichiersLus)
{
    if (const std::optional<ImageMembre::MembreLu> lu = ImageMembre::membreLu(image)) {
        fichiersLus.append(lu->fichier);
        return QByteArray::fromRawData(lu->octets.data(), lu->octets.size());
    }
    return ImageMembre::versBmp(image);
}

bool joint(const QList<MembreConteneur> &joints, const QString &nom)
{
    return std::any_of(joints.begin(), joints.end(),
                       [&nom](const MembreConteneur &m) { return m.nom.compare(nom, Qt::CaseInsensitive) == 0; });
}

// The members of the sheet: the data block, then each picture it has, as BMP, then the members
// that join its saves as they came. A picture member that joins as it came (one the program could
// not decode, which the sheet keeps) stands for that picture.
std::optional<MembresEnregistres> membresFiche(const FicheParametres &fiche, const QList<MembreConteneur> &joints,
                                               ErreurFiche *erreur)
{
    MembresEnregistres m{{{MembreFiche::Donnees, BlocDonnees::ecrire(fiche)}}, {}};
    for (int i = 0; i < int(fiche.images.size()); ++i) {
        const QImage &image = fiche.images[static_cast<std::size_t>(i)];
        const QString nom = MembreFiche::image(i);
        if (image.isNull() || joint(joints, nom))
            continue;
        QByteArray bmp = membreImage(image, m.fichiersLus);
        if (bmp.isEmpty()) {
            ErreurFiche::signaler(erreur, Cause::EcritureImpossible, nom);
            return std::nullopt;
        }
        m.membres.append({nom, std::move(bmp)});
    }
    m.membres += joints;
    return m;
}

using ImagesLues = std::array<std::optional<Resultat<QImage>>, 3>;

// `tropGrandes`: the size of each picture refused as too large; `vues`: each picture's member.
ImagesLues decoderImages(const QList<VueMembre> &membres, std::array<bool, 3> &simples,
                         std::array<QSize, 3> &tropGrandes, std::array<QByteArrayView, 3> &vues)
{
    ImagesLues images;
    for (const VueMembre &m : membres) {
        for (std::size_t i = 0; i < simples.size(); ++i) {
            if (m.nom != MembreFiche::image(int(i)))
                continue;
            vues[i] = m.donnees;
            simples[i] = LectureBmp::commeBmpSimple(m.donnees);
            images[i] = LectureImage::depuisOctets(m.donnees, m.nom);
            if (images[i]->erreur.cause() == Erreur::Cause::TropGrand)
                tropGrandes[i] = LectureImage::tailleAnnoncee(m.donnees);
        }
    }
    return images;
}

// The members still go through the working folder, as they always have, but the container is
// built from their bytes in memory: only the sheet file itself needs the atomic, flushed write.
bool enregistrer(const QString &chemin, const FicheParametres &fiche, const QList<MembreConteneur> &joints,
                 QStringList &ecrits, ErreurFiche *erreur)
{
    const auto m = membresFiche(fiche, joints, erreur);
    if (!m)
        return false;
    // The working files first: the sheet file is replaced only once they are all written, so
    // that their failure leaves it whole and is the reason given.
    const bool ecrit = EcrireMembres(ConteneurFiche::vuesDe(m->membres), &ecrits, erreur)
        && EcrireConteneur(chemin, m->membres, erreur);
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
    ImagesLues images;
    std::array<bool, 3> simples{};
    std::array<QSize, 3> tropGrandes{};
    QByteArray fichier;
    std::array<QByteArrayView, 3> membresImages;
    QList<MembreConteneur> autres;
    const auto lire = [&](const QList<VueMembre> &lus, const QByteArray &octets) {
        fichier = octets;
        for (const VueMembre &m : lus) {
            if (m.nom == MembreFiche::Donnees)
                lecture = BlocDonnees::lireEntier(m.donnees, &raison);
            else if (MembresJoints::candidat(m.nom))
                autres.append({m.nom, m.donnees.toByteArray()});
        }
        images = decoderImages(lus, simples, tropGrandes, membresImages);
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
    lecture->imagesSimples = simples;
    lecture->autresMembres = std::move(autres);
    lecture->imagesTropGrandes = tropGrandes;
    for (int i = 0; i < int(images.size()); ++i) {
        std::optional<Resultat<QImage>> &image = images[std::size_t(i)];
        if (!image)
            continue;
        if (image->ok())
            lecture->fiche.images[std::size_t(i)] = std::move(*image->valeur);
        else if (image->erreur.cause() == Erreur::Cause::FichierEndommage)
            return refuser(ErreurFiche(Cause::FichierEndommage));
        else {
            lecture->imagesIllisibles.append(i);
            lecture->membresIllisibles[std::size_t(i)] = membresImages[std::size_t(i)].toByteArray();
        }
    }
    // A save of the pictures unchanged writes the members read, kept with the file's bytes.
    QList<std::pair<QImage, QByteArrayView>> decodees;
    for (std::size_t i = 0; i < membresImages.size(); ++i) {
        if (!lecture->fiche.images[i].isNull())
            decodees.append({lecture->fiche.images[i], membresImages[i]});
    }
    ImageMembre::garderMembresLus(fichier, decodees);
    return lecture;
}

} // namespace

std::nullopt_t refuserSansMemoire(const QString &chemin, QStringList *membres, ErreurFiche *erreur)
{
    SupprimerMembres(*membres);
    membres->clear();
    if (erreur)
        *erreur = ErreurFiche::memoire(chemin);
    return std::nullopt;
}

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

std::optional<LectureBloc> DeballerFiche(const QString &chemin, QStringList *membres, ErreurFiche *erreur)
{
    return gererMemoireRefusee([&] { return deballer(chemin, membres, erreur); },
                               [&] { return refuserSansMemoire(chemin, membres, erreur); });
}

std::optional<LectureBloc> OuvrirFiche(const QString &chemin, ErreurFiche *erreur)
{
    QStringList membres;
    std::optional<LectureBloc> lecture = DeballerFiche(chemin, &membres, erreur);
    SupprimerMembres(membres);
    return lecture;
}
