// The price file reader over arbitrary bytes: it must never read past its input, and what it
// reads must come out of the writer as bytes that read back the same.
#include "settings/ConfigurationPrix.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const ConfigurationPrix prix =
        lireOctetsConfigurationPrix(QByteArrayView(reinterpret_cast<const char *>(donnees), qsizetype(taille)));
    const ConfigurationPrix relu = lireOctetsConfigurationPrix(octetsConfigurationPrix(prix));
    if (relu.prixFil != prix.prixFil || relu.poidsFil != prix.poidsFil || relu.prixGaz != prix.prixGaz
        || relu.afficher != prix.afficher || relu.devise != prix.devise)
        std::abort();
    return 0;
}
