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
#include <QThreadPool>
#include <QtGlobal>

namespace {

[[maybe_unused]] const bool poolLimite = [] {
#if !defined(__SANITIZE_THREAD__)
    if (!qEnvironmentVariableIsSet("TREVOLUX_POOL_UN_FIL"))
        return false;
#endif
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    return true;
}();

} // namespace
