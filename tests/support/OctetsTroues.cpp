/*
 * Builds sparse data of pieces followed by holes, either as a file whose holes are file-system
 * holes, or as memory where pages lying wholly in a hole are left inaccessible. `tailleTroue`
 * gives the total length, and both writers walk the pieces with the same running position.
 */
#include "OctetsTroues.h"

#include <QFile>

#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

qint64 tailleTroue(const QList<MorceauTroue> &morceaux)
{
    qint64 taille = 0;
    for (const MorceauTroue &m : morceaux)
        taille += m.octets.size() + m.trou;
    return taille;
}

void ecrireTroue(const QString &chemin, const QList<MorceauTroue> &morceaux)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        qFatal("%s cannot be written", qPrintable(chemin));
    for (const MorceauTroue &m : morceaux) {
        // Seeking past the written end leaves a hole that the next write skips over.
        if (fichier.write(m.octets) != m.octets.size() || !fichier.seek(fichier.pos() + m.trou))
            qFatal("%s cannot be written", qPrintable(chemin));
    }
    // A hole at the end is the file's length.
    if (!fichier.resize(tailleTroue(morceaux)))
        qFatal("%s cannot be written", qPrintable(chemin));
}

// The whole span reserved closed, then the pages the bytes lie on opened and filled: the pages
// wholly within a hole stay closed.
OctetsTroues::OctetsTroues(const QList<MorceauTroue> &morceaux)
    : m_taille(tailleTroue(morceaux))
{
    const qsizetype page = sysconf(_SC_PAGESIZE);
    // The length is rounded up to whole pages: 5000 bytes with 4096-byte pages map 8192.
    m_tailleMappee = (m_taille + page - 1) / page * page;
    void *pages =
        mmap(nullptr, std::size_t(m_tailleMappee), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (pages == MAP_FAILED)
        std::abort();
    m_pages = static_cast<char *>(pages);
    qsizetype position = 0;
    for (const MorceauTroue &m : morceaux) {
        if (!m.octets.isEmpty()) {
            // Whole pages around the bytes are opened, so the part of a hole that shares a page
            // with data stays readable; only pages wholly in a hole stay closed.
            const qsizetype debut = position / page * page;
            const qsizetype fin = (position + m.octets.size() + page - 1) / page * page;
            if (mprotect(m_pages + debut, std::size_t(fin - debut), PROT_READ | PROT_WRITE) != 0)
                std::abort();
            std::memcpy(m_pages + position, m.octets.constData(), std::size_t(m.octets.size()));
        }
        position += m.octets.size() + m.trou;
    }
}

OctetsTroues::~OctetsTroues()
{
    munmap(m_pages, std::size_t(m_tailleMappee));
}
