#include "MemoireRefusee.h"

#include <algorithm>

#include <sys/mman.h>

QImage exigerImage(QImage image)
{
    if (image.isNull())
        throw std::bad_alloc();
    return image;
}

void exigerMemoire(qint64 octets)
{
    // Asked of the system and given back untouched: it maps the pages only when they are written.
    // Asked of it directly, not of the heap: a heap that kept the bytes free would answer without
    // asking, and a sanitizer's heap would mark every byte of them in its shadow.
    const std::size_t taille = std::size_t(std::max<qint64>(octets, 1));
    void *const essai = mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (essai == MAP_FAILED)
        throw std::bad_alloc();
    munmap(essai, taille);
}
