#include "LectureBmp.h"

#include <QtEndian>

#include <cstring>
#include <vector>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define LECTURE_BMP_SSSE3 1
#endif

namespace {

template <typename T>
T entier(QByteArrayView octets, qsizetype position)
{
    return qFromLittleEndian<T>(octets.data() + position);
}

// Each pixel's blue, green and red bytes are read as one 32-bit word whose top byte, the next
// pixel's blue or the row's padding, is replaced by an opaque alpha; the row's last pixel is read
// byte by byte, since the bytes may end right after it.
void ligneSimple(const uchar *source, quint32 *cible, int debut, int largeur)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    for (int x = debut; x < largeur - 1; ++x) {
        quint32 pixel;
        std::memcpy(&pixel, source + 3 * x, 4);
        cible[x] = pixel | 0xff000000u;
    }
    const uchar *dernier = source + 3 * (largeur - 1);
    cible[largeur - 1] = qRgb(dernier[2], dernier[1], dernier[0]);
}

#ifdef LECTURE_BMP_SSSE3

// Four pixels at a time, their twelve bytes spread into four words by one shuffle. The sixteen
// bytes loaded reach four bytes past those pixels, so the last pixels of a row, whose bytes may
// end the file, are left to the plain loop.
__attribute__((target("ssse3"))) void lignePar4(const uchar *source, quint32 *cible, int largeur)
{
    const __m128i repartir = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    int x = 0;
    for (; x + 6 <= largeur; x += 4) {
        const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + 3 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(cible + x),
                         _mm_or_si128(_mm_shuffle_epi8(octets, repartir), opaque));
    }
    ligneSimple(source, cible, x, largeur);
}

#endif

using Ligne = void (*)(const uchar *, quint32 *, int);

Ligne convertisseurLigne()
{
#ifdef LECTURE_BMP_SSSE3
    if (__builtin_cpu_supports("ssse3"))
        return lignePar4;
#endif
    return [](const uchar *source, quint32 *cible, int largeur) { ligneSimple(source, cible, 0, largeur); };
}

} // namespace

namespace LectureBmp {

bool commeBmpSimple(QByteArrayView debut)
{
    return debut.size() >= Entetes && debut[0] == 'B' && debut[1] == 'M' && entier<quint32>(debut, 10) == Entetes
        && entier<quint32>(debut, 14) == 40 && entier<qint32>(debut, 18) > 0 && entier<qint32>(debut, 22) > 0
        && entier<quint16>(debut, 26) == 1 && entier<quint16>(debut, 28) == 24 && entier<quint32>(debut, 30) == 0
        && entier<quint32>(debut, 46) == 0;
}

std::optional<Entete> entete(QByteArrayView octets)
{
    if (!commeBmpSimple(octets))
        return std::nullopt;
    const qint32 largeur = entier<qint32>(octets, 18);
    const qint32 hauteur = entier<qint32>(octets, 22);
    if ((octets.size() - Entetes) / octetsParLigne(largeur) < hauteur)
        return std::nullopt;
    return Entete{QSize(largeur, hauteur), entier<qint32>(octets, 38), entier<qint32>(octets, 42)};
}

void decoderLignes(QByteArrayView octets, const Entete &entete, uchar *pixels, qsizetype octetsLigne, int debut,
                   int fin)
{
    static const Ligne convertir = convertisseurLigne();
    const int largeur = entete.taille.width();
    const int hauteur = entete.taille.height();
    const qsizetype ligne = octetsParLigne(largeur);
    // The bitmap's rows go from the bottom up.
    const auto *source = reinterpret_cast<const uchar *>(octets.data()) + Entetes + (hauteur - fin) * ligne;
    for (int y = fin - 1; y >= debut; --y, source += ligne)
        convertir(source, reinterpret_cast<quint32 *>(pixels + y * octetsLigne), largeur);
}

void reduire(QByteArrayView octets, const Entete &entete, QSize taille, uchar *pixels, qsizetype octetsLigne)
{
    const int largeur = entete.taille.width();
    const int hauteur = entete.taille.height();
    const int largeurReduite = taille.width();
    const int hauteurReduite = taille.height();
    const qsizetype ligne = octetsParLigne(largeur);
    const auto *lignes = reinterpret_cast<const uchar *>(octets.data()) + Entetes;
    // Where each block of columns starts, the last one's end after it.
    std::vector<int> colonnes(std::size_t(largeurReduite) + 1);
    for (int x = 0; x <= largeurReduite; ++x)
        colonnes[std::size_t(x)] = int(qint64(x) * largeur / largeurReduite);
    // Blue, green and red of each block, summed over the rows of its band.
    std::vector<quint64> sommes(std::size_t(largeurReduite) * 3);
    for (int y = 0; y < hauteurReduite; ++y) {
        const int haut = int(qint64(y) * hauteur / hauteurReduite);
        const int bas = int(qint64(y + 1) * hauteur / hauteurReduite);
        std::fill(sommes.begin(), sommes.end(), 0);
        for (int rangee = haut; rangee < bas; ++rangee) {
            // The bitmap's rows go from the bottom up.
            const uchar *source = lignes + qsizetype(hauteur - 1 - rangee) * ligne;
            quint64 *somme = sommes.data();
            for (int x = 0; x < largeurReduite; ++x, somme += 3) {
                for (int colonne = colonnes[std::size_t(x)]; colonne < colonnes[std::size_t(x) + 1]; ++colonne) {
                    somme[0] += source[3 * colonne];
                    somme[1] += source[3 * colonne + 1];
                    somme[2] += source[3 * colonne + 2];
                }
            }
        }
        auto *cible = reinterpret_cast<QRgb *>(pixels + y * octetsLigne);
        const quint64 *somme = sommes.data();
        for (int x = 0; x < largeurReduite; ++x, somme += 3) {
            const quint64 n = quint64(bas - haut) * quint64(colonnes[std::size_t(x) + 1] - colonnes[std::size_t(x)]);
            const auto moyenne = [n](quint64 total) { return int((total + n / 2) / n); };
            cible[x] = qRgb(moyenne(somme[2]), moyenne(somme[1]), moyenne(somme[0]));
        }
    }
}

} // namespace LectureBmp
