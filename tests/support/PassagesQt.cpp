// Linked, in the thread sanitizer's build only, into every test program and into the program the
// tests start. Qt is not instrumented, and its mutexes and semaphores are futexes the sanitizer
// does not see. Qt's GUI library splits the conversion and the scaling of a large picture into
// parts: it hands each part to Qt's pool as a function (QThreadPool::start), then waits for all of
// them on a semaphore (QSemaphore::release in each part, QSemaphore::acquire in the caller). The
// sanitizer, seeing neither hand-over, took Qt's own memory for raced: the storage of the function,
// made by the caller and deleted by the pooled thread once the part has run, and the picture a part
// wrote, which the caller copies or lets go afterwards. Those reports name no function (Qt's GUI
// library has no symbols for them: a frame "<null>" in libQt6Gui.so.6), so no suppression can
// single them out, and one by library would also hide what Qt's GUI library reads or writes of the
// program's pictures.
//
// The GUI library calls those three functions of Qt's core library through the dynamic linker, so a
// definition in the program comes first: each of these tells the sanitizer of the hand-over Qt's
// function makes (__tsan_release before it, __tsan_acquire after it), then calls Qt's own. Nothing is
// left out of the reports: a race the program's code makes with Qt's on a picture of its own stays
// one (TestProgrammeExterne plants one). The program's tasks (TravailFond) go to Qt's pool as
// QRunnable objects, which this leaves alone.
//
// On X (the tests of what the screen shows), Qt reads the server's events on a thread of its own,
// QXcbEventQueue: libxcb allocates each event there, Qt queues it without a lock and the main thread
// frees it once handled. Where the main thread frees it in QXcbConnection::processXcbEvents,
// scripts/tsan.supp names that function. What the reader queued and no one handled, the main thread
// frees once the reader has ended, when Qt closes the connection, in a function of Qt that has no
// name: the reader says each batch of events it queued with QWaitCondition::wakeOne, and the main
// thread waits for it to end with QThread::wait, both calls of Qt's X library into Qt's core library,
// so the same is done of them: a release of the reader's after each batch, an acquire once it ended.
// No code of the program runs on that thread.
#include <QMetaObject>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Qt's own function of that symbol, the next one the dynamic linker knows after this one. A Qt
// without it would leave the hand-overs unseen, and every test of pictures failing: the build stops
// at once, saying so.
template <typename Fonction>
Fonction deQt(const char *symbole)
{
    void *fonction = dlsym(RTLD_NEXT, symbole);
    if (!fonction) {
        std::fprintf(stderr, "PassagesQt: Qt's %s is not there\n", symbole);
        std::abort();
    }
    return reinterpret_cast<Fonction>(fonction);
}

// A part of Qt's work as handed to Qt's pool: larger than a function keeps in itself, so that it
// stays where it was made, whoever holds the function.
struct Partie
{
    std::function<void()> travail;

    void operator()() const
    {
        __tsan_acquire(const_cast<Partie *>(this));
        travail();
    }
};

// Whether the thread is Qt's reader of the X server's events.
bool lecteurX(const QThread *fil)
{
    return fil->objectName() == QLatin1String("QXcbEventQueue")
        || qstrcmp(fil->metaObject()->className(), "QXcbEventQueue") == 0;
}

// The hand-over of the events the reader queued.
char g_evenementsX;

} // namespace

void QSemaphore::release(int n)
{
    static const auto qt = deQt<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    qt(this, n);
}

void QSemaphore::acquire(int n)
{
    static const auto qt = deQt<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7acquireEi");
    qt(this, n);
    __tsan_acquire(this);
}

void QThreadPool::start(std::function<void()> travail, int priorite)
{
    static const auto qt =
        deQt<void (*)(QThreadPool *, std::function<void()>, int)>("_ZN11QThreadPool5startESt8functionIFvvEEi");
    // The part, made whole before the hand-over, whose own address stands for it: the part takes the
    // hand-over before it reads anything of itself.
    std::function<void()> partie = Partie{std::move(travail)};
    __tsan_release(partie.target<Partie>());
    qt(this, std::move(partie), priorite);
}

void QWaitCondition::wakeOne()
{
    static const auto qt = deQt<void (*)(QWaitCondition *)>("_ZN14QWaitCondition7wakeOneEv");
    if (lecteurX(QThread::currentThread()))
        __tsan_release(&g_evenementsX);
    qt(this);
}

bool QThread::wait(QDeadlineTimer echeance)
{
    static const auto qt = deQt<bool (*)(QThread *, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool finie = qt(this, echeance);
    if (finie && lecteurX(this))
        __tsan_acquire(&g_evenementsX);
    return finie;
}
