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

// The ";" among the bytes, or nothing when a CR or a LF is among them. Every record of a database
// passes here: sixteen bytes at a time where the processor can, the counts kept by byte and
// summed every 255 rounds, before one byte could overflow; the rest a word at a time.
std::optional<qsizetype> separateursSansFinLigne(QByteArrayView octets)
{
    qsizetype separateurs = 0;
    const char *c = octets.data();
    const char *const fin = c + octets.size();
#if defined(__SSE2__)
    constexpr qsizetype Bloc = 16;
    const __m128i pointVirgule = _mm_set1_epi8(';');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (fin - c >= Bloc) {
        const qsizetype tours = std::min<qsizetype>((fin - c) / Bloc, 255);
        __m128i comptes = _mm_setzero_si128();
        __m128i finsLigne = _mm_setzero_si128();
        for (qsizetype t = 0; t < tours; ++t, c += Bloc) {
            const __m128i bloc = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c));
            comptes = _mm_sub_epi8(comptes, _mm_cmpeq_epi8(bloc, pointVirgule));
            finsLigne = _mm_or_si128(finsLigne, _mm_or_si128(_mm_cmpeq_epi8(bloc, cr), _mm_cmpeq_epi8(bloc, lf)));
        }
        if (_mm_movemask_epi8(finsLigne) != 0)
            return std::nullopt;
        const __m128i sommes = _mm_sad_epu8(comptes, _mm_setzero_si128());
        separateurs += _mm_cvtsi128_si32(sommes) + _mm_extract_epi16(sommes, 4);
    }
#endif
    for (; c < fin; c += MotOctets::Taille) {
        const std::uint64_t mot = MotOctets::lire(c, fin);
        if (MotOctets::egaux(mot, '\r') | MotOctets::egaux(mot, '\n'))
            return std::nullopt;
        separateurs += MotOctets::nombre(MotOctets::egaux(mot, ';'));
    }
    return separateurs;
}

} // namespace

bool TexteArchive::Lecteur::suivante(QByteArrayView *ligne)
{
    if (m_fini || m_reste.isEmpty())
        return false;
    // memchr finds the LF; a LF without its CR belongs to the line.
    const char *const debut = m_reste.data();
    const char *const fin = debut + m_reste.size();
    for (const char *c = debut + 1; c < fin; ++c) {
        c = static_cast<const char *>(std::memchr(c, '\n', std::size_t(fin - c)));
        if (!c)
            break;
        if (c[-1] == '\r') {
            *ligne = QByteArrayView(debut, c - 1 - debut);
            m_reste = QByteArrayView(c + 1, fin - c - 1);
            return true;
        }
    }
    *ligne = m_reste;
    m_fini = true;
    return true;
}

QList<QByteArrayView> TexteArchive::lignes(QByteArrayView texte)
{
    QList<QByteArrayView> l;
    Lecteur lecteur(texte);
    QByteArrayView ligne;
    while (lecteur.suivante(&ligne))
        l.append(ligne);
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
    for (; m_coupes <= jusqua; ++m_coupes) {
        const auto n = std::size_t(m_coupes);
        if (m_fini) {
            m_debut[n] = taille;
            m_longueur[n] = 0;
            continue;
        }
        const qsizetype fin = finChamp(m_position);
        m_debut[n] = m_position;
        m_longueur[n] = fin - m_position;
        m_fini = fin == taille || octets[fin] != ';';
        m_position = fin + 1;
    }
}

void TexteArchive::Decoupage::couperTout()
{
    const char *const octets = m_element.data();
    const qsizetype taille = m_element.size();
    // Kept in locals while the marks are gone through: the stores into the tables would
    // otherwise make the compiler read the members again after each one.
    int coupes = m_coupes;
    qsizetype position = m_position;
    bool fini = m_fini;
    const auto terminer = [&](qsizetype fin) {
        m_debut[std::size_t(coupes)] = position;
        m_longueur[std::size_t(coupes)] = fin - position;
        ++coupes;
        position = fin + 1;
        fini = fin == taille || octets[fin] != ';';
        return fini || coupes == NombreChampsLus;
    };
    bool fait = fini || coupes == NombreChampsLus;
    for (qsizetype bloc = position; !fait && bloc < taille;) {
        // The marks of the bytes from `bloc` on, one bit a byte: a block of 64 where the record
        // holds that many more, else what remains a word at a time.
        std::uint64_t marques = 0;
        qsizetype pas = 0;
        if (taille - bloc >= BlocOctets::Taille) {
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
        for (; marques != 0 && !fait; marques &= marques - 1)
            fait = terminer(bloc + std::countr_zero(marques));
        bloc += pas;
    }
    if (!fait)
        terminer(taille);
    for (; coupes < NombreChampsLus; ++coupes) {
        m_debut[std::size_t(coupes)] = taille;
        m_longueur[std::size_t(coupes)] = 0;
    }
    m_coupes = coupes;
    m_position = position;
    m_fini = fini;
}

// Where the field from `debut` on ends: its ";", CR or end of record, or the record's end. The
// bytes are looked at a word at a time while a whole word remains.
qsizetype TexteArchive::Decoupage::finChamp(qsizetype debut) const
{
    const char *const octets = m_element.data();
    const qsizetype taille = m_element.size();
    qsizetype fin = debut;
    for (; fin + MotOctets::Taille <= taille; fin += MotOctets::Taille) {
        const std::uint64_t mot = MotOctets::lire(octets + fin);
        const std::uint64_t marques =
            MotOctets::egaux(mot, ';') | MotOctets::egaux(mot, '\r') | MotOctets::egaux(mot, m_finElement);
        if (marques != 0)
            return fin + MotOctets::premier(marques);
    }
    while (fin < taille && octets[fin] != ';' && octets[fin] != '\r' && octets[fin] != m_finElement)
        ++fin;
    return fin;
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
    if (!champs || separateursSansFinLigne(*champs) != EnregistrementArchive::NombreChamps - 1)
        return std::nullopt;
    return champs;
}

bool TexteArchive::estEnregistrement(QByteArrayView ligne)
{
    const std::optional<QByteArrayView> champs = enregistrement(ligne);
    return champs && !champs->contains('"');
}

QByteArray TexteArchive::ajouterLigne(QByteArray texte, QByteArrayView ligne)
{
    if (!texte.isEmpty() && !texte.endsWith(FinLigne))
        texte += FinLigne;
    texte += ligne;
    return texte;
}
