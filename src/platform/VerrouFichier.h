#pragma once

#include "Erreur.h"

#include <QString>

// Holding a file so that other openers, this program's other copies included, find it in use.
// On Windows an open that shares nothing; elsewhere an exclusive advisory lock, which every copy
// of the program asks for before it reads or rewrites a shared file.
class VerrouFichier
{
public:
    explicit VerrouFichier(const QString &chemin);
    ~VerrouFichier();
    VerrouFichier(const VerrouFichier &) = delete;
    VerrouFichier &operator=(const VerrouFichier &) = delete;

    // False when the file does not exist or another opener holds it.
    bool tenu() const;
    // True only when the file exists and another opener holds it.
    bool refuse() const { return m_refuse; }
    // Why the file is not held when nobody else holds it, naming it: it is missing
    // (FichierAbsent), it is not a regular file (refused without waiting on a named pipe) or it
    // cannot be opened. None while the file is held.
    const Erreur &erreur() const { return m_erreur; }
    // What holds the file (a descriptor, or a handle on Windows); -1 while it is not held. A
    // reader of the held file reads through it rather than opening the file again.
    qintptr poignee() const { return m_poignee; }

private:
    qintptr m_poignee = -1;
    bool m_refuse = false;
    Erreur m_erreur;
};
