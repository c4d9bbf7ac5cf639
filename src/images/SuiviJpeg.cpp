#include "SuiviJpeg.h"

#include <algorithm>
#include <cstring>

namespace {

// The most bytes one block of 8 × 8 coefficients takes in a scan: each coefficient a Huffman code
// of 16 bits at most and up to 16 bits of its value, every byte doubled where it is 0xFF, and a
// restart marker. Coded arithmetically, a coefficient takes at most 32 decisions of 16 bits each.
constexpr qint64 OctetsBlocHuffman = 2 * 64 * (16 + 16) / 8 + 2;
constexpr qint64 OctetsBlocArithmetique = 2 * 64 * 32 * 16 / 8 + 2;

// No writer pads a marker with more fill bytes than a segment can hold.
constexpr qint64 RemplissageMax = 65535;

constexpr int Soi = 0xD8, Eoi = 0xD9, Sos = 0xDA, Tem = 0x01;

// Markers without a length: the picture's start, TEM and the restart markers.
bool seul(int marqueur)
{
    return marqueur == Soi || marqueur == Tem || (marqueur >= 0xD0 && marqueur <= 0xD7);
}

// The frame headers, but for the Huffman tables, JPG and the arithmetic conditioning.
bool trame(int marqueur)
{
    return marqueur >= 0xC0 && marqueur <= 0xCF && marqueur != 0xC4 && marqueur != 0xC8 && marqueur != 0xCC;
}

bool arithmetique(int marqueur)
{
    return marqueur >= 0xC9;
}

} // namespace

qint64 SuiviJpeg::suivre(QByteArrayView octets, qint64 position)
{
    qsizetype i = 0;
    while (i < octets.size()) {
        if (m_etat == Etat::Segment) {
            segment(octets, i);
        } else if (m_etat == Etat::Donnees) {
            if (!donnees(octets, i))
                return position + i;
        } else if (const Fin fin = octet(uchar(octets[i++])); fin != Fin::Aucune) {
            return position + i - (fin == Fin::Avant ? 1 : 0);
        }
    }
    return -1;
}

QSize SuiviJpeg::horsLimite() const
{
    return m_taille.width() > CoteMax || m_taille.height() > CoteMax ? m_taille : QSize();
}

SuiviJpeg::Fin SuiviJpeg::octet(uchar o)
{
    switch (m_etat) {
    case Etat::Ff:
        // Where a marker must stand.
        if (o != 0xFF)
            return Fin::Avant;
        m_etat = Etat::Marqueur;
        m_remplis = 0;
        return Fin::Aucune;
    case Etat::DonneesFf:
        // A stuffed byte or a restart marker belong to the scan's data.
        if (o == 0x00 || (o >= 0xD0 && o <= 0xD7)) {
            m_etat = Etat::Donnees;
            return --m_permis < 0 ? Fin::Avant : Fin::Aucune;
        }
        m_etat = Etat::Marqueur;
        return octet(o);
    case Etat::Marqueur:
        if (o == 0xFF)
            return ++m_remplis > RemplissageMax ? Fin::Avant : Fin::Aucune;
        if (o == Eoi)
            return Fin::Apres;
        if (o == 0x00)
            return Fin::Avant;
        m_marqueur = o;
        m_etat = seul(o) ? Etat::Ff : Etat::Longueur1;
        return Fin::Aucune;
    case Etat::Longueur1:
        m_reste = qint64(o) << 8;
        m_etat = Etat::Longueur2;
        return Fin::Aucune;
    case Etat::Longueur2:
        // The length counts its own two bytes.
        m_reste = (m_reste | o) - 2;
        if (m_reste < 0)
            return Fin::Avant;
        m_trame.clear();
        m_etat = Etat::Segment;
        if (m_reste == 0)
            finSegment();
        return Fin::Aucune;
    case Etat::Segment:
    case Etat::Donnees:
        break;
    }
    return Fin::Aucune;
}

void SuiviJpeg::segment(QByteArrayView octets, qsizetype &i)
{
    const qsizetype n = qsizetype(std::min<qint64>(m_reste, octets.size() - i));
    if (trame(m_marqueur))
        m_trame += octets.sliced(i, n);
    i += n;
    m_reste -= n;
    if (m_reste == 0)
        finSegment();
}

// The scan's data up to the next 0xFF, within what the scan may take: false where the bytes end.
bool SuiviJpeg::donnees(QByteArrayView octets, qsizetype &i)
{
    const qsizetype reste = octets.size() - i;
    const void *ff = std::memchr(octets.data() + i, 0xFF, size_t(reste));
    const qsizetype n = ff ? static_cast<const char *>(ff) - (octets.data() + i) + 1 : reste;
    if (n > m_permis) {
        i += qsizetype(std::max<qint64>(m_permis, 0));
        return false;
    }
    m_permis -= n;
    i += n;
    if (ff)
        m_etat = Etat::DonneesFf;
    return true;
}

void SuiviJpeg::finSegment()
{
    if (trame(m_marqueur))
        lireTrame();
    if (m_marqueur != Sos) {
        m_etat = Etat::Ff;
        return;
    }
    m_permis = m_blocs * m_octetsBloc;
    m_etat = Etat::Donnees;
}

// The frame's size and its blocks: as many as its units of the largest sampling factors hold, each
// unit a block of each component for each of its factors.
void SuiviJpeg::lireTrame()
{
    const auto u8 = [this](qsizetype p) { return int(uchar(m_trame[p])); };
    if (m_trame.size() < 6 || m_trame.size() < 6 + 3 * u8(5))
        return;
    const int hauteur = u8(1) << 8 | u8(2);
    const int largeur = u8(3) << 8 | u8(4);
    int hMax = 1;
    int vMax = 1;
    qint64 blocsUnite = 0;
    for (int c = 0; c < u8(5); ++c) {
        const int h = u8(6 + 3 * c + 1) >> 4;
        const int v = u8(6 + 3 * c + 1) & 0x0F;
        hMax = std::max(hMax, h);
        vMax = std::max(vMax, v);
        blocsUnite += h * v;
    }
    const qint64 unites = qint64((largeur + 8 * hMax - 1) / (8 * hMax)) * ((hauteur + 8 * vMax - 1) / (8 * vMax));
    m_taille = QSize(largeur, hauteur);
    m_blocs = unites * blocsUnite;
    m_octetsBloc = arithmetique(m_marqueur) ? OctetsBlocArithmetique : OctetsBlocHuffman;
}
