#pragma once

class QThreadPool;

// In the thread sanitizer's build only: Qt's pool keeps its idle threads, and those whose time ran
// out, on two lists that its pooled threads write under the pool's mutex, a futex the sanitizer
// does not see (ListesPoolQt.cpp).
namespace ListesPoolQt {

// Gives both lists room ahead, so that the sanitizer sees their writes ordered. Called before the
// pool starts a thread.
void preparer(QThreadPool &pool);

} // namespace ListesPoolQt
