#include "TravailFond.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(Q_OS_LINUX)
#include <pthread.h>
#include <unistd.h>
#endif
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

class Confiees;

// A task handed to the pool. Whoever takes it first runs it: a thread of the pool that starts it,
// or the caller, which takes back every task no thread has started by the time its own is done.
// So the caller never waits for a task that is only queued, nor for one the pool gave to a thread
// the system refused to start, which never runs.
//
// The caller owns the task, but one it took after a thread of the pool had taken it off the queue:
// that thread may still come to it, finds it taken and deletes it; a thread that never started
// keeps it for good.
//
// The hand-overs between a caller and its tasks are told to the thread sanitizer, not only made
// through the pool's queue: the queue orders the same, but in Qt's own locks the sanitizer sees
// nothing, and only a hand-over it sees lets it tell a task's race from a sound one. Each is the
// call's own, so that it orders nothing but the call and its tasks: a hand-over shared by every call
// would order two tasks of one call through a call of their own made meanwhile, and hide their race.
// The caller publishes the task once it is made (release); the task reads that first (acquire),
// before anything else of its own, so that it sees what the caller wrote before the call.
//
// The sanitizer checks that first read itself against the task's making before it takes the order
// the read gives: where a thread of the pool takes the task off the queue as it ends another,
// without waiting to be woken (a wait it sees, through the C library), it would report that read
// against the allocation of the task. So the publication is told to it as well, on the task's own
// address, ahead of the read.
class Tache final : public QRunnable
{
public:
    Tache(const std::function<void()> &travail, Confiees &confiees)
        : m_travail(travail)
        , m_confiees(confiees)
    {
        setAutoDelete(false);
    }

    void publier()
    {
        m_etat.store(Publiee, std::memory_order_release);
#if defined(__SANITIZE_THREAD__)
        __tsan_release(this);
#endif
    }

    // The task's work, where the caller takes the task: none of the pool's threads took it; null
    // otherwise. Read before the task is let go: from then on, a thread of the pool that took it off
    // the queue may come to it and delete it.
    const std::function<void()> *reprendre()
    {
        const std::function<void()> &travail = m_travail;
        int attendu = Publiee;
        if (m_etat.compare_exchange_strong(attendu, Reprise, std::memory_order_release, std::memory_order_relaxed))
            return &travail;
        return nullptr;
    }

    void executer()
    {
        m_travail();
    }

    void run() override;

private:
    enum Etat { Nouvelle, Publiee, SurLePool, Reprise };

    std::atomic<int> m_etat = Nouvelle;
    const std::function<void()> &m_travail;
    Confiees &m_confiees;
};

// The tasks given to the pool, each run once when they go: whatever the caller did meanwhile, no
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

    // The tasks no thread started run here; those started are waited for.
    ~Confiees()
    {
        std::size_t surLePool = 0;
        for (std::unique_ptr<Tache> &tache : m_taches) {
            if (m_pool.tryTake(tache.get())) {
                tache->executer();
            } else if (const std::function<void()> *travail = tache->reprendre()) {
                static_cast<void>(tache.release());
                (*travail)();
            } else {
                ++surLePool;
            }
        }
        std::unique_lock verrou(m_verrou);
        m_fin.wait(verrou, [this, surLePool] { return m_finies == surLePool; });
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
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(this);
#endif
    // What the caller wrote before it handed the task over is seen from here on; or, where the
    // caller took the task back, that it let it go.
    int attendu = Publiee;
    if (m_etat.compare_exchange_strong(attendu, SurLePool, std::memory_order_acquire)) {
        m_travail();
        m_confiees.finir();
        return;
    }
    Q_ASSERT(attendu == Reprise);
    delete this;
}

// Yields until `fait()` holds, `ms` milliseconds at most: for what another thread or the system
// settles within moments.
template <typename Condition>
void attendreQue(Condition fait, int ms)
{
    const QDeadlineTimer echeance(ms);
    while (!fait() && !echeance.hasExpired())
        QThread::yieldCurrentThread();
}

#if defined(Q_OS_LINUX)
// The system counts a thread against the limits on processes (the user's, the container's) until
// it has let it go, a little after the thread's end is seen: once its number is gone from the
// process's threads.
void attendreLibere(pid_t fil)
{
    const QByteArray entree = QByteArrayLiteral("/proc/self/task/") + QByteArray::number(fil);
    attendreQue([&entree] { return ::access(entree.constData(), F_OK) != 0; }, 1000);
}

// A thread that only says its number, as the system counts it.
void *noterNumero(void *numero)
{
    *static_cast<pid_t *>(numero) = gettid();
    return nullptr;
}
#endif

// Whether the system lets the program start one more thread, with the stack the pool gives its
// own: one is started, and let go before the pool starts its. Qt's pool keeps a task for a thread
// the system refused (no room left for its stack, the limit on processes reached): the thread never
// starts and the pool waits for it for good, and with it the program at its end. So the pool is
// asked to start a thread only once the system has shown it has room for one.
bool placePourUnFil(const QThreadPool &pool)
{
#if defined(Q_OS_LINUX)
    pthread_attr_t attributs;
    pthread_attr_init(&attributs);
    pid_t numero = 0;
    pthread_t fil;
    // A stack size the system refuses, it refuses Qt's thread too.
    const bool pile = pool.stackSize() == 0 || pthread_attr_setstacksize(&attributs, pool.stackSize()) == 0;
    const bool parti = pile && pthread_create(&fil, &attributs, noterNumero, &numero) == 0;
    pthread_attr_destroy(&attributs);
    if (!parti)
        return false;
    pthread_join(fil, nullptr);
    attendreLibere(numero);
#else
    Q_UNUSED(pool);
#endif
    return true;
}

// The threads the pool wants once its first is started, until the others are.
int voulusEnsuite = 0;

// The threads the program started in the pool and keeps there for the run. Where they are as many
// as the pool may have, the pool starts none when it is handed a task (an idle thread takes it, or
// the task waits for one), so that no room need be looked for first: looking starts a thread and
// waits for the system to let it go, a few hundred microseconds a task, and dozens of milliseconds
// on a busy machine.
std::atomic<int> filsGardes = 0;

bool poolComplet(const QThreadPool &pool)
{
    const int gardes = filsGardes;
    return gardes > 0 && gardes == pool.maxThreadCount();
}

// Starts up to `voulus` threads of the pool, each once the system has shown room for it, and keeps
// them for the run: how many it started. Each task keeps its thread until every thread is
// started, so that each start makes a thread of its own (or takes one the pool had idle).
int demarrerFils(QThreadPool &pool, int voulus)
{
    pool.setExpiryTimeout(-1);
#if defined(__GLIBC__)
    // glibc gives each thread that asks it for memory an arena of its own, 64 MB of address space
    // set aside: kept threads would hold most of a gigabyte of it for nothing, which a user who
    // caps the program's address space (ulimit -v) loses for his databases. The threads share
    // the arenas already made.
    mallopt(M_ARENA_MAX, 1);
#endif
    struct Depart
    {
        std::mutex verrou;
        std::condition_variable fini;
        bool tousPartis = false;
    };
    const auto depart = std::make_shared<Depart>();
    int partis = 0;
    // A thread still ending a task (the first thread's, released just before) is no idle thread a
    // start can take: the pool would make another, and the starts would count fewer threads than
    // it holds.
    attendreQue([&pool] { return pool.activeThreadCount() == 0; }, 1000);
    while (partis < voulus && placePourUnFil(pool)) {
        pool.start([depart] {
            std::unique_lock verrou(depart->verrou);
            depart->fini.wait(verrou, [&] { return depart->tousPartis; });
        });
        ++partis;
    }
    const std::lock_guard verrou(depart->verrou);
    depart->tousPartis = true;
    depart->fini.notify_all();
    return partis;
}

// How long the end of the program waits for the threads of the pool to go idle: nothing of the
// program's runs on them by then, so a thread still counted busy after that is one that never
// started.
constexpr int DelaiFin = 5000;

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
    if (taches.size() < 2 || pool.contains(QThread::currentThread())) {
        for (const std::function<void()> &tache : std::as_const(gardees))
            tache();
    } else {
        qsizetype suivante = 1;
        {
            Confiees confiees(pool);
            for (; suivante < gardees.size() && (poolComplet(pool) || placePourUnFil(pool)); ++suivante)
                confiees.confier(gardees[suivante]);
            gardees.first()();
        }
        for (; suivante < gardees.size(); ++suivante)
            gardees[suivante]();
    }
    for (const std::exception_ptr &exception : exceptions) {
        if (exception)
            std::rethrow_exception(exception);
    }
}

Erreur preparerPremierFil()
{
    Q_ASSERT(surFilPrincipal());
    QThreadPool &pool = *QThreadPool::globalInstance();
    voulusEnsuite = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    // Qt starts a thread of its own for the session bus as the window makes its menu bar, and waits
    // for good for it where the system refuses it: the room for it is looked for here too.
    filsGardes = demarrerFils(pool, 1);
    if (filsGardes == 1 && placePourUnFil(pool))
        return {};
    return Erreur(Erreur::Cause::Refus,
                  QStringLiteral("Le système refuse au programme un fil d'exécution de plus (processus ou mémoire à "
                                 "leur limite) : sans lui, les fenêtres ne peuvent pas être dessinées. Le programme "
                                 "s'arrête."),
                  QStringLiteral("The system refuses the program one more thread (processes or memory at their "
                                 "limit): without it the windows cannot be drawn. The program stops."));
}

void preparerFils()
{
    Q_ASSERT(surFilPrincipal());
    QThreadPool &pool = *QThreadPool::globalInstance();
    const int voulus = std::exchange(voulusEnsuite, 0);
    filsGardes = 0;
    if (voulus > 0)
        pool.setMaxThreadCount(voulus);
    const int partis = demarrerFils(pool, pool.maxThreadCount());
    // The pool keeps to the threads it has: Qt's own work never asks it for one the system may
    // refuse.
    if (partis < pool.maxThreadCount())
        pool.setMaxThreadCount(std::max(partis, 1));
    filsGardes = partis;
}

bool laisserFils()
{
    // The pool lets its threads go once they are done.
    filsGardes = 0;
    return QThreadPool::globalInstance()->waitForDone(DelaiFin);
}

bool surFilPrincipal()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

} // namespace TravailFond
