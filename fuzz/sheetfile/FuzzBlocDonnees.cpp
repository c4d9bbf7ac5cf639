// Any bytes may stand in a data block. Reading must never fail, and whatever was read must be
// written back as exactly the 92 items of the current layout, whatever the texts hold.
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ElementBloc.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArrayView octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const LectureBloc lu = BlocDonnees::lire(octets);
    const QByteArray ecrit = BlocDonnees::ecrire(lu.fiche);
    if (DecouperElements(ecrit).size() != 92)
        std::abort();
    const LectureBloc relu = BlocDonnees::lire(ecrit);
    if (relu.format != FormatBloc::FormatV6Long)
        std::abort();
    for (std::size_t i = 0; i < lu.fiche.combo.size(); ++i) {
        if (relu.fiche.combo[i] != QString(lu.fiche.combo[i]).replace(QLatin1Char('"'), QChar(0x201D)))
            std::abort();
    }
    return 0;
}
