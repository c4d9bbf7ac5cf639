#pragma once

// Qt's global thread pool as the run of a test program sets it (PoolUnFil.cpp).
namespace PoolUnFil {

// Whether the run leaves the pool several threads: not in the second runs of the tests registered
// UN_FIL, nor in the thread sanitizer's build but in its runs of the tests registered
// PLUSIEURS_FILS (tests/CMakeLists.txt).
bool plusieursFils();

} // namespace PoolUnFil
