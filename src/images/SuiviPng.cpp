/*
 * Keeps a PNG's first 24 bytes as they arrive. From the header chunk's big-endian width and
 * height, it reports the size only when a side exceeds what the decoder takes.
 */
#include "SuiviPng.h"

#include <QtEndian>

#include <algorithm>
#include <climits>

namespace {

// The signature, the header chunk's length and type, its width and height.
constexpr qsizetype Entete = 8 + 8 + 8;

} // namespace

qint64 SuiviPng::suivre(QByteArrayView octets, qint64)
{
    if (m_entete.size() < Entete)
        m_entete += octets.first(std::min(octets.size(), Entete - m_entete.size()));
    return -1;
}

QSize SuiviPng::horsLimite() const
{
    // Bytes 12 to 15 must name IHDR; the width sits at 16 and the height at 20.
    if (m_entete.size() < Entete || !m_entete.sliced(12).startsWith("IHDR"))
        return {};
    const quint32 largeur = qFromBigEndian<quint32>(m_entete.constData() + 16);
    const quint32 hauteur = qFromBigEndian<quint32>(m_entete.constData() + 20);
    const bool valide = largeur > 0 && hauteur > 0 && largeur <= INT_MAX && hauteur <= INT_MAX;
    // A zero side or one past INT_MAX reports nothing.
    if (!valide || (largeur <= CoteMax && hauteur <= CoteMax))
        return {};
    return QSize(int(largeur), int(hauteur));
}
