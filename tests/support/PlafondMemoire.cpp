#include "PlafondMemoire.h"

#include <QFile>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

namespace {

// Every thread of a program that caps its address space takes its memory from the one arena, from
// its start: a thread's arena of its own is address space set aside already, where glibc serves
// what the cap refuses the others (the program shares the arenas it has once it makes its
// threads, TravailFond::preparerFils), so that the cap would bite differently from run to run.
[[maybe_unused]] const int ArenaUnique = mallopt(M_ARENA_MAX, 1);

} // namespace

PlafondMemoire::PlafondMemoire(qint64 marge)
{
    allouerAuSysteme();
    if (getrlimit(RLIMIT_AS, &m_avant) != 0)
        qFatal("getrlimit failed");
    rlimit reduite = m_avant;
    reduite.rlim_cur = rlim_t(espaceUtilise() + marge);
    if (setrlimit(RLIMIT_AS, &reduite) != 0)
        qFatal("setrlimit failed");
}

PlafondMemoire::~PlafondMemoire()
{
    setrlimit(RLIMIT_AS, &m_avant);
}

qint64 PlafondMemoire::espaceUtilise()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("/proc/self/statm cannot be read");
    return statm.readAll().split(' ').constFirst().toLongLong() * sysconf(_SC_PAGESIZE);
}

void PlafondMemoire::allouerAuSysteme()
{
    // Fixed thresholds also stop glibc from raising them as blocks are freed, which would serve
    // later large blocks from a heap the cap no longer reaches.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024);
}
