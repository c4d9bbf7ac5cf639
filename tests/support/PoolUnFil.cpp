// Linked into every test program. A test registered a second time with TREVOLUX_POOL_UN_FIL set
// (UN_FIL in tests/CMakeLists.txt) runs with Qt's global thread pool, the one the
// program's background work shares, limited to one thread, as on a machine of one processor. It is
// set before main(), so that no work starts on a larger pool first.
#include <QThreadPool>
#include <QtGlobal>

namespace {

[[maybe_unused]] const bool poolLimite = [] {
    if (!qEnvironmentVariableIsSet("TREVOLUX_POOL_UN_FIL"))
        return false;
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    return true;
}();

} // namespace
