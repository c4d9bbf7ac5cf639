#include "PlafondMemoire.h"

#include <QFile>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

PlafondMemoire::PlafondMemoire(qint64 marge)
{
    // Fixed thresholds also stop glibc from raising them as blocks are freed, which would serve
    // later large blocks from a heap the cap no longer reaches.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024);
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
