#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Counts how often a file is written whole, as the system sees it: a new file renamed over it (an
// atomic replacement) or the file itself written and closed. Watches the file's folder, so that
// the file may not exist yet and may be replaced. Linux only (inotify); elsewhere `disponible()`
// is false and nothing is counted.
class EcrituresFichier
{
public:
    explicit EcrituresFichier(const QString &fichier);
    ~EcrituresFichier();
    EcrituresFichier(const EcrituresFichier &) = delete;
    EcrituresFichier &operator=(const EcrituresFichier &) = delete;

    bool disponible() const { return m_descripteur >= 0; }
    // The writes since the watch began or since the last call.
    int nouvelles();

private:
    int compter(std::uint32_t masque);

    int m_descripteur = -1;
    QByteArray m_nom;
    bool m_cree = false;    // appeared, not written through its name since
    bool m_modifie = false; // written through its name since its last close
};
