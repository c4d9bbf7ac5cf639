#include "TravailFond.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

class Confiees;

// A task handed to the pool, which the caller owns and may take back before it starts.
class Tache final : public QRunnable
{
public:
    Tache(const std::function<void()> &travail, Confiees &confiees)
        : m_travail(travail)
        , m_confiees(confiees)
    {
        setAutoDelete(false);
    }

    void run() override;

private:
    const std::function<void()> &m_travail;
    Confiees &m_confiees;
};

// The hand-overs between a caller and its tasks go through a mutex of the standard library, not
// only through the pool's queue: the queue orders the same, but in Qt's own locks the thread
// sanitizer sees nothing, and only a hand-over it sees lets it tell a task's race from a sound
// one. One for all calls, so that a task can take it before it reads anything of its own.
std::mutex g_passage;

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
        {
            const std::lock_guard verrou(g_passage);
            m_taches.push_back(std::make_unique<Tache>(travail, *this));
        }
        m_pool.start(m_taches.back().get());
    }

    // Said under the mutex, so that the caller cannot return, and this end, before the task lets
    // the mutex go: after that the task touches nothing of the call.
    void finir()
    {
        const std::lock_guard verrou(g_passage);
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
        std::unique_lock verrou(g_passage);
        m_fin.wait(verrou, [this] { return m_finies == m_taches.size(); });
    }

private:
    QThreadPool &m_pool;
    std::condition_variable m_fin;
    std::size_t m_finies = 0;
    std::vector<std::unique_ptr<Tache>> m_taches;
};

void Tache::run()
{
    {
        // What the caller wrote before it handed the task over is seen from here on.
        const std::lock_guard verrou(g_passage);
    }
    m_travail();
    m_confiees.finir();
}

} // namespace

namespace TravailFond {

void ensemble(const QList<std::function<void()>> &taches)
{
    QThreadPool &pool = *QThreadPool::globalInstance();
    if (taches.size() < 2 || pool.contains(QThread::currentThread())) {
        for (const std::function<void()> &tache : taches)
            tache();
        return;
    }
    Confiees confiees(pool);
    for (qsizetype i = 1; i < taches.size(); ++i)
        confiees.confier(taches[i]);
    taches.first()();
}

bool surFilPrincipal()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

} // namespace TravailFond
