#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The least that reading and writing an archive database can cost on this machine, without the
// product's container code, so that the floors of the archive's benchmarks show what that code
// adds: the file read whole, its stream inflated in one call by the fastest inflater here
// (libdeflate), a text packed in one call by the fastest deflater here (isa-l's at its fastest
// level, which packs several times faster than zlib's and libdeflate's fastest and smaller, its
// state made once for the run) and written atomically, synced. Any failure ends the benchmark.
namespace PlancherBase {

// The text of the database, made in the memory of `memoire` when it is large enough, as the
// product keeps a repeated search's.
QByteArray lire(const QString &chemin, QByteArray memoire = {});

// The container of the text.
QByteArray compresser(QByteArrayView texte);

// The container of the text replacing the file, as every file the program replaces is replaced.
void ecrire(const QString &chemin, QByteArrayView texte);

} // namespace PlancherBase
