#include "FichierFiche.h"

#include "ConteneurFiche.h"
#include "DossierTemp.h"
#include "ErreurFiche.h"
#include "ImageMembre.h"

#include "joints/LectureBmp.h"
#include "joints/LectureImage.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

using Cause = ErreurFiche::Cause;

// The members of the sheet: the data block, then each picture it has, as BMP.
std::optional<QList<MembreConteneur>> membresFiche(const FicheParametres &fiche, ErreurFiche *erreur)
{
    QList<MembreConteneur> membres{{MembreFiche::Donnees, BlocDonnees::ecrire(fiche)}};
    for (int i = 0; i < int(fiche.images.size()); ++i) {
        const QImage &image = fiche.images[static_cast<std::size_t>(i)];
        if (image.isNull())
            continue;
        const QString nom = MembreFiche::image(i);
        QByteArray bmp = ImageMembre::versBmp(image);
        if (bmp.isEmpty()) {
            ErreurFiche::signaler(erreur, Cause::EcritureImpossible, nom);
            return std::nullopt;
        }
        membres.append({nom, std::move(bmp)});
    }
    return membres;
}

using ImagesLues = std::array<std::optional<Resultat<QImage>>, 3>;

// Handing a part to another thread costs that thread's wake-up, which on some machines takes a
// few tenths of a millisecond: pictures of this many parts in all (about half a millisecond of
// work, a sheet's usual photos) are decoded on the calling thread alone.
constexpr std::size_t PartiesSurCeFil = 10;

// A sheet's photos are megabytes each, and decoding them was most of an opening's time: larger
// ones are decoded side by side, each in the parts it can be cut into.
ImagesLues decoderImages(const QList<VueMembre> &membres, std::array<bool, 3> &simples)
{
    std::vector<std::pair<std::size_t, LectureImage::Decodage>> decodages;
    for (const VueMembre &m : membres) {
        for (std::size_t i = 0; i < simples.size(); ++i) {
            if (m.nom != MembreFiche::image(int(i)))
                continue;
            simples[i] = LectureBmp::commeBmpSimple(m.donnees);
            decodages.emplace_back(i, LectureImage::Decodage(m.donnees, m.nom));
        }
    }
    std::vector<std::pair<LectureImage::Decodage *, int>> parties;
    for (auto &[i, decodage] : decodages) {
        for (int partie = 0; partie < decodage.parties(); ++partie)
            parties.emplace_back(&decodage, partie);
    }
    const auto decoder = [](const std::pair<LectureImage::Decodage *, int> &partie) {
        partie.first->decoderPartie(partie.second);
    };
    if (parties.size() <= PartiesSurCeFil)
        std::for_each(parties.begin(), parties.end(), decoder);
    else
        QtConcurrent::blockingMap(parties, decoder);
    ImagesLues images;
    for (auto &[i, decodage] : decodages)
        images[i] = decodage.resultat();
    return images;
}

} // namespace

// The members still go through the working folder, as they always have, but the container is
// built from their bytes in memory: only the sheet file itself needs the atomic, flushed write.
bool EnregistrerFiche(const QString &chemin, const FicheParametres &fiche, ErreurFiche *erreur)
{
    if (!QFileInfo(DossierTemp()).isDir())
        return ErreurFiche::signaler(erreur, Cause::DossierTempAbsent, DossierTemp());
    const auto membres = membresFiche(fiche, erreur);
    if (!membres)
        return false;
    // The working files are written on another thread while this one writes the file and waits
    // for the disk to have it; the file replaces the old one only once they are all written: a
    // failure of either leaves it whole, and when theirs failed, theirs is the reason given.
    const QList<VueMembre> vues = ConteneurFiche::vuesDe(*membres);
    QStringList ecrits;
    ErreurFiche raisonMembres;
    const QFuture<bool> membresEcrits =
        QtConcurrent::run([&vues, &ecrits, &raisonMembres] { return EcrireMembres(vues, &ecrits, &raisonMembres); });
    const bool ecrit = EcrireConteneur(chemin, *membres, erreur, [&membresEcrits] { return membresEcrits.result(); });
    const bool membresOk = membresEcrits.result();
    SupprimerMembres(ecrits);
    if (!membresOk && erreur)
        *erreur = raisonMembres;
    return ecrit && membresOk;
}

// The block and the pictures are read from the bytes unpacked, not from the files just written,
// with the same refusals as any file from outside.
std::optional<LectureBloc> DeballerFiche(const QString &chemin, QStringList *membres, ErreurFiche *erreur)
{
    std::optional<LectureBloc> lecture;
    ErreurFiche raison(Cause::FichierEndommage); // a file without a data block
    ImagesLues images;
    std::array<bool, 3> simples{};
    const auto lire = [&](const QList<VueMembre> &lus) {
        for (const VueMembre &m : lus) {
            if (m.nom == MembreFiche::Donnees)
                lecture = BlocDonnees::lireEntier(m.donnees, &raison);
        }
        images = decoderImages(lus, simples);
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
    for (int i = 0; i < int(images.size()); ++i) {
        std::optional<Resultat<QImage>> &image = images[std::size_t(i)];
        if (!image)
            continue;
        if (image->ok())
            lecture->fiche.images[std::size_t(i)] = std::move(*image->valeur);
        else if (image->erreur.cause() == Erreur::Cause::FichierEndommage)
            return refuser(ErreurFiche(Cause::FichierEndommage));
        else
            lecture->imagesIllisibles.append(i);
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
