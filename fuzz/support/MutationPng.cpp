// The mutations of the targets that read a picture file: libFuzzer's own, after which the
// checksums of a PNG are made right again. The decoder refuses a chunk whose CRC-32 does not match
// and a data stream whose zlib header or Adler-32 does not, so nearly every change libFuzzer makes
// to a PNG (its size, depth or colour type, a chunk's length, the rows packed in its stream) would
// be refused before the readings past the header are reached. JPEG, GIF and bitmaps hold no
// checksum a reader checks.
#include <zlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t *donnees, std::size_t taille, std::size_t tailleMax);

namespace {

constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A stream inflated beyond this is left as it is: no picture the targets take packs more rows.
constexpr std::size_t InflationMax = std::size_t(64) << 20;

std::uint32_t lireBe32(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void ecrireBe32(std::uint8_t *p, std::uint32_t valeur)
{
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(valeur >> (24 - 8 * i));
}

// A chunk whose data lie whole within the bytes: where its type begins, and its data's length.
struct Morceau
{
    std::size_t type;
    std::size_t longueur;
};

std::vector<Morceau> morceaux(const std::uint8_t *donnees, std::size_t taille)
{
    std::vector<Morceau> liste;
    for (std::size_t p = Signature.size(); taille - p >= 12;) {
        const std::size_t longueur = lireBe32(donnees + p);
        if (longueur > taille - p - 12)
            break;
        liste.push_back({p + 4, longueur});
        p += 12 + longueur;
    }
    return liste;
}

// The zlib stream of the picture's rows, which runs through its IDAT chunks one after the other.
class Flux
{
public:
    Flux(std::uint8_t *donnees, const std::vector<Morceau> &liste)
    {
        for (const Morceau &m : liste) {
            if (std::memcmp(donnees + m.type, "IDAT", 4) == 0 && m.longueur > 0)
                m_parties.push_back({donnees + m.type + 4, m.longueur});
        }
    }

    // Byte `i` of the stream; null past its end.
    std::uint8_t *octet(std::size_t i) const
    {
        for (const Partie &p : m_parties) {
            if (i < p.taille)
                return p.debut + i;
            i -= p.taille;
        }
        return nullptr;
    }

    // Its header's check made right: the header read as a big-endian number is a multiple of 31.
    void reparerEntete() const
    {
        std::uint8_t *methode = octet(0);
        std::uint8_t *drapeaux = octet(1);
        if (!drapeaux)
            return;
        const unsigned sansControle = *drapeaux & 0xE0u;
        *drapeaux = std::uint8_t(sansControle + (31 - (*methode * 256u + sansControle) % 31) % 31);
    }

    // Its Adler-32 made right, where its blocks inflate whole and the four bytes after them are there.
    void reparerSomme() const
    {
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return;
        std::array<std::uint8_t, 1 << 16> sortie;
        uLong somme = adler32(0, nullptr, 0);
        std::size_t lus = 0; // the stream's bytes handed to inflate, its header first
        std::size_t inflates = 0;
        int etat = Z_OK;
        for (std::size_t i = 0; i < m_parties.size() && etat == Z_OK; ++i) {
            const std::size_t saut = lus >= 2 ? 0 : std::min(m_parties[i].taille, 2 - lus);
            lus += m_parties[i].taille;
            z.next_in = m_parties[i].debut + saut;
            z.avail_in = uInt(m_parties[i].taille - saut);
            while (etat == Z_OK && (z.avail_in > 0 || z.avail_out == 0) && inflates < InflationMax) {
                z.next_out = sortie.data();
                z.avail_out = uInt(sortie.size());
                etat = inflate(&z, Z_NO_FLUSH);
                const std::size_t produits = sortie.size() - z.avail_out;
                somme = adler32(somme, sortie.data(), uInt(produits));
                inflates += produits;
                if (etat == Z_BUF_ERROR)
                    etat = Z_OK; // this part is used up; the next one goes on
            }
        }
        const std::size_t fin = 2 + z.total_in;
        inflateEnd(&z);
        if (etat != Z_STREAM_END || !octet(fin + 3))
            return;
        for (int i = 0; i < 4; ++i)
            *octet(fin + std::size_t(i)) = std::uint8_t(somme >> (24 - 8 * i));
    }

private:
    struct Partie
    {
        std::uint8_t *debut;
        std::size_t taille;
    };
    std::vector<Partie> m_parties;
};

void reparerPng(std::uint8_t *donnees, std::size_t taille)
{
    if (taille < Signature.size() || std::memcmp(donnees, Signature.data(), Signature.size()) != 0)
        return;
    const std::vector<Morceau> liste = morceaux(donnees, taille);
    const Flux flux(donnees, liste);
    flux.reparerEntete();
    flux.reparerSomme();
    // Last: the stream's checksums are part of the chunks' data.
    for (const Morceau &m : liste)
        ecrireBe32(donnees + m.type + 4 + m.longueur, std::uint32_t(crc32(0, donnees + m.type, uInt(m.longueur + 4))));
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *donnees, std::size_t taille, std::size_t tailleMax,
                                               unsigned int)
{
    taille = LLVMFuzzerMutate(donnees, taille, tailleMax);
    reparerPng(donnees, taille);
    return taille;
}
