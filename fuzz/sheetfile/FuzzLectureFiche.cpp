// A sheet file of any bytes read as the window, the copy and the batch PDF read it: unpacked, its
// block and pictures read, the reading rules applied (travel angle of the direction, old lap
// joints, travel speed, colour, the default logo), each picture place the decoding of its own
// member, and the header logo sized for the page. Nothing of it stays in the working folder once
// the reading returns. What is read saves into a sheet that reads back with the same pictures
// kept unread, and from the second save on the rules change nothing: the file stays the same.
#include "ProgrammeFuzz.h"

#include "images/LectureImage.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/LectureFiche.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

// Each place holds what its member decodes to, or keeps the member unread where it decodes to
// nothing; a photo place without a member holds nothing, the logo place the default logo.
void verifier(const FicheLue &lue)
{
    for (int i = 0; i < int(lue.lecture.fiche.images.size()); ++i) {
        const PlaceImage &place = lue.lecture.fiche.images[std::size_t(i)];
        const bool logo = i == FicheParametres::Logo;
        if (place.membre.isEmpty()) {
            if (place.utilisateur || place.illisible || (!logo && !place.image.isNull()))
                std::abort();
            continue;
        }
        const Resultat<QImage> decodee = LectureImage::depuisOctets(place.membre, MembreFiche::image(i));
        if (!place.utilisateur || place.illisible == decodee.ok())
            std::abort();
        if (decodee.ok() && *decodee.valeur != place.image)
            std::abort();
    }
}

// The file read with the settings' colour of a window just started.
std::optional<FicheLue> lire(const QString &chemin)
{
    QString couleurReglages;
    std::optional<FicheLue> lue = LireFiche(chemin, couleurReglages);
    if (!ProgrammeFuzz::tempVide())
        std::abort();
    if (lue)
        verifier(*lue);
    return lue;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    ProgrammeFuzz::preparer();
    ProgrammeFuzz::poserImages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const ProgrammeFuzz::OubliImages oubli;
    const QString fichier = ProgrammeFuzz::entree(donnees, taille);
    const auto lue = lire(fichier);
    if (!lue)
        return 0;
    const QList<int> illisibles = lue->lecture.imagesIllisibles();
    ProgrammeFuzz::enregistrerEtRelire(lue->lecture.fiche, [&illisibles](const QString &chemin) {
        const auto relue = lire(chemin);
        if (!relue || relue->lecture.imagesIllisibles() != illisibles)
            std::abort();
        return relue->lecture.fiche;
    });
    return 0;
}
