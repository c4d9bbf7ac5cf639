#pragma once

#include <QByteArrayView>
#include <QtEndian>

#include <algorithm>

#include <bit>
#include <cstdint>
#include <cstring>

// Eight bytes of text looked at in one go. The database text is tens of megabytes of fields a few
// bytes long: its scans find the bytes they stop at a word at a time, not a byte at a time.
namespace MotOctets {

inline constexpr qsizetype Taille = 8;

// The eight bytes at p, the first in the lowest bits whatever the processor.
inline std::uint64_t lire(const char *p)
{
    return qFromLittleEndian<quint64>(p);
}

// The same, read no further than fin: the bytes past it are zeros.
inline std::uint64_t lire(const char *p, const char *fin)
{
    if (fin - p >= Taille)
        return lire(p);
    char octets[Taille] = {};
    std::memcpy(octets, p, std::size_t(fin - p));
    return lire(octets);
}

// Stores the eight bytes of a word at p, in the order lire() took them.
inline void ecrire(char *p, std::uint64_t mot)
{
    qToLittleEndian<quint64>(mot, p);
}

// The high bit of every byte of the word equal to c, and no other bit (no carry crosses a byte).
inline std::uint64_t egaux(std::uint64_t mot, char c)
{
    constexpr std::uint64_t Bas = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t x = mot ^ (0x0101010101010101ULL * std::uint8_t(c));
    return ~(((x & Bas) + Bas) | x | Bas);
}

// Where the first byte a mask marks lies in its word (the mask is not zero).
inline qsizetype premier(std::uint64_t masque)
{
    return std::countr_zero(masque) / 8;
}

// How many leading bytes two texts share, compared a word at a time.
inline qsizetype longueurCommune(QByteArrayView a, QByteArrayView b)
{
    const qsizetype taille = std::min(a.size(), b.size());
    qsizetype n = 0;
    for (; n + Taille <= taille; n += Taille) {
        if (const std::uint64_t differents = lire(a.data() + n) ^ lire(b.data() + n))
            return n + std::countr_zero(differents) / 8;
    }
    while (n < taille && a[n] == b[n])
        ++n;
    return n;
}

// How many bytes a mask marks: the marks summed into the top byte by one multiplication (no
// processor instruction for counting bits is taken for granted).
inline qsizetype nombre(std::uint64_t masque)
{
    return qsizetype(((masque >> 7) * 0x0101010101010101ULL) >> 56);
}

} // namespace MotOctets
