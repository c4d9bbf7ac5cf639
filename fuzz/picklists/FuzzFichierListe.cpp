#include "picklists/FichierListe.h"

#include <cstddef>
#include <cstdint>

// Any bytes a list file may hold: the reader must stay inside them, and what it reads must come
// back through the writer unchanged but for what the writer never stores (double quotes and
// control characters).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArrayView octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    QStringList items = FichierListe::lire(octets);
    for (QString &item : items)
        item.removeIf([](QChar c) { return c == u'"' || c.category() == QChar::Other_Control; });
    if (FichierListe::lire(FichierListe::contenu(items)) != items)
        __builtin_trap();
    return 0;
}
