#include "ReductionBoites.h"

#include "MemoireImages.h"

#include "platform/MemoireRefusee.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Each byte of a row of one bit a pixel as eight counters of one byte, one a pixel in the row's
// order, holding 1 where the pixel's bit is set: a row is counted into its columns by one addition
// a byte. `lsb`: the first pixel is the byte's least significant bit.
constexpr std::array<quint64, 256> tableBits(bool lsb)
{
    std::array<quint64, 256> table{};
    for (int octet = 0; octet < 256; ++octet) {
        for (int pixel = 0; pixel < 8; ++pixel) {
            if (octet & (lsb ? 1 << pixel : 0x80 >> pixel))
                table[std::size_t(octet)] |= quint64(1) << (8 * pixel);
        }
    }
    return table;
}

constexpr std::array<quint64, 256> BitsMsb = tableBits(false);
constexpr std::array<quint64, 256> BitsLsb = tableBits(true);

// The counters of a byte hold at most this many rows.
constexpr int LignesCompteurs = 255;

// Blue, green, red (and alpha, of four bytes a pixel) of each block of columns of a row, added to
// its sums.
template <int OctetsParPixel>
void sommerOctets(const uchar *ligne, const std::vector<int> &colonnes, quint64 *somme)
{
    for (std::size_t x = 0; x + 1 < colonnes.size(); ++x, somme += 4) {
        quint64 b = 0, g = 0, r = 0, a = 0;
        const uchar *fin = ligne + qsizetype(OctetsParPixel) * colonnes[x + 1];
        for (const uchar *p = ligne + qsizetype(OctetsParPixel) * colonnes[x]; p < fin; p += OctetsParPixel) {
            b += p[0];
            g += p[1];
            r += p[2];
            if constexpr (OctetsParPixel == 4)
                a += p[3];
        }
        somme[0] += b;
        somme[1] += g;
        somme[2] += r;
        somme[3] += a;
    }
}

// Bands of rows turned into 32 bits hold about this many bytes.
constexpr qint64 OctetsBande = qint64(1) << 20;

} // namespace

ReductionBoites::ReductionBoites(QSize source, QSize cible, Pixels pixels, std::array<QRgb, 2> couleurs)
    : m_hauteur(source.height())
    , m_hauteurCible(cible.height())
    , m_pixels(pixels)
    , m_couleurs(couleurs)
    , m_colonnes(std::size_t(cible.width()) + 1)
    , m_sommes(std::size_t(cible.width()) * 4)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    if (pixels == Pixels::Bits || pixels == Pixels::BitsLsb) {
        m_compteurs.resize(std::size_t(source.width() + 7) / 8);
        m_touches.resize((m_compteurs.size() + 7) / 8);
        m_blocs.resize(std::size_t(source.width()));
        // The bits of the darker colour are counted, the ink, rarer on a page than its paper:
        // where that is 0, the bits are counted inverted and the colours taken the other way.
        m_inverserBits = qGray(couleurs[0]) < qGray(couleurs[1]);
        if (m_inverserBits)
            std::swap(m_couleurs[0], m_couleurs[1]);
    }
    for (int x = 0; x <= cible.width(); ++x)
        m_colonnes[std::size_t(x)] = int(qint64(x) * source.width() / cible.width());
    for (std::size_t x = 0; !m_blocs.empty() && x + 1 < m_colonnes.size(); ++x)
        std::fill(m_blocs.begin() + m_colonnes[x], m_blocs.begin() + m_colonnes[x + 1], int(x));
}

int ReductionBoites::debutBloc(int y) const
{
    return int(qint64(y) * m_hauteur / m_hauteurCible);
}

void ReductionBoites::ajouter(const uchar *ligne)
{
    switch (m_pixels) {
    case Pixels::Bgr24:
        sommerOctets<3>(ligne, m_colonnes, m_sommes.data());
        break;
    case Pixels::Bgra32:
        sommerOctets<4>(ligne, m_colonnes, m_sommes.data());
        break;
    case Pixels::Bits:
    case Pixels::BitsLsb:
        ajouterBits(ligne, m_pixels == Pixels::BitsLsb);
        break;
    }
    ++m_lignes;
}

void ReductionBoites::ajouterBits(const uchar *ligne, bool lsb)
{
    const std::array<quint64, 256> &table = lsb ? BitsLsb : BitsMsb;
    const quint64 inversion = m_inverserBits ? ~quint64(0) : 0;
    const std::size_t octets = m_compteurs.size();
    std::size_t octet = 0;
    // Eight bytes at a time: sixty-four pixels of paper, without ink, add nothing and leave their
    // counters untouched.
    for (; octet + 8 <= octets; octet += 8) {
        quint64 mot;
        std::memcpy(&mot, ligne + octet, 8);
        mot ^= inversion;
        if (mot)
            m_touches[octet / 8] = 1;
        for (std::size_t k = 0; mot; ++k, mot >>= 8)
            m_compteurs[octet + k] += table[mot & 0xff];
    }
    for (; octet < octets; ++octet) {
        const uchar bits = uchar(ligne[octet] ^ inversion);
        m_touches[octet / 8] |= uchar(bits != 0);
        m_compteurs[octet] += table[bits];
    }
    if (++m_lignesCompteurs == LignesCompteurs)
        viderCompteurs();
}

void ReductionBoites::viderCompteurs()
{
    // The counter of column c is the c-th byte of the counters; only those of the sixty-four
    // columns a touched mark stands for may hold anything.
    const auto *colonne = reinterpret_cast<const uchar *>(m_compteurs.data());
    const std::size_t colonnes = m_blocs.size();
    for (std::size_t groupe = 0; groupe < m_touches.size(); ++groupe) {
        if (!m_touches[groupe])
            continue;
        const std::size_t fin = std::min(colonnes, 64 * groupe + 64);
        for (std::size_t c = 64 * groupe; c < fin; ++c)
            m_sommes[4 * std::size_t(m_blocs[c])] += colonne[c];
        const auto debut = m_compteurs.begin() + qsizetype(8 * groupe);
        std::fill(debut, debut + std::min<qsizetype>(8, m_compteurs.end() - debut), 0);
        m_touches[groupe] = 0;
    }
    m_lignesCompteurs = 0;
}

void ReductionBoites::terminer(QRgb *cible)
{
    const bool bits = m_pixels == Pixels::Bits || m_pixels == Pixels::BitsLsb;
    if (bits && m_lignesCompteurs > 0)
        viderCompteurs();
    // Rounded to nearest, the halves up. A quotient of two whole numbers below 2^53 is floored
    // exactly in double, where a division of 64-bit integers costs many times more.
    const auto moyenne = [](quint64 total, quint64 n) { return uint(double(total + n / 2) / double(n)); };
    quint64 *somme = m_sommes.data();
    for (std::size_t x = 0; x + 1 < m_colonnes.size(); ++x, somme += 4) {
        const quint64 n = quint64(m_lignes) * quint64(m_colonnes[x + 1] - m_colonnes[x]);
        if (bits && (somme[0] == 0 || somme[0] == n)) {
            // A block all of one colour is that colour, which its means would give.
            cible[x] = m_couleurs[somme[0] == 0 ? 0 : 1];
        } else if (bits) {
            // Each channel, the colour of 1 for the bits set and that of 0 for the others.
            const quint64 uns = somme[0];
            QRgb pixel = 0;
            for (int decalage = 0; decalage < 32; decalage += 8) {
                const quint64 canalUn = m_couleurs[1] >> decalage & 0xff;
                const quint64 canalZero = m_couleurs[0] >> decalage & 0xff;
                pixel |= moyenne(uns * canalUn + (n - uns) * canalZero, n) << decalage;
            }
            cible[x] = pixel;
        } else {
            // Blue, green and red sit in a 32-bit pixel's bytes as in the rows: its value is them
            // in that order from its lowest byte, alpha the highest.
            const uint alpha = m_pixels == Pixels::Bgr24 ? 255 : moyenne(somme[3], n);
            cible[x] = moyenne(somme[0], n) | moyenne(somme[1], n) << 8 | moyenne(somme[2], n) << 16 | alpha << 24;
        }
        std::fill(somme, somme + 4, 0);
    }
    m_lignes = 0;
}

QImage ReductionBoites::reduire(const QImage &image, QSize cible)
{
    cible = cible.boundedTo(image.size());
    if (image.isNull() || cible.isEmpty())
        return {};
    const QImage::Format format = image.format();
    const bool bits = format == QImage::Format_Mono || format == QImage::Format_MonoLSB;
    const bool directe = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    std::array<QRgb, 2> couleurs{};
    QImage::Format sortie = directe ? format
        : image.hasAlphaChannel()   ? QImage::Format_ARGB32_Premultiplied
                                    : QImage::Format_RGB32;
    if (bits) {
        for (int bit = 0; bit < 2; ++bit)
            couleurs[std::size_t(bit)] = qPremultiply(image.color(bit));
        const bool opaque = qAlpha(couleurs[0]) == 255 && qAlpha(couleurs[1]) == 255;
        sortie = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    }
    QImage petite = MemoireImages::prendre(cible, sortie);
    petite.setDotsPerMeterX(image.dotsPerMeterX());
    petite.setDotsPerMeterY(image.dotsPerMeterY());
    const Pixels pixels = !bits ? Pixels::Bgra32 : format == QImage::Format_Mono ? Pixels::Bits : Pixels::BitsLsb;
    ReductionBoites reduction(image.size(), cible, pixels, couleurs);

    // Rows of another format, a band at a time in 32 bits.
    const int parBande = int(std::clamp<qint64>(OctetsBande / (qint64(image.width()) * 4), 1, image.height()));
    QImage bande;
    int debutBande = 0;
    const auto ligne = [&](int y) -> const uchar * {
        if (bits || directe)
            return image.constScanLine(y);
        if (bande.isNull() || y < debutBande || y >= debutBande + bande.height()) {
            debutBande = y;
            bande = exigerImage(
                image.copy(0, y, image.width(), std::min(parBande, image.height() - y)).convertToFormat(sortie));
        }
        return bande.constScanLine(y - debutBande);
    };
    for (int y = 0; y < cible.height(); ++y) {
        for (int rangee = reduction.debutBloc(y); rangee < reduction.debutBloc(y + 1); ++rangee)
            reduction.ajouter(ligne(rangee));
        reduction.terminer(reinterpret_cast<QRgb *>(petite.scanLine(y)));
    }
    return petite;
}
