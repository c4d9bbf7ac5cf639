#include "AppareilImage.h"

#include "OctetsImage.h"
#include "SuiviImage.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The bytes are read this many at a time.
constexpr qint64 Piece = qint64(64) << 10;

} // namespace

AppareilImage::AppareilImage(OctetsImage &octets)
    : m_octets(octets)
    , m_suivi(SuiviImage::pour(octets.lire(0, SuiviImage::Debut, m_tampon)))
    , m_fin(octets.taille())
    , m_permis(permisEntete())
{
    // Unbuffered: each read of the decoder is one read here, and one that gets nothing is one
    // the decoder asked for.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

AppareilImage::~AppareilImage() = default;

qint64 AppareilImage::permisEntete() const
{
    return m_suivi && m_suivi->suitSesBlocs() ? m_octets.taille() : EnteteMax;
}

bool AppareilImage::entiere() const
{
    return !m_suivi || m_suivi->entiere(m_auBout);
}

qint64 AppareilImage::readData(char *data, qint64 longueur)
{
    return lire(data, longueur, false);
}

qint64 AppareilImage::readLineData(char *data, qint64 longueur)
{
    return lire(data, longueur, true);
}

// Up to `longueur` bytes, up to the end of the line where `ligne`; a read that gets nothing is one
// past the end. Called from inside the decoders, which keep what they hold when an exception
// passes through them: memory refused is a failed read, noted.
qint64 AppareilImage::lire(char *data, qint64 longueur, bool ligne)
{
    try {
        return lireMorceaux(data, longueur, ligne);
    } catch (const std::bad_alloc &) {
        m_memoireRefusee = true;
        return -1;
    }
}

qint64 AppareilImage::lireMorceaux(char *data, qint64 longueur, bool ligne)
{
    qint64 donnes = 0;
    bool finLigne = false;
    while (donnes < longueur && !finLigne) {
        QByteArrayView piece = disponibles(pos() + donnes);
        if (piece.isEmpty())
            break;
        piece.truncate(qsizetype(std::min<qint64>(piece.size(), longueur - donnes)));
        const qsizetype saut = ligne ? piece.indexOf('\n') : -1;
        finLigne = saut >= 0;
        if (finLigne)
            piece.truncate(saut + 1);
        std::memcpy(data + donnes, piece.data(), size_t(piece.size()));
        donnes += piece.size();
    }
    if (donnes == 0 && longueur > 0)
        m_auBout = true;
    return donnes;
}

// The bytes from `position` as far as the piece read holds them, and no further than the
// picture's; the piece from `position` is read where it does not hold it.
QByteArrayView AppareilImage::disponibles(qint64 position)
{
    if (position >= size())
        return {};
    if (position < m_debut || position >= m_debut + m_piece.size()) {
        suivreJusqua(position);
        m_piece = m_octets.lire(position, Piece, m_tampon);
        m_debut = position;
        suivre(m_piece, position);
    }
    const qint64 fin = std::min(m_debut + m_piece.size(), size());
    return m_piece.sliced(qsizetype(position - m_debut), qsizetype(std::max<qint64>(fin - position, 0)));
}

// The bytes from `position` on that the follower has not been given yet.
void AppareilImage::suivre(QByteArrayView octets, qint64 position)
{
    const qint64 deja = m_suivis - position;
    if (!m_suivi || deja < 0 || deja >= octets.size())
        return;
    const QByteArrayView nouveaux = octets.sliced(qsizetype(deja));
    const qint64 fin = m_suivi->suivre(nouveaux, m_suivis);
    m_suivis += nouveaux.size();
    // Its verdict then stands: no byte is given to it again, none being read past the end.
    if (fin >= 0) {
        m_fin = std::min(m_fin, fin);
        m_suivis = m_fin;
    }
}

// The decoder passed over bytes (it seeks forward): the follower is given them first, in their
// order.
void AppareilImage::suivreJusqua(qint64 position)
{
    // In a buffer of their own: the device's piece stays what it was until it is read again.
    QByteArray tampon;
    while (m_suivi && m_suivis < std::min(position, size())) {
        const QByteArrayView piece = m_octets.lire(m_suivis, std::min(Piece, position - m_suivis), tampon);
        if (piece.isEmpty())
            return;
        suivre(piece, m_suivis);
    }
}
