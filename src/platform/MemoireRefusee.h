#pragma once

#include "Erreur.h"

#include <QString>

#include <new>
#include <utility>

// The work of a command that holds a file in memory, an archive database and what is made from
// it, runs through this: memory the system refuses it at any stage (std::bad_alloc, which Qt's
// containers throw as the standard library's do) becomes Erreur::memoireRefusee naming the file,
// never the end of the program and of the sheet not yet saved. The work replaces files only
// through ecrireFichierAtomique, whole or not at all, and keeps its locks and temporary files in
// objects that go as the stack unwinds, so every file is then as it was. The result of the work
// is an Erreur or a Resultat.
template <typename Travail>
auto gererMemoireRefusee(const QString &chemin, Travail &&travail) -> decltype(travail())
{
    try {
        return std::forward<Travail>(travail)();
    } catch (const std::bad_alloc &) {
        return Erreur::memoireRefusee(chemin);
    }
}
