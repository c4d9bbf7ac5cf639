// Linked into every test program. A test registered a second time with TREVOLUX_POOL_UN_FIL set
// (UN_FIL in tests/CMakeLists.txt) runs with Qt's global thread pool, the one the
// program's background work shares, limited to one thread, as on a machine of one processor. It is
// set before main(), so that no work starts on a larger pool first.
//
// The thread sanitizer's build limits it so in every test program and in the program the tests
// start. Each pooled thread of Qt that runs out of work puts itself on the pool's list of idle
// threads, under the pool's mutex, which is a futex the sanitizer does not see; when the list
// slides back to the start of its block, Qt's code moves the threads already on it with memmove,
// the only access of that bookkeeping the sanitizer sees. Two pooled threads doing so are then
// reported as a race, in a function of Qt that has no name in the report, so that no suppression
// can name it (see docs/subsystems/tests.md). With one thread, no other pooled thread writes the
// list, and the list it slides back is empty; a task on the calling thread and one on the pool
// still run side by side, and a race between them is reported (TestProgrammeExterne).
//
// The tests of the pool itself run a second time there (PLUSIEURS_FILS), with
// TREVOLUX_POOL_PLUSIEURS_FILS set: the pool keeps its threads, and its lists of threads get their
// room ahead (ListesPoolQt.h), so that the sanitizer sees their writes ordered, and two tasks on two
// pooled threads are checked against each other.
#include "PoolUnFil.h"

#if defined(__SANITIZE_THREAD__)
#include "ListesPoolQt.h"
#endif

#include <QThreadPool>
#include <QtGlobal>

namespace {

const bool g_plusieursFils = [] {
    QThreadPool &pool = *QThreadPool::globalInstance();
#if defined(__SANITIZE_THREAD__)
    if (qEnvironmentVariableIsSet("TREVOLUX_POOL_PLUSIEURS_FILS")) {
        ListesPoolQt::preparer(pool);
        return true;
    }
#else
    if (!qEnvironmentVariableIsSet("TREVOLUX_POOL_UN_FIL"))
        return true;
#endif
    pool.setMaxThreadCount(1);
    return false;
}();

} // namespace

bool PoolUnFil::plusieursFils()
{
    return g_plusieursFils;
}
