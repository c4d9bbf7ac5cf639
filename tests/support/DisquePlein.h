#pragma once

#include "EnvironnementTest.h"

#include <QString>
#include <QTemporaryDir>

// A folder on a small file system of its own that the test fills up, so that the system itself
// refuses the writes past what it holds (ENOSPC at write(), as a full disk does) and no layer of
// the program can hide the failure. The file system is a tmpfs mounted in a mount namespace of the
// test process's own, entered before main(): it vanishes with the process, whatever happens, and
// no other process sees it. Mounting needs the superuser (the tests run as root); elsewhere pret()
// is false and raison() says why, for SAUTER_SANS_DISQUE_PLEIN.
class DisquePlein
{
public:
    // Mounted over `dossier`, holding a copy of what it holds, given back untouched when the disk goes; an empty path
    // gives a fresh empty folder. Fails the test over the system's temporary folder or the test's program or data.
    explicit DisquePlein(const QString &dossier = {});
    ~DisquePlein();
    DisquePlein(const DisquePlein &) = delete;
    DisquePlein &operator=(const DisquePlein &) = delete;

    bool pret() const { return m_raison.isEmpty(); }
    QString raison() const { return m_raison; }

    QString dossier() const { return m_dossier; }
    QString chemin(const QString &relatif) const;

    // Leaves `libre` bytes free (rounded up to the system's page) and takes every other one.
    void remplir(qint64 libre = 0);
    // Room again, for the test's own writes.
    void liberer();
    // From now on the file system refuses every write, whoever writes, the superuser too
    // (EROFS), as a read-only volume does: a program folder the user may not write.
    void figer();

private:
    bool redimensionner(quint64 octets);

    QTemporaryDir m_racine;
    QString m_dossier;
    QString m_raison;
    bool m_monte = false;
};

// Skips the test, with the reason, where no small file system can be mounted.
#define SAUTER_SANS_DISQUE_PLEIN(disque)                                                                               \
    do {                                                                                                               \
        if (!(disque).pret())                                                                                          \
            QSKIP(qPrintable((disque).raison()));                                                                      \
    } while (false)
