#include "TravailFond.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(Q_OS_UNIX)
#include <pthread.h>
#include <sys/mman.h>
#endif

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace {

class Confiees;

// A task handed to the pool, which the caller owns and may take back before it starts.
//
// The hand-overs between a caller and its tasks are told to the thread sanitizer, not only made
// through the pool's queue: the queue orders the same, but in Qt's own locks the sanitizer sees
// nothing, and only a hand-over it sees lets it tell a task's race from a sound one. Each is the
// call's own, so that it orders nothing but the call and its tasks: a hand-over shared by every call
// would order two tasks of one call through a call of their own made meanwhile, and hide their race.
// The caller publishes the task once it is made (release); the task reads that first (acquire),
// before anything else of its own, so that it sees what the caller wrote before the call.
class Tache final : public QRunnable
{
public:
    Tache(const std::function<void()> &travail, Confiees &confiees)
        : m_travail(travail)
        , m_confiees(confiees)
    {
        setAutoDelete(false);
    }

    void publier() { m_publiee.store(true, std::memory_order_release); }

    void run() override;

private:
    std::atomic<bool> m_publiee = false;
    const std::function<void()> &m_travail;
    Confiees &m_confiees;
};

// The tasks given to the pool, waited for when they go: whatever the caller did meanwhile, no
// task outlives what it captured.
class Confiees
{
public:
    explicit Confiees(QThreadPool &pool)
        : m_pool(pool)
    {}
    Confiees(const Confiees &) = delete;
    Confiees &operator=(const Confiees &) = delete;

    void confier(const std::function<void()> &travail)
    {
        m_taches.push_back(std::make_unique<Tache>(travail, *this));
        m_taches.back()->publier();
        m_pool.start(m_taches.back().get());
    }

    // Said under the call's mutex, so that the caller cannot return, and this end, before the task
    // lets the mutex go: after that the task touches nothing of the call. The caller, which takes
    // the mutex to wait, then sees all its tasks wrote.
    void finir()
    {
        const std::lock_guard verrou(m_verrou);
        ++m_finies;
        m_fin.notify_one();
    }

    // The tasks not started yet run here; those started are waited for.
    ~Confiees()
    {
        for (const auto &tache : m_taches) {
            if (m_pool.tryTake(tache.get()))
                tache->run();
        }
        std::unique_lock verrou(m_verrou);
        m_fin.wait(verrou, [this] { return m_finies == m_taches.size(); });
    }

private:
    QThreadPool &m_pool;
    std::mutex m_verrou;
    std::condition_variable m_fin;
    std::size_t m_finies = 0;
    std::vector<std::unique_ptr<Tache>> m_taches;
};

void Tache::run()
{
    // What the caller wrote before it handed the task over is seen from here on.
    const bool publiee = m_publiee.load(std::memory_order_acquire);
    Q_ASSERT(publiee);
    m_travail();
    m_confiees.finir();
}

// A thread the pool starts needs room for its stack. Where the system has none to give, Qt's pool
// keeps the task for a thread that never starts: the caller would wait for it for good, and so
// would the program at its end, which waits for the pool. The tasks then run on the calling
// thread. The room is looked for, and given back, just before the tasks are handed over.
bool placePourUnFil(const QThreadPool &pool)
{
#if defined(Q_OS_UNIX)
    std::size_t pile = std::size_t(pool.stackSize());
    if (pile == 0) {
        pthread_attr_t attributs;
        pthread_attr_init(&attributs);
        pthread_attr_getstacksize(&attributs, &pile);
        pthread_attr_destroy(&attributs);
    }
    // The thread's own data and its guard beside the stack.
    const std::size_t taille = pile + (std::size_t(1) << 20);
    void *place = mmap(nullptr, taille, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (place == MAP_FAILED)
        return false;
    munmap(place, taille);
#else
    Q_UNUSED(pool);
#endif
    return true;
}

} // namespace

namespace TravailFond {

void ensemble(const QList<std::function<void()>> &taches)
{
    // An exception must not leave a thread of the pool, where it would end the program: each task
    // keeps its own in its slot, for the caller to throw once the call is over.
    std::vector<std::exception_ptr> exceptions(std::size_t(taches.size()));
    QList<std::function<void()>> gardees;
    gardees.reserve(taches.size());
    for (qsizetype i = 0; i < taches.size(); ++i) {
        gardees.append([&taches, &exceptions, i] {
            try {
                taches[i]();
            } catch (...) {
                exceptions[std::size_t(i)] = std::current_exception();
            }
        });
    }
    QThreadPool &pool = *QThreadPool::globalInstance();
    if (taches.size() < 2 || pool.contains(QThread::currentThread()) || !placePourUnFil(pool)) {
        for (const std::function<void()> &tache : std::as_const(gardees))
            tache();
    } else {
        Confiees confiees(pool);
        for (qsizetype i = 1; i < gardees.size(); ++i)
            confiees.confier(gardees[i]);
        gardees.first()();
    }
    for (const std::exception_ptr &exception : exceptions) {
        if (exception)
            std::rethrow_exception(exception);
    }
}

void preparerFils()
{
    QThreadPool &pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    const int fils = pool.maxThreadCount();
    if (fils < 2)
        return;
#if defined(__GLIBC__)
    // glibc gives each thread that asks it for memory an arena of its own, 64 MB of address space
    // set aside: kept threads would hold most of a gigabyte of it for nothing, which a user who
    // caps the program's address space (ulimit -v) loses for his databases. The threads share
    // the arenas already made.
    mallopt(M_ARENA_MAX, 1);
#endif
    // Each task keeps its thread until every task has one, so that each runs on a thread of its
    // own; none waits long, should the pool start fewer.
    struct RendezVous
    {
        std::mutex verrou;
        std::condition_variable tous;
        int arrives = 0;
    };
    const auto rendezVous = std::make_shared<RendezVous>();
    for (int i = 0; i < fils; ++i) {
        pool.start([rendezVous, fils] {
            std::unique_lock verrou(rendezVous->verrou);
            ++rendezVous->arrives;
            rendezVous->tous.notify_all();
            rendezVous->tous.wait_for(verrou, std::chrono::seconds(2), [&] { return rendezVous->arrives == fils; });
        });
    }
}

bool surFilPrincipal()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

} // namespace TravailFond
