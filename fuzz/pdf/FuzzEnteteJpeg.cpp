// The JPEG header walk reads whatever picture file the user put on a sheet.
#include "pdf/ImageJpeg.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    JPEGImage image;
    QString raison;
    lireEnteteJpeg(QByteArrayView(reinterpret_cast<const char *>(donnees), qsizetype(taille)), image, raison);
    return 0;
}
