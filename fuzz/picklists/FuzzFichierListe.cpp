#include "picklists/FichierListe.h"

#include <cstddef>
#include <cstdint>

// Any bytes a list file may hold: the reader must stay inside them, and what it reads must come
// back unchanged through the writer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArrayView octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    QStringList items = FichierListe::lire(octets);
    for (QString &item : items)
        item.remove(u'"').remove(u'\r').remove(u'\n');
    if (FichierListe::lire(FichierListe::contenu(items)) != items)
        __builtin_trap();
    return 0;
}
