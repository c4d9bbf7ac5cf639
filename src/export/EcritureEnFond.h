#pragma once

#include "EcritureMorceaux.h"

#include <condition_variable>
#include <mutex>
#include <thread>

// Writes the pieces of a file to a device on a thread of its own: the system copies a piece into
// the file while the next one is being made. The device is only touched by that thread until
// terminer() has returned.
class EcritureEnFond : public EcritureMorceaux
{
public:
    explicit EcritureEnFond(QIODevice &sortie);
    ~EcritureEnFond() override;

    EcritureEnFond(const EcritureEnFond &) = delete;
    EcritureEnFond &operator=(const EcritureEnFond &) = delete;

    // Waits for the piece before to be written, then hands this one over.
    void ecrire(QByteArrayView morceau) override;
    bool terminer() override;

private:
    void boucle();
    void attendreLibre(std::unique_lock<std::mutex> &verrou);

    QIODevice &m_sortie;
    std::mutex m_mutex;
    std::condition_variable m_signal;
    QByteArrayView m_morceau; // handed over, not yet written
    bool m_enAttente = false;
    bool m_fin = false;
    bool m_echec = false;
    std::thread m_fil; // last: it starts once the rest stands
};
