#include "ConversionBmp.h"

#include <QtEndian>

#include <cstring>

#include <immintrin.h>

namespace {

constexpr qsizetype Entetes = 14 + 40;

template <typename T>
T entier(QByteArrayView octets, qsizetype position)
{
    return qFromLittleEndian<T>(octets.data() + position);
}

qsizetype octetsParRangee(int largeur)
{
    return (qsizetype(largeur) * 3 + 3) / 4 * 4;
}

// Eight pixels at a time: the 24 bytes of their colours loaded with the next eight, the second
// four pixels' twelve bytes moved into the upper half, each pixel's three bytes spread into a word
// with an opaque alpha. The load passes the eight pixels by eight bytes: the last pixels of a row,
// whose bytes may end the bitmap, are left to the plain loop. Gives the pixels done.
[[gnu::target("avx2")]] int rangeeAvx2(const uchar *source, quint32 *cible, int largeur)
{
    const __m256i moities = _mm256_setr_epi32(0, 1, 2, 3, 3, 4, 5, 6);
    const __m256i repartir = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1, 3, 4,
                                              5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i opaque = _mm256_set1_epi32(int(0xff000000u));
    int x = 0;
    for (; x + 11 <= largeur; x += 8) {
        const __m256i octets = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(source + 3 * x));
        const __m256i places = _mm256_shuffle_epi8(_mm256_permutevar8x32_epi32(octets, moities), repartir);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(cible + x), _mm256_or_si256(places, opaque));
    }
    return x;
}

// One row from pixel `debut` on: blue, green, red into a word whose top byte is an opaque alpha.
void rangeeSimple(const uchar *source, quint32 *cible, int debut, int largeur)
{
    for (int x = debut; x < largeur; ++x) {
        const uchar *pixel = source + 3 * x;
        cible[x] = 0xff000000u | quint32(pixel[2]) << 16 | quint32(pixel[1]) << 8 | pixel[0];
    }
}

} // namespace

namespace ConversionBmp {

bool bmpSimple(QByteArrayView octets)
{
    if (octets.size() < Entetes || octets[0] != 'B' || octets[1] != 'M' || entier<quint32>(octets, 10) != Entetes
        || entier<quint32>(octets, 14) != 40 || entier<quint16>(octets, 26) != 1 || entier<quint16>(octets, 28) != 24
        || entier<quint32>(octets, 30) != 0)
        return false;
    const qint32 largeur = entier<qint32>(octets, 18);
    const qint32 hauteur = entier<qint32>(octets, 22);
    return largeur > 0 && hauteur > 0 && (octets.size() - Entetes) / octetsParRangee(largeur) >= hauteur;
}

bool convertir(QByteArrayView octets, QImage &image)
{
    if (!bmpSimple(octets))
        return false;
    static const bool avx2 = __builtin_cpu_supports("avx2");
    const QSize taille(entier<qint32>(octets, 18), entier<qint32>(octets, 22));
    if (image.size() != taille || image.format() != QImage::Format_RGB32 || !image.isDetached())
        image = QImage(taille, QImage::Format_RGB32);
    const qsizetype pas = octetsParRangee(taille.width());
    const uchar *source = reinterpret_cast<const uchar *>(octets.data()) + Entetes;
    // The bitmap's first row is the picture's last.
    for (int y = taille.height() - 1; y >= 0; --y, source += pas) {
        auto *cible = reinterpret_cast<quint32 *>(image.scanLine(y));
        rangeeSimple(source, cible, avx2 ? rangeeAvx2(source, cible, taille.width()) : 0, taille.width());
    }
    image.setDotsPerMeterX(entier<qint32>(octets, 38));
    image.setDotsPerMeterY(entier<qint32>(octets, 42));
    return true;
}

} // namespace ConversionBmp
