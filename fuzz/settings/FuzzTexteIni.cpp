#include "platform/TexteIni.h"

#include <cstddef>
#include <cstdint>

// Any bytes the settings file may hold (the user's own file): the reader must stay inside them and
// give them back unchanged; a value the program sets must read back as set, and must leave a
// value of another key as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    TexteIni texte(octets);
    if (texte.octets() != octets)
        __builtin_trap();
    const QString cle = QStringLiteral("RecentFiles/Recent1");
    const QString autre = QStringLiteral("Paramètres/Langue");
    const std::optional<QString> autreAvant = texte.valeur(autre);
    const QString valeur = QString::fromUtf8(octets.left(40));
    texte.poser(cle, valeur);
    const TexteIni relu(texte.octets());
    if (relu.valeur(cle) != valeur || relu.valeur(autre) != autreAvant)
        __builtin_trap();
    return 0;
}
