#pragma once

#include "Erreur.h"

#include <QImage>
#include <QString>

#include <new>
#include <utility>

// The work of a command that holds a file in memory, an archive database, a sheet file, a picture
// and what is made from them, runs through this: memory the system refuses it at any stage
// (std::bad_alloc, which Qt's containers throw as the standard library's do) becomes the command's
// refusal, never the end of the program and of the sheet not yet saved. The work replaces files
// only through ecrireFichierAtomique, whole or not at all, and keeps its locks and temporary files
// in objects that go as the stack unwinds, so every file is then as it was. `refus` gives the
// result of the work refused so.
template <typename Travail, typename Refus>
auto gererMemoireRefusee(Travail &&travail, Refus &&refus) -> decltype(travail())
{
    try {
        return std::forward<Travail>(travail)();
    } catch (const std::bad_alloc &) {
        return std::forward<Refus>(refus)();
    }
}

// The same for work whose result is an Erreur or a Resultat: Erreur::memoireRefusee naming the file.
template <typename Travail>
auto gererMemoireRefusee(const QString &chemin, Travail &&travail) -> decltype(travail())
{
    return gererMemoireRefusee(std::forward<Travail>(travail), [&chemin] { return Erreur::memoireRefusee(chemin); });
}

// Qt says that the system refused memory to a picture by a null picture, and to a decoder or an
// encoder by a plain failure, where its containers throw std::bad_alloc. These turn that into the
// same exception, so that the commands meet refused memory in one form:

// A picture Qt made or converted from a picture that is not null: null only when its memory was
// refused.
QImage exigerImage(QImage image);

// After a decoder or an encoder failed without saying why: the system is asked for the bytes the
// work takes, and refuses them when memory is what it lacked. Throws std::bad_alloc then; returns
// otherwise, the failure being the picture's own.
void exigerMemoire(qint64 octets);

// What Qt takes of its own as it reads, writes or draws a picture: its reader, a decoder's state
// and buffers, a painter's. Asked for before Qt is called (exigerMemoireQt), so that memory refused
// is met in the program's own requests: an exception that passes through Qt's image code leaves
// what it held held (the lock of its image plugins, which every later reading then waits for).
inline constexpr qint64 MemoireQt = qint64(1) << 20;
inline void exigerMemoireQt()
{
    exigerMemoire(MemoireQt);
}
