#pragma once

#include "Erreur.h"

#include <QList>

#include <functional>

// The program's one way to do work beside the calling thread. Threads are kept for work whose
// sharing saves time a user can feel; everything else runs on the thread that asks for it
// (docs/ARCHITECTURE.md, "Threads", lists who calls this).
//
// Who waits: the caller of ensemble(), for every task it gave, and no one else. A task waits for
// nothing: not for another task, not for the caller.
// What is shared: what the tasks capture. The caller keeps it alive and unchanged for the call;
// each task writes only what is its own (its slot of a result array), and reads what no task
// writes.
// How it is guarded: by the call's own hand-overs. The caller publishes each task once it has made
// it (an atomic store that releases) and the task reads that before anything else (a load that
// acquires); each task a thread of the pool ran says it is done under the call's own mutex, and
// ensemble() returns only once it has seen under it that every such task is. So each task sees what
// the caller wrote before the call, and the caller then sees all they wrote. They order nothing
// else, neither two tasks of one call nor the tasks of two calls, so that the thread sanitizer
// reports a race between two tasks on two threads whatever calls are made meanwhile; but for a task
// the caller took back after a thread of the pool had taken it off the queue: that thread, which
// then only deletes it, sees the caller let it go.
//
// The tasks run on Qt's global thread pool, which Qt's own work (painting large areas, converting
// and scaling large pictures) shares. The caller runs the first task itself and then every task no
// thread of the pool has taken by then, so it never waits for work that is only queued, nor for a
// thread the system refused to start: a pool of one thread (a machine of one processor), or one
// whose threads are all busy, runs the same tasks, on fewer threads. A call made from a task of the
// pool runs its tasks on that thread. The pool is asked for each thread only once the system has
// shown it has room for one (a thread started and let go): where it has none (no room left for a
// stack, the limit on processes reached), the tasks run on the calling thread.
namespace TravailFond {

// Runs every task once, side by side where threads are free, and returns once they have all
// run. A task that throws (memory the system refuses it) does not stop the others: once all have
// run, the first exception in the tasks' order is thrown again on the calling thread, where the
// command that asked for the work says what became of it.
void ensemble(const QList<std::function<void()>> &taches);

// Qt's own work on the pool (painting large areas, converting and scaling pictures) hands its
// parts to the pool's threads and waits for them, for good for a thread the pool could not start;
// it never asks the pool for a thread once every thread the pool wants is there. The program gives
// the pool its threads in two steps, each thread once the system has shown room for it, and keeps
// them for the rest of the run.
//
// The first thread, once the application is made and before anything is painted; the pool keeps
// to it until preparerFils(), so that Qt's own thread made with the window (its session bus's, for
// the menu bar) still has room, which is looked for too. Refused either, the program cannot make
// or draw its windows: the error says so.
Erreur preparerPremierFil();

// The others, at the first pass of the event loop, once the window is made and before the user's
// first command. Where the system refuses some of them, the pool keeps to those it got.
void preparerFils();

// Waits, a few seconds at most, for the threads of Qt's pool to end their work, and lets them go:
// whether they did. The application waits for them as it ends, for good where the pool holds a
// thread the system refused to start, whose task never runs: the program then ends without it.
bool laisserFils();

// Whether the calling thread is the program's main thread (true before the application exists):
// for the checks of code that keeps state without a lock.
bool surFilPrincipal();

} // namespace TravailFond
