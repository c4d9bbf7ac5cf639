// Starts a program and waits for it as the tests do (ProgrammeExterne), then plants a race between
// two tasks of TravailFond, for TestProgrammeExterne to see the thread sanitizer report it:
//   CourseApresDemarrage taches   both tasks write one number
//   CourseApresDemarrage imbriquee both tasks write one number, the first, then a call of its own
//                                 made before the second starts
//   CourseApresDemarrage qt       a task writes a buffer that Qt's code reads on the other thread
//   CourseApresDemarrage image    a task writes the pixels of a picture of the program's while
//                                 Qt's code copies the picture on the other thread
//   CourseApresDemarrage fils     two tasks, each on a thread of the pool, write one number
//   CourseApresDemarrage aucune   each task writes its own number: nothing to report
//   CourseApresDemarrage pool [n] rounds of tasks that each write their own number, on Qt's pool as
//                                 the build sets it or on a pool of n threads: nothing races but
//                                 Qt's own bookkeeping of its idle pooled threads, which the runs
//                                 with TREVOLUX_POOL_PLUSIEURS_FILS make the sanitizer see ordered
// Exits 0, or 2 when the program did not run, 3 when the second task never started (pool: when no
// task ran beside the calling thread; fils: when the two did not run on two threads of the pool),
// 4 on another argument.
#include "ProgrammeExterne.h"

#include "platform/TravailFond.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs premier on this thread, then waits until second has started on another thread; second,
// once started, says so, then runs. Nothing orders premier's accesses and second's: the wait
// comes after premier, the word before second.
bool planter(const std::function<void()> &premier, const std::function<void()> &second)
{
    std::atomic<bool> partie = false;
    bool rejointe = false;
    TravailFond::ensemble({[&] {
                               premier();
                               // A pause at each look, not a spin: each look is an event the
                               // sanitizer keeps, and a spin would crowd out the stacks it shows.
                               const QDeadlineTimer echeance(10000);
                               while (!partie.load() && !echeance.hasExpired())
                                   QThread::msleep(1);
                               rejointe = partie.load();
                           },
                           [&] {
                               partie.store(true);
                               second();
                           }});
    return rejointe;
}

// Three tasks: the caller's waits until the two others have started, so that it takes neither
// back. The first writes one number, says so, and waits until the second has started, so that its
// thread cannot take the second; the second, once started, waits for that word, then writes the
// number too. The words are read relaxed: nothing orders the two writes, and the second comes well
// after the first, since the sanitizer does not report every pair of writes made at one instant.
// Whether they ran on two threads of the pool.
bool courseEntreFils()
{
    std::atomic<bool> ecrit = false;
    std::atomic<bool> partie = false;
    const auto attendre = [](const std::atomic<bool> &mot) {
        const QDeadlineTimer echeance(10000);
        while (!mot.load(std::memory_order_relaxed) && !echeance.hasExpired())
            QThread::msleep(1);
    };
    std::array<const QThread *, 2> fils{};
    int partage = 0;
    TravailFond::ensemble({[&] {
                               attendre(ecrit);
                               attendre(partie);
                           },
                           [&] {
                               fils[0] = QThread::currentThread();
                               partage = 1;
                               ecrit.store(true, std::memory_order_relaxed);
                               attendre(partie);
                           },
                           [&] {
                               fils[1] = QThread::currentThread();
                               partie.store(true, std::memory_order_relaxed);
                               attendre(ecrit);
                               partage = 2;
                           }});
    const QThread *appelant = QThread::currentThread();
    return fils[0] != fils[1] && fils[0] != appelant && fils[1] != appelant;
}

// Tasks in rounds, as the program's background work hands them over: a first round that starts
// every thread of the pool, then rounds of eight, more than the pool of four has threads, so that
// each round busies them all and they go back on the list of idle threads together, in turn.
// Whether any task ran on a thread of the pool.
bool tours()
{
    const QThread *appelant = QThread::currentThread();
    bool ailleurs = false;
    for (int tour = 0; tour < 100; ++tour) {
        std::vector<const QThread *> fils(tour == 0 ? 16 : 8, nullptr);
        QList<std::function<void()>> taches;
        for (std::size_t i = 0; i < fils.size(); ++i) {
            taches.append([&fils, i] {
                const QDeadlineTimer echeance(1);
                while (!echeance.hasExpired()) {
                }
                fils[i] = QThread::currentThread();
            });
        }
        TravailFond::ensemble(taches);
        for (const QThread *fil : fils)
            ailleurs = ailleurs || fil != appelant;
    }
    return ailleurs;
}

// Whether the pool's threads that Retenue keeps busy may go. Static, so that it outlives them, and
// read relaxed: the sanitizer sees no hand-over in it, so what runs on those threads after them is
// not ordered after what the caller did meanwhile.
std::atomic<bool> g_poolLibre = false;

// Keeps a thread of the pool busy until g_poolLibre. Made and kept here, never by Qt's pool: the
// function tasks Qt's pool makes for itself are handed over under Qt's locks, which the sanitizer
// does not see.
class Retenue final : public QRunnable
{
public:
    Retenue() { setAutoDelete(false); }

    void run() override
    {
        const QDeadlineTimer echeance(10000);
        while (!g_poolLibre.load(std::memory_order_relaxed) && !echeance.hasExpired())
            QThread::msleep(1);
    }
};

// Both tasks write one number; the first, once it has written, makes a call of its own while the
// second waits in the queue of the pool, whose every thread is kept busy until that call is over.
bool courseImbriquee()
{
    QThreadPool &pool = *QThreadPool::globalInstance();
    static std::vector<std::unique_ptr<Retenue>> retenues;
    for (int i = 0; i < pool.maxThreadCount(); ++i) {
        retenues.push_back(std::make_unique<Retenue>());
        pool.start(retenues.back().get());
    }
    int partage = 0;
    return planter(
        [&partage] {
            partage = 1;
            TravailFond::ensemble({[] {}, [] {}});
            g_poolLibre.store(true, std::memory_order_relaxed);
        },
        [&partage] { partage = 2; });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QByteArray sorte = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    int code = -1;
    executer(QStringLiteral("true"), {}, &code);
    if (code != 0)
        return 2;

    bool rejointe = false;
    if (sorte == "taches") {
        int partage = 0;
        rejointe = planter([&partage] { partage = 1; }, [&partage] { partage = 2; });
    } else if (sorte == "imbriquee") {
        rejointe = courseImbriquee();
    } else if (sorte == "qt") {
        char tampon[64] = {};
        QByteArray copie;
        // Written byte by byte: gcc does not instrument a memset it expands in place.
        rejointe = planter([&] { copie.append(tampon, sizeof tampon); },
                           [&tampon] {
                               for (std::size_t i = 0; i < sizeof tampon; ++i)
                                   tampon[i] = char('a' + i % 26);
                           });
    } else if (sorte == "image") {
        // Small enough that Qt's picture library copies it on the calling thread, in one memcpy.
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::black);
        QImage copie;
        uchar *const pixels = image.bits(); // the picture's own memory, taken before the tasks
        const qsizetype octets = image.sizeInBytes();
        rejointe = planter([&] { copie = image.copy(); },
                           [pixels, octets] {
                               for (qsizetype i = 0; i < octets; ++i)
                                   pixels[i] = uchar(i);
                           });
    } else if (sorte == "fils") {
        rejointe = courseEntreFils();
    } else if (sorte == "aucune") {
        int premier = 0;
        int second = 0;
        rejointe = planter([&premier] { premier = 1; }, [&second] { second = 2; });
    } else if (sorte == "pool") {
        if (argc > 2)
            QThreadPool::globalInstance()->setMaxThreadCount(QByteArray(argv[2]).toInt());
        rejointe = tours();
    } else {
        return 4;
    }
    return rejointe ? 0 : 3;
}
