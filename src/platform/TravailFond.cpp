#include "TravailFond.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <vector>

namespace {

// A task handed to the pool, which the caller owns and may take back before it starts.
class Tache final : public QRunnable
{
public:
    Tache(const std::function<void()> &travail, QSemaphore &finies)
        : m_travail(travail)
        , m_finies(finies)
    {
        setAutoDelete(false);
    }

    void run() override
    {
        m_travail();
        m_finies.release();
    }

private:
    const std::function<void()> &m_travail;
    QSemaphore &m_finies;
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
        m_taches.push_back(std::make_unique<Tache>(travail, m_finies));
        m_pool.start(m_taches.back().get());
    }

    // The tasks not started yet run here; those started are waited for.
    ~Confiees()
    {
        for (const auto &tache : m_taches) {
            if (m_pool.tryTake(tache.get()))
                tache->run();
        }
        m_finies.acquire(int(m_taches.size()));
    }

private:
    QThreadPool &m_pool;
    QSemaphore m_finies;
    std::vector<std::unique_ptr<Tache>> m_taches;
};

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
