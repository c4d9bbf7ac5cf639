// The container reader on a text packed for real, its framing fuzzed: zlib's checksum refuses
// nearly every change made to the stream itself, so here the fuzzer changes the text before it is
// packed, and the length field and the stream's end after. Input: nine bytes of choices, then the
// text:
//   0     zlib level (the byte modulo 10)
//   1..4  a signed little-endian number: the length field, or what is added to the text's length
//   5     bit 0 set: the number is the length field as it stands
//   6     bytes cut off the end of the stream
//   7     bytes of the text added after a whole stream
//   8     bytes the reader keeps free after the text, in tens
// The reader makes the text in the memory of the last one it gave, as the archive's searches do.
// A whole stream whose length field holds at least its text, within the cap, reads as exactly
// that text with the room asked for after it, and its beginning is taken for a database; anything
// else is refused, and a length field beyond the cap is no database's beginning either.
#include "archive/FichierCompresse.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr qsizetype TailleChoix = 9;

QByteArray g_memoire; // the text read last

QByteArray flux(QByteArrayView texte, int niveau)
{
    uLongf taille = compressBound(uLong(texte.size()));
    QByteArray octets(qsizetype(taille), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(octets.data()), &taille, reinterpret_cast<const Bytef *>(texte.data()),
                  uLong(texte.size()), niveau)
        != Z_OK)
        std::abort();
    octets.truncate(qsizetype(taille));
    return octets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArrayView entree(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    if (entree.size() < TailleChoix)
        return 0;
    const QByteArrayView texte = entree.sliced(TailleChoix);
    const qint64 nombre = qFromLittleEndian<qint32>(entree.data() + 1);
    const auto longueur = qint32((entree[5] & 1) ? nombre : texte.size() + nombre);
    const int coupure = quint8(entree[6]);
    const qsizetype suite = coupure ? 0 : std::min(qsizetype(quint8(entree[7])), texte.size());
    const qsizetype place = 10 * qsizetype(quint8(entree[8]));

    QByteArray conteneur(4, Qt::Uninitialized);
    qToLittleEndian(longueur, conteneur.data());
    const QByteArray f = flux(texte, quint8(entree[0]) % 10);
    conteneur += f.first(std::max<qsizetype>(f.size() - coupure, 0));
    conteneur += texte.first(suite);

    const bool debutBase = FichierCompresse::commenceCommeBase(
        QByteArrayView(conteneur).first(std::min(conteneur.size(), qsizetype(FichierCompresse::DebutLu))),
        conteneur.size());
    const bool admise = coupure == 0 && longueur >= texte.size() && longueur <= FichierCompresse::TailleMaximale;
    const auto lu = FichierCompresse::decompresser(conteneur, nullptr, place, std::move(g_memoire));
    if (admise && (!lu || *lu != texte || lu->capacity() - lu->size() < place || !debutBase))
        std::abort();
    if (!admise && lu)
        std::abort();
    g_memoire = lu.value_or(QByteArray());
    if ((longueur < 0 || longueur > FichierCompresse::TailleMaximale) && debutBase)
        std::abort();
    return 0;
}
