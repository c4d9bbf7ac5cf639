#include "LectureBmp.h"

#include "OctetsImage.h"
#include "ReductionBoites.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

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

// Rows are read in bands of about this many bytes: a file's are read into a buffer of that size.
constexpr qint64 OctetsBande = qint64(4) << 20;

int rangeesParBande(qsizetype ligne)
{
    return int(std::max<qint64>(1, OctetsBande / ligne));
}

// The rows [premiere, premiere + nombre) as stored (the first one the bottom row of the picture),
// one after the other, from a file in `tampon`; null when the bytes stop short of them.
const uchar *rangees(OctetsImage &octets, QByteArray &tampon, qsizetype ligne, int premiere, int nombre)
{
    const qint64 longueur = qint64(nombre) * ligne;
    const QByteArrayView lues = octets.lire(LectureBmp::Entetes + qint64(premiere) * ligne, longueur, tampon);
    return lues.size() == longueur ? reinterpret_cast<const uchar *>(lues.data()) : nullptr;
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

std::optional<Entete> entete(QByteArrayView debut, qint64 taille)
{
    if (!commeBmpSimple(debut))
        return std::nullopt;
    const qint32 largeur = entier<qint32>(debut, 18);
    const qint32 hauteur = entier<qint32>(debut, 22);
    if ((taille - Entetes) / octetsParLigne(largeur) < hauteur)
        return std::nullopt;
    return Entete{QSize(largeur, hauteur), entier<qint32>(debut, 38), entier<qint32>(debut, 42)};
}

bool decoder(OctetsImage &octets, const Entete &entete, uchar *pixels, qsizetype octetsLigne)
{
    static const Ligne convertir = convertisseurLigne();
    const int largeur = entete.taille.width();
    const int hauteur = entete.taille.height();
    const qsizetype ligne = octetsParLigne(largeur);
    const int parBande = rangeesParBande(ligne);
    QByteArray tampon;
    // The bitmap's rows go from the bottom up: the band of the picture's rows [haut, bas) is
    // stored from row hauteur - bas on.
    for (int haut = 0; haut < hauteur; haut += parBande) {
        const int bas = std::min(hauteur, haut + parBande);
        const uchar *source = rangees(octets, tampon, ligne, hauteur - bas, bas - haut);
        if (!source)
            return false;
        for (int y = bas - 1; y >= haut; --y, source += ligne)
            convertir(source, reinterpret_cast<quint32 *>(pixels + y * octetsLigne), largeur);
    }
    return true;
}

bool reduire(OctetsImage &octets, const Entete &entete, QSize taille, uchar *pixels, qsizetype octetsLigne)
{
    const int hauteur = entete.taille.height();
    const qsizetype ligne = octetsParLigne(entete.taille.width());
    const int parBande = rangeesParBande(ligne);
    ReductionBoites reduction(entete.taille, taille, ReductionBoites::Pixels::Bgr24);
    QByteArray tampon;
    for (int y = 0; y < taille.height(); ++y) {
        // The block's rows, stored from the bottom up, a band at a time.
        const int fin = hauteur - reduction.debutBloc(y);
        for (int premiere = hauteur - reduction.debutBloc(y + 1); premiere < fin; premiere += parBande) {
            const int nombre = std::min(parBande, fin - premiere);
            const uchar *source = rangees(octets, tampon, ligne, premiere, nombre);
            if (!source)
                return false;
            for (int k = 0; k < nombre; ++k)
                reduction.ajouter(source + k * ligne);
        }
        reduction.terminer(reinterpret_cast<QRgb *>(pixels + y * octetsLigne));
    }
    return true;
}

} // namespace LectureBmp
