// Linked, in the thread sanitizer's build only, into every test program and into the program the
// tests start; at work in the runs with several pooled threads (PoolUnFil.cpp).
//
// Each pooled thread of Qt that runs out of work puts itself at the end of the pool's list of idle
// threads, and one whose time ran out on the list of expired threads, under the pool's mutex. Qt's
// code writes those lists itself, unseen by the sanitizer, but when a list reaches the end of its
// block it grows the block (realloc) or moves what it holds back to the start (memmove), which the
// sanitizer takes. A list's first block holds two threads: on a pool of four, the threads going
// idle together at the end of a round of tasks grow or move it one after the other, and the
// sanitizer, seeing no lock between them, reports a race in a frame of Qt's core library without
// a name, which no suppression can single out (TestProgrammeExterne requires that report).
//
// Each list gets a block of room for a thousand threads before the pool starts one: it never grows,
// and moves once in a thousand turns of the pool's threads, long after the thread that moved it
// last has ended a task again, which the caller waited for before it handed out the next ones: the
// sanitizer then sees the two moves ordered, as the pool's mutex orders them. Nothing is left out
// of the reports: a race between two tasks on two pooled threads is one (TestProgrammeExterne
// plants it).
#include "ListesPoolQt.h"

#include <QThreadPool>
#include <QtCore/private/qthreadpool_p.h>

namespace {

// More threads than a pool holds here: one a processor, or a test's few.
constexpr qsizetype Places = 1024;

} // namespace

void ListesPoolQt::preparer(QThreadPool &pool)
{
    auto *prive = static_cast<QThreadPoolPrivate *>(QObjectPrivate::get(&pool));
    const QMutexLocker verrou(&prive->mutex);
    prive->waitingThreads.reserve(Places);
    prive->expiredThreads.reserve(Places);
}
