// The orientation of a photo as the program reads it, the JPEG decoder's account of its first Exif
// segment (DecodeurJpeg::sens) and SensExif on that segment, against an account it does not share
// (OrientationJpeg): the JPEG's markers walked and the segment's TIFF structure read plainly from
// their layouts. Wherever the walk meets an Exif segment, SensExif reads the first one's data as
// the account does, given them in a block of their own so that a read past them stops the run;
// wherever the walk reaches the first scan and the decoder reads the header, the decoder turns the
// photo as the account says.
#include "OrientationJpeg.h"

#include "images/DecodeurJpeg.h"
#include "images/OctetsImage.h"
#include "images/SensExif.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArrayView jpeg(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const OrientationJpeg::PremierExif premier = OrientationJpeg::premierExif(jpeg);
    const QImageIOHandler::Transformations attendue =
        OrientationJpeg::transformation(premier.donnees ? OrientationJpeg::orientation(*premier.donnees) : 0);
    if (premier.donnees) {
        const std::vector<char> segment(premier.donnees->begin(), premier.donnees->end());
        if (SensExif::depuisSegment(QByteArrayView(segment.data(), qsizetype(segment.size()))) != attendue)
            std::abort();
    }
    OctetsImage octets(jpeg);
    DecodeurJpeg decodeur(octets);
    if (premier.jusquAuScan && decodeur.lireEntete() && decodeur.sens() != attendue)
        std::abort();
    return 0;
}
