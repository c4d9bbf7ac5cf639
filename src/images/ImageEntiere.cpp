#include "ImageEntiere.h"

#include "OctetsImage.h"

#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The bytes from a position on, one at a time, read in pieces.
class Flux
{
public:
    Flux(OctetsImage &octets, qint64 position)
        : m_octets(octets)
        , m_position(position)
    {}

    bool octet(uchar &o)
    {
        if (m_position < m_debutPiece || m_position >= m_debutPiece + m_piece.size()) {
            m_piece = m_octets.lire(m_position, Piece, m_tampon);
            m_debutPiece = m_position;
            if (m_piece.isEmpty())
                return false;
        }
        o = uchar(m_piece[m_position - m_debutPiece]);
        ++m_position;
        return true;
    }

    // Whether the next `n` bytes are there, passed.
    bool sauter(qint64 n)
    {
        m_position += n;
        return m_position <= m_octets.taille();
    }

private:
    static constexpr qint64 Piece = qint64(64) << 10;
    OctetsImage &m_octets;
    qint64 m_position;
    QByteArray m_tampon;
    QByteArrayView m_piece;
    qint64 m_debutPiece = 0;
};

// Runs of a bitmap compressed by runs, from `position`: whole when they reach the end-of-bitmap
// mark, or their last row, before the bytes end; the last row's pixels all given count as its
// end. Each run is taken as its bytes say, as the image library reads them.
bool runsEntiers(Flux flux, qint64 largeur, qint64 hauteur, bool quatreBits)
{
    qint64 x = 0;
    qint64 y = 0;
    while (y < hauteur) {
        uchar n = 0;
        uchar code = 0;
        if (!flux.octet(n))
            return y == hauteur - 1 && x >= largeur;
        if (!flux.octet(code))
            return false;
        if (n > 0) { // n pixels of one value
            x += n;
            continue;
        }
        switch (code) {
        case 0: // end of row
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return true;
        case 2: { // a jump, which never passes the last row
            uchar dx = 0;
            uchar dy = 0;
            if (!flux.octet(dx) || !flux.octet(dy))
                return false;
            x += dx;
            y = std::min(y + dy, hauteur - 1);
            break;
        }
        default: { // `code` pixels as they stand, in bytes padded to an even count
            const qint64 octets = quatreBits ? (code + 1) / 2 : code;
            if (!flux.sauter(octets + (octets & 1)))
                return false;
            x += code;
        }
        }
    }
    return true;
}

// A bitmap's header read as the image library reads it; whole when its rows, or its runs, are
// all there, or when the library refuses the header anyway (the bytes end within it).
bool bmpEntier(OctetsImage &octets)
{
    constexpr quint32 Rgb = 0, Rle8 = 1, Rle4 = 2, Champs = 3;
    QByteArray tampon;
    const QByteArray e = octets.lire(0, 14 + 40, tampon).toByteArray();
    if (e.size() < 14 + 4)
        return true;
    const auto u16 = [&e](int p) { return qFromLittleEndian<quint16>(e.constData() + p); };
    const auto i32 = [&e](int p) { return qFromLittleEndian<qint32>(e.constData() + p); };
    const qint32 debutLignes = i32(10);
    const quint32 tailleEntete = qFromLittleEndian<quint32>(e.constData() + 14);
    const bool complet = tailleEntete == 40 || tailleEntete == 64 || tailleEntete == 108 || tailleEntete == 124;
    // The oldest header (OS/2's) holds 12 bytes: a bitmap of a few rows is shorter than the others.
    if (e.size() < 14 + (complet ? 40 : 12))
        return true;
    // The oldest header holds its sizes in 16 bits, and no compression.
    const qint64 largeur = complet ? i32(18) : qint16(u16(18));
    const qint64 hauteurSignee = complet ? i32(22) : qint16(u16(20));
    const int plans = complet ? u16(26) : u16(22);
    const int bits = complet ? u16(28) : u16(24);
    const quint32 compression = complet ? qFromLittleEndian<quint32>(e.constData() + 30) : Rgb;
    const quint32 couleursDites = complet ? qFromLittleEndian<quint32>(e.constData() + 46) : 0;
    const qint64 hauteur = std::abs(hauteurSignee);
    const bool accepte = (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32) && plans == 1
        && (compression == Rgb || (bits == 4 && compression == Rle4) || (bits == 8 && compression == Rle8)
            || ((bits == 16 || bits == 32) && compression == Champs))
        && largeur > 0 && hauteur > 0 && hauteurSignee != INT_MIN && largeur * hauteur <= qint64(16384) * 16384;
    if (!accepte)
        return true;
    // The rows follow the header, the colour masks of a short header and the colour table; further
    // on where the file's header says so.
    qint64 position = 14 + qint64(tailleEntete);
    if (compression == Champs && tailleEntete < 108)
        position += 12;
    if (bits <= 8) {
        const qint64 couleurs = couleursDites ? couleursDites : qint64(1) << bits;
        if (couleurs > 256)
            return true;
        position += couleurs * (tailleEntete == 12 ? 3 : 4);
    }
    position = std::max<qint64>(position, debutLignes);
    if (compression == Rle4 || compression == Rle8)
        return runsEntiers(Flux(octets, position), largeur, hauteur, compression == Rle4);
    const qint64 ligne = (largeur * bits + 31) / 32 * 4;
    return octets.taille() >= position && (octets.taille() - position) / ligne >= hauteur;
}

} // namespace

namespace ImageEntiere {

bool entiere(OctetsImage &octets, const QByteArray &format)
{
    return format != "bmp" || bmpEntier(octets);
}

} // namespace ImageEntiere
