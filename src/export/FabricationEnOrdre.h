#pragma once

#include "EcritureMorceaux.h"

#include <QByteArray>

#include <functional>

// The pieces of a file made on several threads and handed to the writer in their order: piece i
// is made by faire(i, octets) into a buffer of its own, which it leaves the piece's size, while
// the pieces before it are written on the calling thread. A piece waits for a free buffer, and
// there are two a thread and two more, so a file of any size takes a few pieces' memory while
// the makers seldom wait for the writer. False when a write
// failed (EcritureMorceaux::terminer).
bool fabriquerEnOrdre(EcritureMorceaux &sortie, qsizetype morceaux, int fils,
                      const std::function<void(qsizetype, QByteArray &)> &faire);

// The threads a file is made on: the processor's, one left for the writer, a few at most (the
// writing itself then takes longer than the making).
int filsFabrication();
