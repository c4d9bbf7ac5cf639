// A database's text read from its container as the archive's commands read a database file, with
// the memory the system grants cut to 32 MiB, so that a refusal comes as readily as a text.
// Refused memory must turn into its message, which gives the text's size as its length field says
// and names the file, never into a crash; and it may be said only of a text that, at its length
// field's size, does not fit in the memory granted with all the reader asks for with it: the room
// after it, the two large pages more that place a text of a megabyte and more on whole large
// pages, and the header of Qt's array. A container is read exactly when its stream, inflated here
// without keeping the text, is whole within its length field; a text read keeps that room free
// after it; any other container is damaged, naming the file.
// As the archive's searches do, each text is made in the memory of the one read before.
// Input: one byte, the room kept after the text in kilobytes (archiving appends a record there),
// then the container.
#include "OptionsAsan.h"

#include "archive/FichierCompresse.h"
#include "platform/GrandesPages.h"

#include <QDir>
#include <QtEndian>

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// The bytes the sanitizer's allocator gave for the allocation beginning at `p`, as asked for.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void *p);

namespace {

// The sanitizer's options, every target's and then its own: it refuses any one allocation above
// this many MiB and hands back null, which Qt turns into std::bad_alloc, as when the system
// refuses. libFuzzer takes some 20 MiB at once as it starts, which sets the least.
constexpr std::string_view OptionsAsan = TREVOLUX_OPTIONS_ASAN ":allocator_may_return_null=1:max_allocation_size_mb=32";

constexpr qint64 memoireAccordee()
{
    qint64 mio = 0;
    for (const char c : OptionsAsan.substr(OptionsAsan.rfind('=') + 1))
        mio = 10 * mio + (c - '0');
    return mio << 20;
}

// What Qt asks of the allocator for an array beyond the bytes it is to hold (its header, the room
// of its final NUL), as the sanitizer's allocator counts it.
qint64 enteteTableau()
{
    constexpr qsizetype Octets = 1000;
    QByteArray tableau;
    tableau.reserve(Octets);
    return qint64(__sanitizer_get_allocated_size(tableau.data_ptr().d_ptr())) - Octets;
}

// The one allocation the reader makes for a text of `octets` bytes with `place` bytes after it,
// as it places them (placerEnGrandesPages): from a large page's half up, two large pages more, for
// the text to begin on one and end on one.
qint64 demandee(qint64 octets, qint64 place)
{
    const qint64 voulue = octets + place;
    static const qint64 entete = enteteTableau();
    return voulue + (voulue >= SeuilGrandesPages ? 2 * TailleGrandePage : 0) + entete;
}

const QString Chemin = QStringLiteral("/archives/ArchivePA.trvd");

QByteArray g_memoire; // the text read last

void exiger(bool vrai)
{
    if (!vrai)
        std::abort();
}

// Whether the container holds a whole stream that gives at most its length field, told by inflating
// it into a small buffer taken in turns: the text is never held, so no memory is refused.
bool fluxEntier(QByteArrayView conteneur, qint64 longueur)
{
    if (conteneur.size() < 4 || longueur < 0)
        return false;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        std::abort();
    zs.next_in = const_cast<Bytef *>(reinterpret_cast<const Bytef *>(conteneur.data() + 4));
    zs.avail_in = uInt(conteneur.size() - 4);
    Bytef tampon[1 << 16];
    int code = Z_OK;
    while (code == Z_OK && qint64(zs.total_out) <= longueur) {
        zs.next_out = tampon;
        zs.avail_out = sizeof tampon;
        code = inflate(&zs, Z_NO_FLUSH);
    }
    const bool entier = code == Z_STREAM_END && qint64(zs.total_out) <= longueur;
    inflateEnd(&zs);
    return entier;
}

// The size the message gives: the length field in whole megabytes.
bool tailleDite(const Erreur &erreur, qint64 longueur)
{
    const QString mo = QString::number((longueur + 500000) / 1000000);
    return erreur.message(Langue::Fr).contains(QStringLiteral(" tient ") + mo + QStringLiteral(" Mo "))
        && erreur.message(Langue::En).contains(QStringLiteral(" holds ") + mo + QStringLiteral(" MB "));
}

} // namespace

extern "C" const char *__asan_default_options()
{
    return OptionsAsan.data();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    if (taille < 1)
        return 0;
    const qsizetype place = qsizetype(donnees[0]) * 1024;
    const QByteArrayView conteneur(reinterpret_cast<const char *>(donnees) + 1, qsizetype(taille) - 1);
    const qint64 longueur = conteneur.size() >= 4 ? qFromLittleEndian<qint32>(conteneur.data()) : -1;
    Resultat<QByteArray> texte = FichierCompresse::texteBase(conteneur, Chemin, place, std::move(g_memoire));
    g_memoire.clear();
    const bool entier = fluxEntier(conteneur, longueur);
    if (texte.ok()) {
        exiger(entier && texte.valeur->capacity() - texte.valeur->size() >= place);
        g_memoire = std::move(*texte.valeur);
        return 0;
    }
    const Erreur &erreur = texte.erreur;
    exiger(erreur.detail() == QDir::toNativeSeparators(Chemin));
    if (erreur.cause() == Erreur::Cause::TropGrand)
        exiger(demandee(longueur, place) > memoireAccordee() && tailleDite(erreur, longueur));
    else
        exiger(erreur.cause() == Erreur::Cause::FichierEndommage && !entier);
    return 0;
}
