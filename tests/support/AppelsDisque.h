#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <vector>

// The syncs of files and the names given to them, as the system gets them, in their order: the test
// program's own fdatasync, fsync, rename and linkat stand in front of the system's (linked into
// the tests that name this, and into no other) and pass every call on, or refuse it with the code
// a failing disk gives. Its write passes the bytes on, or changes them as a failing disk stores
// them. One watch at a time, from any thread.
struct AppelDisque
{
    enum Sorte {
        Synchro, // fdatasync or fsync
        Nommage, // rename or linkat: the file takes a name
    } sorte;
    ino_t noeud;   // the file's
    QString cible; // the name a Nommage gives it, absolute
};

class SuiviDisque
{
public:
    SuiviDisque();
    ~SuiviDisque();
    SuiviDisque(const SuiviDisque &) = delete;
    SuiviDisque &operator=(const SuiviDisque &) = delete;

    // The calls made since the watch began.
    std::vector<AppelDisque> appels() const;
    // Every call of that name ("fdatasync", "fsync", "rename", "linkat") from now on fails with
    // this errno and does nothing (0: they pass again).
    void refuser(const QByteArray &appel, int code);
    // Every write holding this text from now on reaches the file with the text's first byte
    // changed, while the write reports success (empty: writes pass as they are).
    void alterer(const QByteArray &texte);
};
