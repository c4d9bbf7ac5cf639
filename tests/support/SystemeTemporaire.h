#pragma once

#include <QString>

// The system's temporary folder of the runs is this folder, made when missing and open to every
// user as the real one is, while the object lives: a test that makes it refuse mounts a disk of
// its own there, and the real one, which may hold the test's own program and data, stays in
// sight.
class SystemeTemporaire
{
public:
    explicit SystemeTemporaire(const QString &dossier);
    ~SystemeTemporaire();
    SystemeTemporaire(const SystemeTemporaire &) = delete;
    SystemeTemporaire &operator=(const SystemeTemporaire &) = delete;

    const QString &dossier() const { return m_dossier; }

private:
    QString m_dossier;
};
