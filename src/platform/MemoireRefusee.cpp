#include "MemoireRefusee.h"

#include <algorithm>
#include <cstdlib>

QImage exigerImage(QImage image)
{
    if (image.isNull())
        throw std::bad_alloc();
    return image;
}

void exigerMemoire(qint64 octets)
{
    // Asked and given back untouched: the system maps the pages only when they are written. Held
    // in a volatile place, so that the compiler keeps the request it would otherwise take as met.
    void *volatile essai = std::malloc(std::size_t(std::max<qint64>(octets, 1)));
    if (!essai)
        throw std::bad_alloc();
    std::free(essai);
}
