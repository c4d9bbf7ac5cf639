#pragma once

#include <QString>

#include <optional>

// What tells one state of a file from another without reading it, from one look at the file:
// where it is (device and node), its kind, its size, and its times to the nanosecond. A file
// replaced by another, grown or shrunk, or written again, has another state; caches of files
// the program reads often (the settings, the lists) keep the state they read.
struct EtatFichier
{
    quint64 disque = 0;
    quint64 noeud = 0;
    bool ordinaire = false;
    qint64 taille = 0;
    qint64 modifieNs = 0;
    qint64 changeNs = 0;

    bool operator==(const EtatFichier &) const = default;
};

// Nothing for a missing path (or one that cannot be looked at).
std::optional<EtatFichier> etatFichier(const QString &chemin);
