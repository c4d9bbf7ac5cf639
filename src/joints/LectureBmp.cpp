#include "LectureBmp.h"

#include <QtEndian>

#include <cstring>

namespace {

template <typename T>
T entier(QByteArrayView octets, qsizetype position)
{
    return qFromLittleEndian<T>(octets.data() + position);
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

// Each pixel's blue, green and red bytes are read as one 32-bit word whose top byte, the next
// pixel's blue or the row's padding, is replaced by an opaque alpha; the row's last pixel is read
// byte by byte, since the bytes may end right after it.
void decoderLignes(QByteArrayView octets, const Entete &entete, uchar *pixels, qsizetype octetsLigne, int debut,
                   int fin)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    const int largeur = entete.taille.width();
    const int hauteur = entete.taille.height();
    const qsizetype ligne = octetsParLigne(largeur);
    // The bitmap's rows go from the bottom up.
    const auto *source = reinterpret_cast<const uchar *>(octets.data()) + Entetes + (hauteur - fin) * ligne;
    for (int y = fin - 1; y >= debut; --y, source += ligne) {
        auto *cible = reinterpret_cast<quint32 *>(pixels + y * octetsLigne);
        for (int x = 0; x < largeur - 1; ++x) {
            quint32 pixel;
            std::memcpy(&pixel, source + 3 * x, 4);
            cible[x] = pixel | 0xff000000u;
        }
        const uchar *dernier = source + 3 * (largeur - 1);
        cible[largeur - 1] = qRgb(dernier[2], dernier[1], dernier[0]);
    }
}

} // namespace LectureBmp
