#include "TexteArchive.h"

#include "BlocOctets.h"
#include "EnregistrementArchive.h"
#include "MotOctets.h"

#include "platform/Cp1252.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr QByteArrayView FinLigne("\r\n");

// The ";" among the bytes, or nothing when a CR or a LF is among them, or a double quote when
// `sansGuillemet`. Every record of a database passes here: sixteen bytes at a time where the
// processor can, the counts kept by byte and summed every 255 rounds, before one byte could
// overflow; the rest a word at a time.
std::optional<qsizetype> separateursSansFinLigne(QByteArrayView octets, bool sansGuillemet)
{
    qsizetype separateurs = 0;
    const char *c = octets.data();
    const char *const fin = c + octets.size();
#if defined(__SSE2__)
    constexpr qsizetype Bloc = 16;
    const __m128i pointVirgule = _mm_set1_epi8(';');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    // A byte no record holds stands for the quote when it is allowed.
    const __m128i guillemet = _mm_set1_epi8(sansGuillemet ? '"' : '\n');
    while (fin - c >= Bloc) {
        const qsizetype tours = std::min<qsizetype>((fin - c) / Bloc, 255);
        __m128i comptes = _mm_setzero_si128();
        __m128i refuses = _mm_setzero_si128();
        for (qsizetype t = 0; t < tours; ++t, c += Bloc) {
            const __m128i bloc = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c));
            comptes = _mm_sub_epi8(comptes, _mm_cmpeq_epi8(bloc, pointVirgule));
            const __m128i interdits = _mm_or_si128(_mm_cmpeq_epi8(bloc, cr), _mm_cmpeq_epi8(bloc, guillemet));
            refuses = _mm_or_si128(refuses, _mm_or_si128(interdits, _mm_cmpeq_epi8(bloc, lf)));
        }
        if (_mm_movemask_epi8(refuses) != 0)
            return std::nullopt;
        const __m128i sommes = _mm_sad_epu8(comptes, _mm_setzero_si128());
        separateurs += _mm_cvtsi128_si32(sommes) + _mm_extract_epi16(sommes, 4);
    }
#endif
    for (; c < fin; c += MotOctets::Taille) {
        const std::uint64_t mot = MotOctets::lire(c, fin);
        if (MotOctets::egaux(mot, '\r') | MotOctets::egaux(mot, '\n')
            | MotOctets::egaux(mot, sansGuillemet ? '"' : '\n'))
            return std::nullopt;
        separateurs += MotOctets::nombre(MotOctets::egaux(mot, ';'));
    }
    return separateurs;
}

} // namespace

// The line feeds of the text's last bytes, fewer than a block, copied where a whole block may be
// read: zeros are no line feeds.
std::uint64_t TexteArchive::sautsDeLaFin(QByteArrayView texte, qsizetype bloc)
{
    char fin[BlocOctets::Taille] = {};
    std::memcpy(fin, texte.data() + bloc, std::size_t(texte.size() - bloc));
    return BlocOctets::egaux(fin, '\n');
}

QByteArrayView TexteArchive::champLoin(QByteArrayView ligne, int i)
{
    return Decoupage::deLigne(ligne).champ(i);
}

QByteArrayView TexteArchive::champAuDela(QByteArrayView ligne, int i, qsizetype debut)
{
    // The opening quote and two blocks, the second looked at only where it is the line's. A line
    // without the quote had no block looked at: its first field begins at its first byte.
    if (ligne.size() > 2 * BlocOctets::Taille && ligne.front() == '"') {
        const char *const element = ligne.data() + 1;
        const std::uint64_t marques = BlocOctets::egaux(element + BlocOctets::Taille, ';', '\r', '"');
        if (marques != 0)
            return QByteArrayView(element + debut, BlocOctets::Taille + std::countr_zero(marques) - debut);
    }
    return champLoin(ligne, i);
}

TexteArchive::Lignes TexteArchive::placePourLignes(QByteArrayView texte)
{
    constexpr qsizetype OctetsParLigne = 128;
    Lignes l;
    l.reserve(std::size_t(texte.size() / OctetsParLigne + 1));
    return l;
}

TexteArchive::Lignes TexteArchive::lignes(QByteArrayView texte)
{
    Lignes l = placePourLignes(texte);
    Lecteur lecteur(texte);
    QByteArrayView ligne;
    while (lecteur.suivante(&ligne))
        l.push_back(ligne);
    return l;
}

QByteArrayView TexteArchive::element(QByteArrayView ligne)
{
    if (!ligne.startsWith('"'))
        return ligne;
    const QByteArrayView apres = ligne.sliced(1);
    const qsizetype fin = apres.indexOf('"');
    return fin < 0 ? apres : apres.first(fin);
}

void TexteArchive::Decoupage::couper(int jusqua)
{
    const char *const octets = m_element.data();
    const qsizetype taille = m_element.size();
    // Kept in locals while the marks are gone through: the stores into the tables would
    // otherwise make the compiler read the members again after each one.
    int coupes = m_coupes;
    qsizetype position = m_position;
    bool fini = m_fini;
    qsizetype bloc = m_bloc;
    qsizetype pas = m_pas;
    std::uint64_t marques = m_marques;
    while (!fini && coupes <= jusqua && coupes < NombreChampsLus) {
        if (marques == 0) {
            // The marks of the next bytes, one bit a byte: a block of 64 where the record holds
            // that many more, else what remains a word at a time.
            bloc += pas;
            if (bloc >= taille) {
                m_debut[std::size_t(coupes)] = position;
                m_longueur[std::size_t(coupes)] = taille - position;
                ++coupes;
                fini = true;
            } else if (taille - bloc >= BlocOctets::Taille) {
                marques = BlocOctets::egaux(octets + bloc, ';', '\r', m_finElement);
                pas = BlocOctets::Taille;
            } else {
                const std::uint64_t mot = MotOctets::lire(octets + bloc, octets + taille);
                const std::uint64_t hauts =
                    MotOctets::egaux(mot, ';') | MotOctets::egaux(mot, '\r') | MotOctets::egaux(mot, m_finElement);
                // The high bit of each byte gathered, in order, into the top byte by one
                // multiplication; the zeros read past the end are no marks.
                pas = std::min<qsizetype>(MotOctets::Taille, taille - bloc);
                marques = (((hauts >> 7) * 0x0102040810204080ULL) >> 56) & ((std::uint64_t(1) << pas) - 1);
            }
            continue;
        }
        const qsizetype fin = bloc + std::countr_zero(marques);
        marques &= marques - 1;
        m_debut[std::size_t(coupes)] = position;
        m_longueur[std::size_t(coupes)] = fin - position;
        ++coupes;
        position = fin + 1;
        fini = octets[fin] != ';';
    }
    // The fields past the record's end are empty.
    for (; fini && coupes <= jusqua; ++coupes) {
        m_debut[std::size_t(coupes)] = taille;
        m_longueur[std::size_t(coupes)] = 0;
    }
    m_coupes = coupes;
    m_position = position;
    m_fini = fini;
    m_bloc = bloc;
    m_pas = pas;
    m_marques = marques;
}

void TexteArchive::Decoupage::couperTout()
{
    couper(NombreChampsLus - 1);
}

TexteArchive::Champs TexteArchive::champs(QByteArrayView element)
{
    Decoupage decoupage(element);
    Champs champs;
    for (int i = 0; i < NombreChampsLus; ++i)
        champs[std::size_t(i)] = Cp1252::decode(decoupage.champ(i));
    return champs;
}

std::optional<QByteArrayView> TexteArchive::entreGuillemets(QByteArrayView ligne)
{
    if (ligne.size() < 3 || !ligne.startsWith('"') || !ligne.endsWith("\r\""))
        return std::nullopt;
    return ligne.sliced(1, ligne.size() - 3);
}

std::optional<QByteArrayView> TexteArchive::enregistrement(QByteArrayView ligne)
{
    const std::optional<QByteArrayView> champs = entreGuillemets(ligne);
    if (!champs || separateursSansFinLigne(*champs, false) != EnregistrementArchive::NombreChamps - 1)
        return std::nullopt;
    return champs;
}

bool TexteArchive::estEnregistrement(QByteArrayView ligne)
{
    const std::optional<QByteArrayView> champs = entreGuillemets(ligne);
    return champs && separateursSansFinLigne(*champs, true) == EnregistrementArchive::NombreChamps - 1;
}

QByteArray TexteArchive::ajouterLigne(QByteArray texte, QByteArrayView ligne)
{
    if (!texte.isEmpty() && !texte.endsWith(FinLigne))
        texte += FinLigne;
    texte += ligne;
    return texte;
}
