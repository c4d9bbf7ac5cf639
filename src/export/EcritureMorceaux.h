#pragma once

#include <QByteArrayView>
#include <QIODevice>

// Where the pieces of a file go, one at a time and in order. A piece is the writer's only during
// the call: the caller makes the next piece in the same memory.
class EcritureMorceaux
{
public:
    virtual ~EcritureMorceaux() = default;

    // Once a write failed, nothing more is written.
    virtual void ecrire(QByteArrayView morceau) = 0;

    // False when a write failed.
    virtual bool terminer() = 0;
};

// Writes each piece into the device before it returns, on the caller's thread.
class EcritureDirecte : public EcritureMorceaux
{
public:
    explicit EcritureDirecte(QIODevice &sortie)
        : m_sortie(sortie)
    {}

    void ecrire(QByteArrayView morceau) override
    {
        m_echec = m_echec || m_sortie.write(morceau.data(), morceau.size()) != morceau.size();
    }
    bool terminer() override { return !m_echec; }

private:
    QIODevice &m_sortie;
    bool m_echec = false;
};
