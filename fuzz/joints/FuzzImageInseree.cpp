// A picture file the user inserts as a photo or a logo, read as the picture commands and the
// picture control read it, turned as its Exif orientation asks: whatever the file holds (no
// picture, a damaged one, a phone's photo of many mega-pixels), it is refused or taken within what
// the program holds. Turning changes nothing else: the file read with its orientation is taken
// exactly when it is read without (as a sheet's member is), at the same size or turned a quarter.
// A photo taken goes onto the work canvas the sheet keeps, which saved as a sheet's member reads
// back at its size.
#include "ProgrammeFuzz.h"

#include "joints/Cadrage.h"
#include "joints/CommandesImages.h"
#include "joints/LectureImage.h"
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
    // A file of its own name each time: the pictures read are kept by name and file state, and
    // two inputs of one size written within one tick of the file clock would look the same.
    static int numero = 0;
    const QString fichier = ProgrammeFuzz::chemin(QStringLiteral("insertion-%1.jpg").arg(++numero));
    ProgrammeFuzz::ecrire(fichier, QByteArrayView(reinterpret_cast<const char *>(donnees), qsizetype(taille)));
    const std::optional<QImage> inseree = CommandesImages::lireImage(fichier);
    const Resultat<QImage> telleQuelle = LectureImage::depuisFichier(fichier);
    QFile::remove(fichier);
    exiger(inseree.has_value() == telleQuelle.ok());
    if (!inseree)
        return 0;
    const QSize vue = inseree->size();
    exiger(LectureImage::tailleAdmise(vue));
    exiger(vue == telleQuelle.valeur->size() || vue == telleQuelle.valeur->size().transposed());
    const QImage toile = Cadrage::photoSurToile(*inseree);
    const Resultat<QImage> membre = LectureImage::depuisOctets(ImageMembre::versBmp(toile), MembreFiche::image(0));
    exiger(membre.ok() && membre.valeur->size() == toile.size());
    return 0;
}
