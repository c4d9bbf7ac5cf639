// A picture file the user inserts, read as the picture commands read it, turned as its Exif
// orientation asks: as a photo (decoded once, no larger than its drawing on the work canvas, with
// the size of the file's picture, which places it there) and as a logo (the whole picture, reduced
// only where it is larger than the program needs). Whatever the file holds (no picture, a damaged
// one, a phone's photo of many mega-pixels), both commands and a sheet's member reading the same
// bytes without the orientation take it or refuse it alike. Turning changes nothing else: the
// logo is the member's picture, turned a quarter or not, and the photo stands for the logo's
// picture at its full size, whatever the file's header announced; the photo is no larger than its
// drawing. Each pixel of all three names a colour of its table, which the painter reads.
// On its canvas, saved as a sheet's member, it reads back at the canvas's size. The same bytes
// read from memory give each of the three as the file gave it, the same verdict and the same
// picture; a PNG of one bit a pixel gives the same rows without the PNG library as with it alone.
#include "IndicesDansLaTable.h"
#include "LecturesComparees.h"
#include "ProgrammeFuzz.h"

#include "images/LectureImage.h"
#include "joints/Cadrage.h"
#include "joints/CommandesImages.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ImageMembre.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

void exiger(bool vrai)
{
    if (!vrai)
        std::abort();
}

bool tourneeOuNon(QSize a, QSize b)
{
    return a == b || a == b.transposed();
}

// The picture the logo command reads is the one the photo stands for, reduced as the program
// reduces a picture larger than it needs: by 2, 4 or 8 in both directions, or not at all.
bool memeImage(QSize entiere, QSize lue)
{
    for (int diviseur = 1; diviseur <= 8; diviseur *= 2) {
        if (lue == QSize(entiere.width() / diviseur, entiere.height() / diviseur))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The image plugins (JPEG, GIF, icons) are found through the application.
    static QCoreApplication application(*argc, *argv);
    ProgrammeFuzz::preparer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const ProgrammeFuzz::OubliImages oubli;
    // A file of its own name each time: the pictures read are kept by name and file state, and
    // two inputs of one size written within one tick of the file clock would look the same.
    static int numero = 0;
    const QByteArrayView octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const QString fichier = ProgrammeFuzz::chemin(QStringLiteral("insertion-%1.jpg").arg(++numero));
    ProgrammeFuzz::ecrire(fichier, octets);
    const Resultat<LectureImage::ImageLue> photo = CommandesImages::lirePhoto(fichier);
    const std::optional<QImage> logo = CommandesImages::lireImage(fichier);
    const Resultat<QImage> membre = LectureImage::depuisFichier(fichier);
    QFile::remove(fichier);
    const Resultat<LectureImage::ImageLue> photoEnMemoire =
        LectureImage::depuisOctetsReduite(octets, fichier, &Cadrage::tailleSurToile);
    const Resultat<QImage> logoEnMemoire = LectureImage::depuisOctets(octets, fichier);
    exiger(LecturesComparees::memes(photo, photoEnMemoire) && logo.has_value() == logoEnMemoire.ok()
           && (!logo || LecturesComparees::memesImages(*logo, *logoEnMemoire.valeur))
           && LecturesComparees::memes(membre, LectureImage::depuisOctets(octets, fichier)));
    exiger(LecturesComparees::pngBitsCommeLaBibliotheque(octets));
    exiger(photo.ok() == logo.has_value() && logo.has_value() == membre.ok());
    if (!logo)
        return 0;
    exiger(LectureImage::tailleAdmise(logo->size()) && tourneeOuNon(logo->size(), membre.valeur->size()));
    const LectureImage::ImageLue &lue = *photo.valeur;
    exiger(indicesDansLaTable(*logo) && indicesDansLaTable(*membre.valeur) && indicesDansLaTable(lue.image));
    exiger(memeImage(lue.taille, logo->size()));
    exiger(!lue.image.isNull() && lue.image.size().boundedTo(Cadrage::tailleSurToile(lue.taille)) == lue.image.size());
    const QImage toile = Cadrage::photoSurToile(lue.image, lue.taille);
    const Resultat<QImage> relue = LectureImage::depuisOctets(ImageMembre::versBmp(toile), MembreFiche::image(0));
    exiger(relue.ok() && relue.valeur->size() == toile.size());
    return 0;
}
