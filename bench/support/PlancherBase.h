#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The least that reading and writing an archive database can cost on this machine, without the
// product's container code, so that the floors of the archive's benchmarks show what that code
// adds: the file read whole, its stream inflated in one call by the fastest inflater here
// (libdeflate), a text packed in one call by the fastest deflater here (isa-l's at its fastest
// level, which packs several times faster than zlib's and libdeflate's fastest and smaller, a
// state made once for each thread that packs) and written atomically, synced. Any failure ends
// the benchmark.
namespace PlancherBase {

// The text of the database, made in the memory of `memoire` when it is large enough, as the
// product keeps a repeated search's.
QByteArray lire(const QString &chemin, QByteArray memoire = {});

// The container of the text.
QByteArray compresser(QByteArrayView texte);

// The container of the text replacing the file, as every file the program replaces is replaced.
void ecrire(const QString &chemin, QByteArrayView texte);

// A text packed in two parts side by side, as the merge packs its own: each part's blocks packed
// on the thread that asks, with that thread's own state, the first part's ending on a byte, so
// that the last's follow them in one stream. This one packs a part in one call.
struct Partie
{
    QByteArray blocs;
    quint32 adler = 1;    // of the part's text
    qsizetype taille = 0; // of the part's text
};
Partie compresserPartie(QByteArrayView texte, bool derniere);

// The last part handed over in runs, each packed where it lies as it comes, none gathered, by
// isa-l's stream with the state of the thread that packs, which packs nothing else meanwhile.
class Suite
{
public:
    explicit Suite(qsizetype tailleVisee);
    void ajouter(QByteArrayView morceau);
    Partie terminer();

private:
    void deflater(bool fin);

    Partie m_partie;
};

// The container of the first part's text followed by the last's: one zlib stream under the whole
// text's checksum.
QByteArray joindre(const Partie &premiere, const Partie &derniere);

} // namespace PlancherBase
