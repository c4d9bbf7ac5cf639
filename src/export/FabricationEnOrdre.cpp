#include "FabricationEnOrdre.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A buffer and the piece it holds once made.
struct Place
{
    QByteArray octets;
    bool faite = false;
};

class Atelier
{
public:
    Atelier(qsizetype morceaux, int fils, const std::function<void(qsizetype, QByteArray &)> &faire)
        : m_morceaux(morceaux)
        , m_places(std::size_t(2 * fils + 2))
        , m_faire(faire)
    {}

    // Makes pieces until none is left: each the next not taken, in the buffer that a piece a round
    // of buffers before it held, once that one was written.
    void travailler()
    {
        std::unique_lock verrou(m_mutex);
        for (;;) {
            const qsizetype i = m_suivant++;
            if (i >= m_morceaux)
                return;
            m_libre.wait(verrou, [&] { return i < m_liberes + qsizetype(m_places.size()); });
            Place &place = this->place(i);
            verrou.unlock();
            m_faire(i, place.octets);
            verrou.lock();
            place.faite = true;
            m_faite.notify_one();
        }
    }

    // Hands the pieces to the writer in order; each buffer goes back to the makers once the
    // writer has been given the next piece, so it no longer reads the bytes.
    bool ecrire(EcritureMorceaux &sortie)
    {
        for (qsizetype i = 0; i < m_morceaux; ++i) {
            Place &place = this->place(i);
            {
                std::unique_lock verrou(m_mutex);
                m_faite.wait(verrou, [&] { return place.faite; });
            }
            sortie.ecrire(place.octets);
            liberer(i);
        }
        const bool ecrit = sortie.terminer();
        liberer(m_morceaux);
        return ecrit;
    }

private:
    Place &place(qsizetype i) { return m_places[std::size_t(i % qsizetype(m_places.size()))]; }

    // The pieces before `jusqua` are written: their buffers are free.
    void liberer(qsizetype jusqua)
    {
        {
            const std::lock_guard verrou(m_mutex);
            for (qsizetype i = m_liberes; i < jusqua; ++i)
                place(i).faite = false;
            m_liberes = jusqua;
        }
        m_libre.notify_all();
    }

    const qsizetype m_morceaux;
    std::vector<Place> m_places;
    const std::function<void(qsizetype, QByteArray &)> &m_faire;
    std::mutex m_mutex;
    std::condition_variable m_faite; // a piece is made: the writer waits for it
    std::condition_variable m_libre; // buffers are free: the makers wait for them
    qsizetype m_suivant = 0;         // the next piece to make
    qsizetype m_liberes = 0;         // pieces whose buffer is free again
};

} // namespace

bool fabriquerEnOrdre(EcritureMorceaux &sortie, qsizetype morceaux, int fils,
                      const std::function<void(qsizetype, QByteArray &)> &faire)
{
    fils = int(std::clamp<qsizetype>(fils, 1, std::max<qsizetype>(morceaux, 1)));
    Atelier atelier(morceaux, fils, faire);
    std::vector<std::jthread> ouvriers;
    for (int f = 0; f < fils; ++f)
        ouvriers.emplace_back([&atelier] { atelier.travailler(); });
    return atelier.ecrire(sortie);
}

int filsFabrication()
{
    return std::clamp(QThread::idealThreadCount() - 1, 1, 4);
}
