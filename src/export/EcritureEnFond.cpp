/*
 * Writes pieces to the device on a worker thread, one piece pending at a time: ecrire waits for
 * the previous piece and then hands over the next. terminer waits for the last write and reports
 * whether every write succeeded.
 */
#include "EcritureEnFond.h"

EcritureEnFond::EcritureEnFond(QIODevice &sortie)
    : m_sortie(sortie)
    , m_fil([this] { boucle(); })
{}

EcritureEnFond::~EcritureEnFond()
{
    {
        const std::lock_guard verrou(m_mutex);
        m_fin = true;
    }
    m_signal.notify_all();
    m_fil.join();
}

void EcritureEnFond::ecrire(QByteArrayView morceau)
{
    {
        std::unique_lock verrou(m_mutex);
        attendreLibre(verrou);
        // After a failure, later pieces are dropped unwritten.
        if (m_echec)
            return;
        m_morceau = morceau;
        m_enAttente = true;
    }
    m_signal.notify_all();
}

bool EcritureEnFond::terminer()
{
    std::unique_lock verrou(m_mutex);
    attendreLibre(verrou);
    return !m_echec;
}

void EcritureEnFond::attendreLibre(std::unique_lock<std::mutex> &verrou)
{
    m_signal.wait(verrou, [this] { return !m_enAttente; });
}

void EcritureEnFond::boucle()
{
    std::unique_lock verrou(m_mutex);
    for (;;) {
        m_signal.wait(verrou, [this] { return m_enAttente || m_fin; });
        // The thread quits only once nothing is pending, so a piece already handed over is written
        // before join returns.
        if (!m_enAttente)
            return;
        const QByteArrayView morceau = m_morceau;
        // Unlocked while writing, so the caller can make the next piece meanwhile.
        verrou.unlock();
        const bool ecrit = m_sortie.write(morceau.data(), morceau.size()) == morceau.size();
        verrou.lock();
        m_echec = m_echec || !ecrit;
        m_enAttente = false;
        m_signal.notify_all();
    }
}
