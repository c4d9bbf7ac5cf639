#include "LecturePngBits.h"

#include "OctetsImage.h"

#include "platform/GrandesPages.h"

#include <QtEndian>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include <libdeflate.h>

namespace {

// A chunk's length and type before its data, its CRC after them.
constexpr qint64 EnteteChunk = 8;
constexpr qint64 CrcChunk = 4;
constexpr char Idat[] = "IDAT";

quint32 mot(const char *p)
{
    return qFromBigEndian<quint32>(p);
}

// The image data chunks from the first one on, their data joined: nothing where one the library
// would read is cut short, fails its CRC or passes its bounds. The run ends at the first chunk
// that is not image data, or where the bytes end after a whole chunk: the library reads no
// further once the stream has ended.
std::optional<QByteArray> donneesImage(OctetsImage &octets, const LecturePngBits::Debut &debut)
{
    QByteArray flux;
    QByteArray tampon;
    qint64 position = debut.position;
    qint64 longueur = debut.longueur;
    for (;;) {
        if (longueur > debut.chunkMax || flux.size() + longueur > debut.donneesMax)
            return std::nullopt;
        // The chunk's data and CRC, and the next chunk's header where there is one.
        const QByteArrayView lus = octets.lire(position, longueur + CrcChunk + EnteteChunk, tampon);
        if (lus.size() < longueur + CrcChunk)
            return std::nullopt;
        const quint32 crc = libdeflate_crc32(libdeflate_crc32(0, Idat, 4), lus.data(), std::size_t(longueur));
        if (crc != mot(lus.data() + longueur))
            return std::nullopt;
        flux.append(lus.first(qsizetype(longueur)));
        const QByteArrayView suivant = lus.sliced(qsizetype(longueur + CrcChunk));
        if (suivant.size() < EnteteChunk || std::memcmp(suivant.data() + 4, Idat, 4) != 0)
            return flux;
        position += longueur + CrcChunk + EnteteChunk;
        longueur = mot(suivant.data());
    }
}

struct LibererInflation
{
    void operator()(libdeflate_decompressor *d) const { libdeflate_free_decompressor(d); }
};

// The stream inflated into `bruts`: true when it gives exactly their bytes and ends with the data.
bool inflater(const QByteArray &flux, uchar *bruts, qint64 taille)
{
    const std::unique_ptr<libdeflate_decompressor, LibererInflation> inflation(libdeflate_alloc_decompressor());
    if (!inflation)
        throw std::bad_alloc();
    std::size_t lus = 0;
    return libdeflate_zlib_decompress_ex(inflation.get(), flux.constData(), std::size_t(flux.size()), bruts,
                                         std::size_t(taille), &lus, nullptr)
        == LIBDEFLATE_SUCCESS
        && lus == std::size_t(flux.size());
}

// The filters of PNG rows, one byte a pixel at most here: each byte predicted from the one before
// it (a), the one above it (b) and the one above that (c), and the row's byte added.
uchar paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return uchar(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Row `brute` (its filter's byte first) unfiltered into `ligne`, which may lie at or before it in
// the same memory: each byte is read before any byte of `ligne` at or after it is written. The row
// above is `dessus`, zeros for the first row (null). False for a filter the format has not.
bool defiltrer(const uchar *brute, const uchar *dessus, uchar *ligne, qsizetype n)
{
    const uchar filtre = brute[0];
    ++brute;
    if (filtre > 4)
        return false;
    if (filtre == 0 || (filtre == 2 && !dessus)) {
        std::memmove(ligne, brute, std::size_t(n));
        return true;
    }
    const auto haut = [dessus](qsizetype i) { return dessus ? int(dessus[i]) : 0; };
    for (qsizetype i = 0; i < n; ++i) {
        const int a = i > 0 ? ligne[i - 1] : 0;
        const int b = haut(i);
        const int c = i > 0 ? haut(i - 1) : 0;
        const int prediction = filtre == 1 ? a : filtre == 2 ? b : filtre == 3 ? (a + b) / 2 : paeth(a, b, c);
        ligne[i] = uchar(brute[i] + prediction);
    }
    return true;
}

// A row unfiltered made the picture's: its bits inverted where the picture's table is white first,
// those past its last pixel cleared.
void finir(uchar *ligne, qsizetype octets, int largeur, bool inverser)
{
    for (qsizetype i = 0; inverser && i < octets; ++i)
        ligne[i] = uchar(~ligne[i]);
    if (largeur % 8 != 0)
        ligne[octets - 1] &= uchar(0xff << (8 - largeur % 8));
}

} // namespace

namespace LecturePngBits {

bool lire(OctetsImage &octets, const Debut &debut, QImage &image)
{
    const std::optional<QByteArray> flux = donneesImage(octets, debut);
    if (!flux)
        return false;
    const qsizetype octetsLigne = (qsizetype(image.width()) + 7) / 8;
    const qsizetype pas = octetsLigne + 1; // a row's filter byte, then its bits
    const qsizetype hauteur = image.height();
    const qsizetype parLigne = image.bytesPerLine();
    const qint64 taille = qint64(pas) * hauteur;
    uchar *const pixels = image.bits();
    // The rows are inflated at the end of the picture's own memory where its rows leave each the
    // byte of a filter, and unfiltered from the first one up into their places, each at or before
    // its inflated bytes: no row is written over one not yet read. Otherwise into a buffer of their
    // own.
    QByteArray tampon;
    if (parLigne < pas)
        tampon = tamponGrandesPages(taille);
    uchar *const bruts =
        parLigne < pas ? reinterpret_cast<uchar *>(tampon.data()) : pixels + (parLigne * hauteur - taille);
    if (!inflater(*flux, bruts, taille))
        return false;
    for (qsizetype y = 0; y < hauteur; ++y) {
        uchar *ligne = pixels + y * parLigne;
        if (!defiltrer(bruts + y * pas, y > 0 ? ligne - parLigne : nullptr, ligne, octetsLigne))
            return false;
        // The row above, which this one was unfiltered against, is made the picture's now.
        if (y > 0)
            finir(ligne - parLigne, octetsLigne, image.width(), debut.inverser);
        std::memset(ligne + octetsLigne, 0, std::size_t(parLigne - octetsLigne));
    }
    if (hauteur > 0)
        finir(pixels + (hauteur - 1) * parLigne, octetsLigne, image.width(), debut.inverser);
    return true;
}

} // namespace LecturePngBits
