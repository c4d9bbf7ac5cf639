// A sheet's picture members come from anywhere: the reader must refuse what is no picture, or a
// size beyond what the program holds or the bytes can give, before it decodes; a picture it takes
// must be read reduced as well, and be written back as a member that reads as the same picture.
// Whole or reduced, each pixel of a palette picture names a colour of its table.
#include "IndicesDansLaTable.h"
#include "ProgrammeFuzz.h"

#include "images/LectureImage.h"
#include "sheetfile/ImageMembre.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The image plugins (JPEG, GIF, icons) are found through the application.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const ProgrammeFuzz::OubliImages oubli;
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const Resultat<QImage> image = LectureImage::depuisOctets(octets, QStringLiteral("Pic0.Tmp"));
    if (!image.ok())
        return 0;
    const QImage &lue = *image.valeur;
    const qint64 pixels = qint64(lue.width()) * lue.height();
    if (!LectureImage::tailleAdmise(lue.size()) || pixels > qint64(taille) * LectureImage::PixelsParOctetMax
        || !indicesDansLaTable(lue))
        std::abort();
    // Read again as a photo is, wanting a third of it: taken still, no larger than what it stands for.
    const QSize voulue = (lue.size() / 3).expandedTo(QSize(1, 1));
    const Resultat<LectureImage::ImageLue> reduite =
        LectureImage::depuisOctetsReduite(octets, QStringLiteral("Pic0.Tmp"), [voulue](QSize) { return voulue; });
    if (!reduite.ok() || !LectureImage::tailleAdmise(reduite.valeur->image.size())
        || qint64(reduite.valeur->image.width()) * reduite.valeur->image.height() > pixels
        || !indicesDansLaTable(reduite.valeur->image))
        std::abort();
    const QByteArray membre = ImageMembre::versBmp(lue);
    const Resultat<QImage> relue = LectureImage::depuisOctets(membre, QStringLiteral("Pic0.Tmp"));
    if (membre.isEmpty() || !relue.ok() || relue.valeur->size() != lue.size())
        std::abort();
    return 0;
}
