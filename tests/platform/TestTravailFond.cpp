#include "platform/TravailFond.h"

#include <QAtomicInt>
#include <QRunnable>
#include <QTest>
#include <QThreadPool>

#include <chrono>
#include <functional>
#include <mutex>
#include <semaphore>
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

} // namespace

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
        PoolOccupe occupe(fils);
        std::vector<int> runs(5, 0);
        TravailFond::ensemble(compteurs(runs));
        QVERIFY2(occupe.liberer(), "the call waited for the busy pool");
        QCOMPARE(runs, std::vector<int>(5, 1));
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
