// A sheet's picture members come from anywhere: the reader must refuse what is no picture, or a
// size beyond what the program holds or the bytes can give, before it decodes; a picture it takes
// must be read reduced as well, and be written back as a member that reads as the same picture.
// Whole or reduced, each pixel of a palette picture names a colour of its table. The same bytes
// read from a file give the same verdict and the same picture, whole and reduced, as from memory;
// a PNG of one bit a pixel gives the same rows without the PNG library as with it alone.
#include "IndicesDansLaTable.h"
#include "LecturesComparees.h"
#include "ProgrammeFuzz.h"

#include "images/LectureImage.h"
#include "sheetfile/ImageMembre.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

void exiger(bool vrai)
{
    if (!vrai)
        std::abort();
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
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const QString nom = QStringLiteral("Pic0.Tmp");
    const QString fichier = ProgrammeFuzz::chemin(nom);
    ProgrammeFuzz::ecrire(fichier, octets);
    exiger(LecturesComparees::pngBitsCommeLaBibliotheque(octets));
    const Resultat<QImage> image = LectureImage::depuisOctets(octets, nom);
    exiger(LecturesComparees::memes(image, LectureImage::depuisFichier(fichier)));
    if (!image.ok())
        return 0;
    const QImage &lue = *image.valeur;
    const qint64 pixels = qint64(lue.width()) * lue.height();
    exiger(LectureImage::tailleAdmise(lue.size()) && pixels <= qint64(taille) * LectureImage::PixelsParOctetMax
           && indicesDansLaTable(lue));
    // Read again as a photo is, wanting a third of it: taken still, no larger than what it stands for.
    const QSize tiers = (lue.size() / 3).expandedTo(QSize(1, 1));
    const auto voulue = [tiers](QSize) { return tiers; };
    const Resultat<LectureImage::ImageLue> reduite = LectureImage::depuisOctetsReduite(octets, nom, voulue);
    exiger(LecturesComparees::memes(reduite, LectureImage::depuisFichierReduite(fichier, voulue)));
    exiger(reduite.ok() && LectureImage::tailleAdmise(reduite.valeur->image.size())
           && qint64(reduite.valeur->image.width()) * reduite.valeur->image.height() <= pixels
           && indicesDansLaTable(reduite.valeur->image));
    const QByteArray membre = ImageMembre::versBmp(lue);
    const Resultat<QImage> relue = LectureImage::depuisOctets(membre, nom);
    exiger(!membre.isEmpty() && relue.ok() && relue.valeur->size() == lue.size());
    return 0;
}
