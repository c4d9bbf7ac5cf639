#pragma once

#include "ProgrammeExterne.h"

#include <QString>

#include <memory>

// Another program that holds the lock of a file or a folder (flock(1), as every copy of the
// program takes it) until the test lets it go. Should the program under test wait on it for
// good, it lets go by itself after a while, so that the test fails instead of hanging.
class VerrouAilleurs
{
public:
    // Held once the constructor returns, when tenu() says so.
    explicit VerrouAilleurs(const QString &chemin);

    // Whether flock(1) is there and holds the lock; why not in raison().
    bool tenu() const { return m_tenu; }
    const QString &raison() const { return m_raison; }

    // Lets the lock go: the holder ends at once, without waiting for it.
    void lacher();
    // Whether the holder ended, the lock with it, within delaiMs.
    bool fini(int delaiMs);

private:
    std::unique_ptr<ProgrammeExterne> m_programme;
    bool m_tenu = false;
    QString m_raison;
};
