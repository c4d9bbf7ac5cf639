#pragma once

#include <QtGlobal>

#include <sys/resource.h>

// The tests whose cap refuses the program's allocations are skipped under the sanitizers, whose
// allocators stop the program where the system refuses them memory. A cap that refuses a new
// thread's stack only bites in the address sanitizer's build too: the sanitizer's own memory is
// set aside as it starts, and counts in what the process uses below the cap.
#if defined(__SANITIZE_ADDRESS__)
#define SAUTER_SOUS_SANITISEUR()                                                                                       \
    QSKIP("the address sanitizer's allocator stops the program where the system refuses memory")
#elif defined(__SANITIZE_THREAD__)
#define SAUTER_SOUS_SANITISEUR()                                                                                       \
    QSKIP("the thread sanitizer's allocator stops the program where the system refuses memory")
#else
#define SAUTER_SOUS_SANITISEUR() static_cast<void>(0)
#endif

// The address space of the process capped (RLIMIT_AS) a number of bytes above what it uses now,
// so that the system itself refuses memory past it, as on a machine short of memory: mmap and
// brk fail, and with them Qt's containers and the standard library's. Put back as it was when it
// goes. While any lives, blocks of 64 kB and more are asked of the system each time and given
// back when freed, as a program's large buffers are once its heap is used up, so that a cap
// bites the same at every run; and every thread of the test's program takes its memory from one
// arena, from its start. Linux.
class PlafondMemoire
{
public:
    explicit PlafondMemoire(qint64 marge);
    ~PlafondMemoire();
    PlafondMemoire(const PlafondMemoire &) = delete;
    PlafondMemoire &operator=(const PlafondMemoire &) = delete;

    // The bytes of address space the process uses now.
    static qint64 espaceUtilise();

    // Blocks of 64 kB and more asked of the system each time from now on, as while a cap lives:
    // for a test whose fixtures make large buffers before its first cap, which the heap would
    // otherwise keep, free, for the capped runs.
    static void allouerAuSysteme();

private:
    rlimit m_avant{};
};
