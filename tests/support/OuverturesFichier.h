#pragma once

#include <QString>

// How many times a file is opened from now on, as the system sees it (Linux: inotify): a file
// read twice is opened twice, whatever layer reads it.
class OuverturesFichier
{
public:
    explicit OuverturesFichier(const QString &chemin);
    ~OuverturesFichier();
    OuverturesFichier(const OuverturesFichier &) = delete;
    OuverturesFichier &operator=(const OuverturesFichier &) = delete;

    // The openings since the watch began; -1 when the file cannot be watched.
    int nombre();

private:
    int m_inotify = -1;
    int m_nombre = 0;
};
