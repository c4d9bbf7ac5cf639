#pragma once

#include "platform/Erreur.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <limits>
#include <memory>
#include <optional>

// The container of every archive database: the length of the text it holds as a 32-bit signed
// little-endian integer, then that text as one zlib stream. Nothing else is in it: no signature,
// no version, no checksum but the stream's own.
//
// A container comes from disk and may be damaged or hostile, so its length field is never taken
// on trust: it only bounds the text. The stream must end within it; a text shorter than the
// length field is read (the field sizes a buffer, as it always has), a longer one or a damaged
// stream is refused whole, and nothing is written from it.
//
// Containers are read and packed whole, each in one call: inflated by libdeflate, several times
// faster than zlib, and deflated by isa-l's deflater at its fastest level, several times faster
// than zlib's and libdeflate's fastest and into a smaller stream. The stream is a zlib stream all
// the same, which every reader of the format reads. zlib itself only looks at the beginning of a
// file (commenceCommeBase), which libdeflate cannot do.
namespace FichierCompresse {

// The most the length field, a 32-bit signed integer, can say: no text above it can be packed,
// and none below it is refused for its size. A database as large as the machine's memory holds
// is read; one larger is said to be so, never called damaged.
inline constexpr qint64 TailleMaximale = std::numeric_limits<qint32>::max();

// The largest container a text within TailleMaximale gives, this writer's, zlib's or libdeflate's:
// barely compressed, plus the stream's framing.
qint64 tailleConteneurMaximale();

// The container of a text, packed at the deflater's fastest level, as every database of the
// program is; nothing when the text is above the cap. std::bad_alloc when the memory to pack it is
// refused.
std::optional<QByteArray> compresser(QByteArrayView texte, QString *erreur = nullptr);

// The container of a text handed over in slices: a command that builds a database from the lines
// of others hands them over as it goes. The slices are gathered in a buffer of a megabyte, packed
// each time it fills (a slice of a megabyte or more where it lies) by isa-l's deflater at its
// fastest level, as compresser packs: the text is never joined, so that a merge neither holds nor
// faults in memory the size of its result. A text in two parts can have its second, the suite,
// packed on another thread while the first is: the container holds one zlib stream all the same,
// the first part's blocks aligned on a byte and the suite's following them, without the first
// part's history, under the checksum of the whole text.
class Compression
{
public:
    // `tailleVisee`, the text's expected size, sizes the stream's buffer at first; a stream that
    // needs more only makes it grow.
    explicit Compression(qsizetype tailleVisee);
    ~Compression();
    Compression(const Compression &) = delete;
    Compression &operator=(const Compression &) = delete;

    void ajouter(QByteArrayView morceau);

    // What comes after every slice of this one, made once and kept by it; its slices may be
    // handed over on another thread than this one's.
    Compression &suite(qsizetype tailleVisee);

    // The container of the slices, then of the suite's; nothing when the text is above the cap.
    // Nothing may be added after.
    std::optional<QByteArray> terminer(QString *erreur = nullptr);

private:
    struct Flux;
    // Gives a state back to those kept for the next texts.
    struct RendreFlux
    {
        void operator()(Flux *flux) const;
    };
    enum class Fin { Aucune, Alignee, Finale };

    static std::unique_ptr<Flux, RendreFlux> prendreFlux();

    void deflater(QByteArrayView octets, Fin fin);

    qint64 m_taille = 0;                      // of the text so far
    std::unique_ptr<Flux, RendreFlux> m_flux; // the deflater's state, while the text is within the cap
    // The buffers are made when the first bytes come, on the thread that packs them: the two parts
    // of a merge fault their memory in side by side, and a text packed where it lies gathers no
    // slices.
    QByteArray m_morceaux;      // the slices gathered since the last packing
    qsizetype m_rassembles = 0; // bytes of them
    qsizetype m_premiereTaille; // of the stream's buffer
    QByteArray m_conteneur;     // the length field's and the stream header's place, then the blocks so far
    quint32 m_adler = 1;        // the text's checksum so far
    bool m_echec = false;       // the deflater refused
    std::unique_ptr<Compression> m_suite;
};

// The text of a container. Bytes after the end of the stream are ignored. `place` bytes are kept
// free after the text, so that a caller who appends that much never copies it again. The text is
// made in the memory of `memoire` (an earlier text, whose bytes are lost) when it is large enough.
std::optional<QByteArray> decompresser(QByteArrayView conteneur, QString *erreur = nullptr, qsizetype place = 0,
                                       QByteArray memoire = {});

// The same for the container of a database file, named in the reason there is no text: the file
// is damaged (Erreur::endommage), or its text, of the size its length field gives, is more than
// the memory the system grants the program (Erreur::Cause::TropGrand).
Resultat<QByteArray> texteBase(QByteArrayView conteneur, const QString &chemin, qsizetype place = 0,
                               QByteArray memoire = {});

// The bytes a look at a file's beginning reads to tell whether it is a database.
inline constexpr qint64 DebutLu = 4096;

// Whether a file of `taille` bytes that begins with `debut` begins as a container: a length field
// within the cap, a size within the largest container, and the start of a zlib stream that
// inflates without error and within the length. Enough to tell a database from a text, a PDF or a
// sheet file without reading it whole.
bool commenceCommeBase(QByteArrayView debut, qint64 taille);

// The text of a container file. A missing, empty, oversized or damaged file gives nothing.
std::optional<QByteArray> lire(const QString &chemin, QString *erreur = nullptr, qsizetype place = 0,
                               QByteArray memoire = {});

// Packs the text into the file, replacing it atomically: on failure the old file stays whole.
bool ecrire(const QString &chemin, QByteArrayView texte, QString *erreur = nullptr);

} // namespace FichierCompresse

// Writes the container of the source file over the destination. A missing or empty source, or
// any failure, leaves the destination as it was.
bool CompresserFichier(const QString &source, const QString &destination, QString *erreur = nullptr);

// Writes the text of the container file at source over the destination. A missing, empty or
// damaged source, or any failure, leaves the destination as it was.
bool DecompresserFichier(const QString &source, const QString &destination, QString *erreur = nullptr);
