/*
 * Maps anonymous pages enough to hold the bytes, plus one page more. That last page is closed with
 * PROT_NONE, and the bytes are copied so that they end exactly where it starts. The view points at
 * the copy, and the destructor unmaps the whole mapping.
 */
#include "TexteEnBordure.h"

#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

TexteEnBordure::TexteEnBordure(QByteArrayView octets)
{
    const qsizetype page = sysconf(_SC_PAGESIZE);
    // Rounds up. With 4096-byte pages, 5000 bytes take 2 pages, while 0 bytes take none, so the
    // mapping is then the closed page alone and the empty view points at it.
    const qsizetype pagesTexte = (octets.size() + page - 1) / page;
    m_taille = (pagesTexte + 1) * page;
    void *pages = mmap(nullptr, std::size_t(m_taille), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        std::abort();
    m_pages = static_cast<char *>(pages);
    char *const fermee = m_pages + pagesTexte * page;
    if (mprotect(fermee, std::size_t(page), PROT_NONE) != 0)
        std::abort();
    char *const debut = fermee - octets.size();
    if (!octets.isEmpty())
        std::memcpy(debut, octets.data(), std::size_t(octets.size()));
    m_vue = QByteArrayView(debut, octets.size());
}

TexteEnBordure::~TexteEnBordure()
{
    munmap(m_pages, std::size_t(m_taille));
}
