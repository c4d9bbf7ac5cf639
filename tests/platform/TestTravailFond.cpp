#include "PlafondMemoire.h"
#include "PoolUnFil.h"

#include "platform/TravailFond.h"

#include <QAtomicInt>
#include <QImage>
#include <QRunnable>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <semaphore>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Qt's pool hands a task over under locks of its own, which the thread sanitizer does not see: as
// TravailFond does, the task is made under a mutex of the standard library, and takes it before it
// reads anything of the test's, so that the sanitizer sees the hand-over.
std::mutex g_passage;

class TacheTest final : public QRunnable
{
public:
    explicit TacheTest(std::function<void()> travail)
        : m_travail(std::move(travail))
    {}

    void run() override
    {
        {
            const std::lock_guard verrou(g_passage);
        }
        m_travail();
    }

private:
    std::function<void()> m_travail;
};

// Runs travail on a thread of Qt's global pool; the pool deletes the task once it ran.
void confier(std::function<void()> travail)
{
    TacheTest *tache = nullptr;
    {
        const std::lock_guard verrou(g_passage);
        tache = new TacheTest(std::move(travail));
    }
    QThreadPool::globalInstance()->start(tache);
}

// The tasks of a call: task i counts its runs in its own slot.
QList<std::function<void()>> compteurs(std::vector<int> &runs)
{
    QList<std::function<void()>> taches;
    for (std::size_t i = 0; i < runs.size(); ++i)
        taches.append([&runs, i] { ++runs[i]; });
    return taches;
}

// The global pool limited to some threads while it lives.
class PoolLimite
{
public:
    explicit PoolLimite(int fils)
        : m_avant(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(fils);
    }
    ~PoolLimite() { QThreadPool::globalInstance()->setMaxThreadCount(m_avant); }
    PoolLimite(const PoolLimite &) = delete;
    PoolLimite &operator=(const PoolLimite &) = delete;

private:
    int m_avant;
};

// Every thread of the pool busy with other work until liberer(). Should the test wait for what
// the pool cannot start, each busy thread gives up after a while, so that the test fails instead
// of hanging.
class PoolOccupe
{
public:
    explicit PoolOccupe(int fils)
        : m_limite(fils)
        , m_fils(fils)
    {
        for (int i = 0; i < fils; ++i) {
            confier([this] {
                m_occupes.release();
                if (!m_fin.try_acquire_for(std::chrono::seconds(10)))
                    m_abandons.fetchAndAddRelaxed(1);
                m_finis.release();
            });
        }
        for (int i = 0; i < fils; ++i)
            m_occupes.acquire();
    }
    ~PoolOccupe() { liberer(); }
    PoolOccupe(const PoolOccupe &) = delete;
    PoolOccupe &operator=(const PoolOccupe &) = delete;

    // Whether every busy thread lasted until now: nothing waited for them.
    bool liberer()
    {
        const int fils = std::exchange(m_fils, 0);
        m_fin.release(fils);
        for (int i = 0; i < fils; ++i)
            m_finis.acquire();
        return m_abandons.loadRelaxed() == 0;
    }

private:
    PoolLimite m_limite;
    int m_fils;
    // Semaphores of the standard library, whose hand-overs the thread sanitizer sees.
    std::counting_semaphore<> m_occupes{0};
    std::counting_semaphore<> m_fin{0};
    std::counting_semaphore<> m_finis{0};
    QAtomicInt m_abandons;
};

// Should the call under test wait for good, the test fails rather than hang: after 20 s the
// watch ends the program with the reason.
class Guet
{
public:
    explicit Guet(const char *raison)
        : m_fil([this, raison] {
            if (!m_fini.try_acquire_for(std::chrono::seconds(20)))
                qFatal("%s", raison);
        })
    {}
    ~Guet()
    {
        m_fini.release();
        m_fil.join();
    }
    Guet(const Guet &) = delete;
    Guet &operator=(const Guet &) = delete;

private:
    std::binary_semaphore m_fini{0};
    std::thread m_fil;
};

} // namespace

// The thread sanitizer's build runs on a pool of one thread (tests/support/PoolUnFil.cpp): pooled
// threads of Qt that go idle in turn are reported there, in Qt's own bookkeeping, which the
// sanitizer cannot follow. It tests the pools of several threads in this test's second run, where
// it is told of that bookkeeping, as the other builds do in every run.
#define SAUTER_PLUSIEURS_FILS(fils)                                                                                    \
    do {                                                                                                               \
        if ((fils) > 1 && !PoolUnFil::plusieursFils())                                                                 \
            QSKIP("this run keeps Qt's pool to one thread");                                                           \
    } while (false)

class TestTravailFond : public QObject
{
    Q_OBJECT

private slots:
    // Every task runs once, whatever the pool, and its result is there when the call returns.
    void chaqueTacheUneFois_data()
    {
        QTest::addColumn<int>("taches");
        QTest::addColumn<int>("fils");
        for (const int fils : {1, 4}) {
            for (const int taches : {0, 1, 2, 7, 100})
                QTest::addRow("%d tasks, pool of %d", taches, fils) << taches << fils;
        }
    }
    void chaqueTacheUneFois()
    {
        QFETCH(int, taches);
        QFETCH(int, fils);
        SAUTER_PLUSIEURS_FILS(fils);
        const PoolLimite limite(fils);
        std::vector<int> runs(std::size_t(taches), 0);
        TravailFond::ensemble(compteurs(runs));
        QCOMPARE(runs, std::vector<int>(std::size_t(taches), 1));
    }

    // The pool's threads all busy with work that lasts: the caller runs the tasks itself rather
    // than wait for threads that will not come.
    void poolOccupe_data()
    {
        QTest::addColumn<int>("fils");
        QTest::addRow("pool of one thread") << 1;
        QTest::addRow("pool of three threads") << 3;
    }
    void poolOccupe()
    {
        QFETCH(int, fils);
        SAUTER_PLUSIEURS_FILS(fils);
        PoolOccupe occupe(fils);
        std::vector<int> runs(5, 0);
        TravailFond::ensemble(compteurs(runs));
        QVERIFY2(occupe.liberer(), "the call waited for the busy pool");
        QCOMPARE(runs, std::vector<int>(5, 1));
    }

    // A task that throws, as one the system refuses memory does, stops no other task, wherever it
    // runs: once all have run, the caller gets the first exception in the tasks' order.
    void tachesQuiLancent_data()
    {
        QTest::addColumn<int>("fils");
        QTest::addColumn<int>("taches");
        QTest::addColumn<QList<int>>("lancent");
        for (const int fils : {1, 4}) {
            QTest::addRow("one task, pool of %d", fils) << fils << 1 << QList<int>{0};
            QTest::addRow("the caller's own task, pool of %d", fils) << fils << 3 << QList<int>{0};
            QTest::addRow("a task handed over, pool of %d", fils) << fils << 3 << QList<int>{2};
            QTest::addRow("several, pool of %d", fils) << fils << 6 << QList<int>{4, 1, 5};
        }
    }
    void tachesQuiLancent()
    {
        QFETCH(int, fils);
        QFETCH(int, taches);
        QFETCH(QList<int>, lancent);
        SAUTER_PLUSIEURS_FILS(fils);
        const PoolLimite limite(fils);
        std::vector<int> runs(std::size_t(taches), 0);
        QList<std::function<void()>> liste;
        for (int i = 0; i < taches; ++i) {
            liste.append([&runs, &lancent, i] {
                ++runs[std::size_t(i)];
                if (lancent.contains(i))
                    throw std::runtime_error(std::to_string(i));
            });
        }
        QString lancee;
        try {
            TravailFond::ensemble(liste);
        } catch (const std::runtime_error &e) {
            lancee = QString::fromStdString(e.what());
        }
        QCOMPARE(lancee, QString::number(*std::min_element(lancent.cbegin(), lancent.cend())));
        QCOMPARE(runs, std::vector<int>(std::size_t(taches), 1));
    }

    // With no room left for the stack of a new thread, the call runs its tasks on the calling
    // thread: Qt's pool would keep a task for a thread that never starts, and the call, then the
    // program's end, would wait for it for good. No thread of the pool is left to take the tasks.
    // The sanitizers' own memory is set aside as they start: the cap refuses the thread's stack in
    // their builds too.
    void sansPlacePourUnFil()
    {
        const PoolLimite limite(4);
        QThreadPool::globalInstance()->waitForDone();
        std::vector<int> runs(3, 0);
        {
            const Guet guet("the call waited for a thread that never started");
            const PlafondMemoire plafond(qint64(1) << 20);
            TravailFond::ensemble(compteurs(runs));
        }
        QCOMPARE(runs, std::vector<int>(3, 1));
        QVERIFY2(QThreadPool::globalInstance()->waitForDone(5000), "the pool holds a task for a thread never started");
    }

    // Qt's own work on the pool (the smooth scaling of a large picture, as windows paint) waits
    // for the threads it hands its parts to: started ahead and kept, they take the parts even
    // when the system has no room left for a new thread's stack. The thread sanitizer's build
    // checks the threads started ahead under a cap on processes instead (TestFilsRefuses).
    void filsPrepares()
    {
#if defined(__SANITIZE_THREAD__)
        QSKIP("the thread sanitizer's own allocator stops the program where the system refuses it memory");
#endif
        const PoolLimite limite(4);
        QThreadPool *pool = QThreadPool::globalInstance();
        const int expiration = pool->expiryTimeout();
        pool->waitForDone();
        TravailFond::preparerFils();
        QTRY_COMPARE(pool->activeThreadCount(), 0);
        QImage image(3000, 3000, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkCyan);
        QImage reduite;
        {
            const Guet guet("Qt's work waited for a thread that never started");
            const PlafondMemoire plafond(qint64(4) << 20);
            reduite = image.scaled(600, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        pool->setExpiryTimeout(expiration);
        QCOMPARE(reduite.size(), QSize(600, 600));
    }

    // Work asked for by a task of the pool, which holds the pool's only thread.
    void appelDansUneTache()
    {
        const PoolLimite limite(1);
        std::vector<int> runs(3, 0);
        std::binary_semaphore fin{0};
        confier([&] {
            TravailFond::ensemble(compteurs(runs));
            fin.release();
        });
        QVERIFY2(fin.try_acquire_for(std::chrono::seconds(10)), "the task waited for work queued behind it");
        QCOMPARE(runs, std::vector<int>(3, 1));
    }

    void filPrincipal()
    {
        QVERIFY(TravailFond::surFilPrincipal());
        bool ailleurs = true;
        std::thread([&ailleurs] { ailleurs = TravailFond::surFilPrincipal(); }).join();
        QVERIFY(!ailleurs);
    }
};

QTEST_GUILESS_MAIN(TestTravailFond)
#include "TestTravailFond.moc"
