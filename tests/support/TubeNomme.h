#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A named pipe where the program expects a file, to show that the program never waits on one.
// Should it open the pipe the usual way (a regression), it would wait for good for something to
// write into it: a watch thread then opens the other end after a few seconds, which lets the
// program go on, and bloque() tells the test that it waited.
class TubeNomme
{
public:
    // The pipe takes the place of what the path held.
    explicit TubeNomme(const QString &chemin);
    ~TubeNomme();
    TubeNomme(const TubeNomme &) = delete;
    TubeNomme &operator=(const TubeNomme &) = delete;

    bool cree() const { return m_cree; }
    // Whether the program was found waiting on the pipe.
    bool bloque() const { return m_bloque; }

private:
    void surveiller();

    QByteArray m_nom;
    bool m_cree = false;
    std::atomic<bool> m_fin = false;
    std::atomic<bool> m_bloque = false;
    std::thread m_veille;
};
