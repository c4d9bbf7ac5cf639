#pragma once

#include "MotOctets.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TREVOLUX_BLOCS_AVX2 1
#endif

// Sixty-four bytes of text looked at in one go, as one bit per byte. A record's fields are a few
// bytes long, so a loop over the bytes that matter in a block turns far less often, and its end
// is far easier to foresee, than a loop per field or per word.
namespace BlocOctets {

inline constexpr qsizetype Taille = 64;

// A bit for each of the N bytes at p (16, 32, 48 or 64) that is one of the given bytes, the first
// byte in the lowest bit: a word at a time, on any processor.
template <qsizetype N = Taille, typename... Octets>
std::uint64_t egauxParMots(const char *p, Octets... octets)
{
    static_assert(N % 16 == 0 && N > 0 && N <= Taille);
    std::uint64_t bits = 0;
    for (int i = 0; i < N / MotOctets::Taille; ++i) {
        const std::uint64_t mot = MotOctets::lire(p + i * MotOctets::Taille);
        const std::uint64_t hauts = (MotOctets::egaux(mot, octets) | ...);
        // The high bit of each byte gathered, in order, into the top byte by one multiplication.
        const std::uint64_t octet = ((hauts >> 7) * 0x0102040810204080ULL) >> 56;
        bits |= octet << (8 * i);
    }
    return bits;
}

// The same, sixteen bytes at a time where the processor can.
template <qsizetype N = Taille, typename... Octets>
std::uint64_t egaux(const char *p, Octets... octets)
{
#if defined(__SSE2__)
    static_assert(N % 16 == 0 && N > 0 && N <= Taille);
    std::uint64_t bits = 0;
    for (int i = 0; i < N / 16; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i));
        __m128i egal = _mm_setzero_si128();
        ((egal = _mm_or_si128(egal, _mm_cmpeq_epi8(v, _mm_set1_epi8(octets)))), ...);
        bits |= std::uint64_t(unsigned(_mm_movemask_epi8(egal))) << (16 * i);
    }
    return bits;
#else
    return egauxParMots<N>(p, octets...);
#endif
}

// Whether one of the 64 bytes at p is `octet`: for a scan whose blocks mostly hold none, cheaper
// than their bits, which only the blocks that hold one then need.
inline bool contient(const char *p, char octet)
{
#if defined(__SSE2__)
    const __m128i c = _mm_set1_epi8(octet);
    __m128i egal = _mm_setzero_si128();
    for (int i = 0; i < 4; ++i)
        egal = _mm_or_si128(egal, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i)), c));
    return _mm_movemask_epi8(egal) != 0;
#else
    return egauxParMots(p, octet) != 0;
#endif
}

// The looks above, for a reader made for the instructions it runs with: the ones every processor
// has.
struct Commun
{
    template <qsizetype N = Taille, typename... Octets>
    static std::uint64_t egaux(const char *p, Octets... octets)
    {
        return BlocOctets::egaux<N>(p, octets...);
    }
    static bool contient(const char *p, char octet) { return BlocOctets::contient(p, octet); }
};

#if defined(TREVOLUX_BLOCS_AVX2)
// The same thirty-two bytes at a time, for a reader compiled for AVX2 and run only where the
// processor has it (supporteAvx2): the search of a database passes over every byte of it, and
// with half as many vectors its scan takes a quarter less time.
struct Avx2
{
    template <qsizetype N = Taille, typename... Octets>
    [[gnu::target("avx2")]] static std::uint64_t egaux(const char *p, Octets... octets)
    {
        static_assert(N % 32 == 0 && N > 0 && N <= Taille);
        std::uint64_t bits = 0;
        for (int i = 0; i < N / 32; ++i) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32 * i));
            __m256i egal = _mm256_setzero_si256();
            ((egal = _mm256_or_si256(egal, _mm256_cmpeq_epi8(v, _mm256_set1_epi8(octets)))), ...);
            bits |= std::uint64_t(unsigned(_mm256_movemask_epi8(egal))) << (32 * i);
        }
        return bits;
    }
    [[gnu::target("avx2")]] static bool contient(const char *p, char octet)
    {
        const __m256i c = _mm256_set1_epi8(octet);
        const __m256i egal =
            _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)), c),
                            _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32)), c));
        return !_mm256_testz_si256(egal, egal);
    }
};

// What a reader made for AVX2 is compiled with (`[[gnu::target]]`): AVX2 and the bit instructions
// that come with it (BMI1, BMI2). supporteAvx2 asks the processor for each of them.
#define TREVOLUX_CIBLE_AVX2 "avx2,bmi,bmi2"

// Whether this processor runs every instruction of TREVOLUX_CIBLE_AVX2.
inline bool supporteAvx2()
{
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
}
#endif

} // namespace BlocOctets
