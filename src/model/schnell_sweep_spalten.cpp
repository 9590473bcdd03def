#include "model/schnell_sweep_spalten.h"

#include <algorithm>

#if DACHVIS_SCHNELL_X86
// gcc 12 takes the deliberately undefined pass-through operand of some AVX-512 intrinsics for
// an uninitialised variable.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

namespace dachvis::schnell {

// The eight neighbours of (c, y) in the skewed copy: the three above and the left one lie in the
// three columns before c and already hold this sweep's values; the right one and the three below
// lie in the three columns after c and still hold the last sweep's. So every cell of column c
// can be computed at once, and the result is that of the row-by-row order.

namespace {

struct Zeilen
{
    int von;
    int bis;
};

// Rows of column c that hold interior cells of this thread (1 <= x = c - 2y <= nx).
Zeilen ZeilenDerSpalte(const SpaltenLauf& lauf, int c)
{
    return { std::max(lauf.yVon, (c - lauf.nx + 1) / 2), std::min(lauf.yBis, (c - 1) / 2) };
}

bool IstFrei(const std::uint16_t* frei, int y)
{
    return (frei[y / Block] >> (y % Block)) & 1U;
}

} // namespace

std::int64_t SpaltenSkalar(const SpaltenLauf& lauf, int cVon, int cBis)
{
    std::int64_t summe = 0;
    for (int c = cVon; c <= cBis; ++c) {
        const Zeilen z = ZeilenDerSpalte(lauf, c);
        const std::int32_t* l3 = lauf.werte + lauf.off[c - 3];
        const std::int32_t* l2 = lauf.werte + lauf.off[c - 2];
        const std::int32_t* l1 = lauf.werte + lauf.off[c - 1];
        std::int32_t* zelle = lauf.werte + lauf.off[c];
        const std::int32_t* r1 = lauf.werte + lauf.off[c + 1];
        const std::int32_t* r2 = lauf.werte + lauf.off[c + 2];
        const std::int32_t* r3 = lauf.werte + lauf.off[c + 3];
        const std::uint16_t* frei = lauf.frei + lauf.off[c] / Block;
        for (int y = z.von; y <= z.bis; ++y) {
            if (!IstFrei(frei, y))
                continue;
            // 64 bits: this loop also serves grids whose values break the bound of the SIMD
            // loops; the mean of 32-bit values always fits back into 32 bits.
            const std::int64_t s = std::int64_t { l3[y - 1] } + l2[y - 1] + l1[y - 1] + l1[y]
                + r1[y] + r1[y + 1] + r2[y + 1] + r3[y + 1];
            const auto neu = static_cast<std::int32_t>(s / 8);
            const std::int64_t alt = zelle[y];
            summe += alt > neu ? alt - neu : neu - alt;
            zelle[y] = neu;
        }
    }
    return summe;
}

#if DACHVIS_SCHNELL_X86

// Division by 8 truncating toward zero: an arithmetic shift rounds down, so negative sums get 7
// added first. Sums stay within 32 bits because every value lies within +-WertGrenze.
//
// A change |alt - neu| is at most 2 * WertGrenze < 2^29, so a 32-bit lane takes eight of them
// without overflow (8 * 2 * WertGrenze < 2^32, counted unsigned); after at most eight the lane
// sums are widened into 64-bit lanes.
//
// Helpers carry the target of their caller, or they could not use its instructions; lambdas
// would not inherit it.

#define DACHVIS_AVX2_ZIEL "avx2"
#define DACHVIS_AVX512_ZIEL "avx512f,avx512bw,avx512vl,avx512dq"
#define DACHVIS_AVX2 __attribute__((target(DACHVIS_AVX2_ZIEL), always_inline)) inline
#define DACHVIS_AVX512 __attribute__((target(DACHVIS_AVX512_ZIEL), always_inline)) inline

namespace {

constexpr int Runden32 = 8; // vectors of changes a 32-bit lane sum takes safely

DACHVIS_AVX2 __m256i Laden8(const std::int32_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

DACHVIS_AVX2 __m256i Verbreitern8(__m256i summe64, __m256i summe32)
{
    const __m256i unten = _mm256_cvtepu32_epi64(_mm256_castsi256_si128(summe32));
    const __m256i oben = _mm256_cvtepu32_epi64(_mm256_extracti128_si256(summe32, 1));
    return _mm256_add_epi64(summe64, _mm256_add_epi64(unten, oben));
}

DACHVIS_AVX512 __m512i Verbreitern16(__m512i summe64, __m512i summe32)
{
    const __m512i unten = _mm512_cvtepu32_epi64(_mm512_castsi512_si256(summe32));
    const __m512i oben = _mm512_cvtepu32_epi64(_mm512_extracti64x4_epi64(summe32, 1));
    return _mm512_add_epi64(summe64, _mm512_add_epi64(unten, oben));
}

} // namespace

// Eight rows at a time from unaligned loads: the fallback for processors without AVX-512.
__attribute__((target(DACHVIS_AVX2_ZIEL))) std::int64_t SpaltenAvx2(
    const SpaltenLauf& lauf, int cVon, int cBis)
{
    const __m256i bitJeSpur = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    __m256i summe64 = _mm256_setzero_si256();
    for (int c = cVon; c <= cBis; ++c) {
        const Zeilen z = ZeilenDerSpalte(lauf, c);
        if (z.von > z.bis)
            continue;
        const std::int32_t* l3 = lauf.werte + lauf.off[c - 3] - 1;
        const std::int32_t* l2 = lauf.werte + lauf.off[c - 2] - 1;
        const std::int32_t* l1 = lauf.werte + lauf.off[c - 1];
        std::int32_t* zelle = lauf.werte + lauf.off[c];
        const std::int32_t* r1 = lauf.werte + lauf.off[c + 1];
        const std::int32_t* r2 = lauf.werte + lauf.off[c + 2] + 1;
        const std::int32_t* r3 = lauf.werte + lauf.off[c + 3] + 1;
        const std::uint16_t* frei = lauf.frei + lauf.off[c] / Block;
        __m256i summe32 = _mm256_setzero_si256();
        int runden = 0;
        // Rows from a multiple of 8: the rows before z.von in that block are not free.
        for (int y = z.von & ~7; y <= z.bis; y += 8) {
            const __m256i s = _mm256_add_epi32(
                _mm256_add_epi32(_mm256_add_epi32(Laden8(l3 + y), Laden8(l2 + y)),
                    _mm256_add_epi32(Laden8(l1 + y - 1), Laden8(l1 + y))),
                _mm256_add_epi32(_mm256_add_epi32(Laden8(r1 + y), Laden8(r1 + y + 1)),
                    _mm256_add_epi32(Laden8(r2 + y), Laden8(r3 + y))));
            const __m256i mittel = _mm256_srai_epi32(
                _mm256_add_epi32(s, _mm256_srli_epi32(_mm256_srai_epi32(s, 31), 29)), 3);
            const int bits = (frei[y / Block] >> (y % Block)) & 0xFF;
            const __m256i istFrei = _mm256_cmpeq_epi32(
                _mm256_and_si256(_mm256_set1_epi32(bits), bitJeSpur), bitJeSpur);
            const __m256i alt = Laden8(zelle + y);
            const __m256i neu = _mm256_blendv_epi8(alt, mittel, istFrei);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(zelle + y), neu);
            summe32 = _mm256_add_epi32(summe32, _mm256_abs_epi32(_mm256_sub_epi32(alt, neu)));
            if (++runden == Runden32) {
                summe64 = Verbreitern8(summe64, summe32);
                summe32 = _mm256_setzero_si256();
                runden = 0;
            }
        }
        summe64 = Verbreitern8(summe64, summe32);
    }
    const __m128i h
        = _mm_add_epi64(_mm256_castsi256_si128(summe64), _mm256_extracti128_si256(summe64, 1));
    return _mm_cvtsi128_si64(h) + _mm_extract_epi64(h, 1);
}

// One aligned block of 16 rows at a time. Loads that straddle two lines cost twice as much as
// aligned ones, so no neighbour is loaded shifted by a row: the three columns before c are summed
// block by block and the sum moved down by one row across the block boundary (valignd with the
// previous block's sum), the three after c summed and moved up alike with the next block's sum.
// The stores land exactly where the next columns load, so they forward.
namespace {

// What one block hands to the next: the sum of the three columns before c (rows of this block),
// the column after c and the sum of the three after c (rows of the next block).
struct Uebertrag16
{
    __m512i oben;
    __m512i rechts;
    __m512i unten;
};

// All neighbour columns are addressed from the cell's own pointer z, so the loop advances one
// pointer only.
struct Spalten16
{
    std::ptrdiff_t l3, l2, l1, r1, r2, r3;
};

DACHVIS_AVX512 __m512i Block16(
    const std::int32_t* z, const Spalten16& d, std::uint16_t frei, Uebertrag16& u, __m512i& summe32)
{
    const __m512i links = _mm512_load_si512(z + d.l1);
    const __m512i oben = _mm512_add_epi32(
        _mm512_add_epi32(_mm512_load_si512(z + d.l3), _mm512_load_si512(z + d.l2)), links);
    const __m512i rechts = _mm512_load_si512(z + d.r1 + Block);
    const __m512i unten = _mm512_add_epi32(
        _mm512_add_epi32(_mm512_load_si512(z + d.r2 + Block), _mm512_load_si512(z + d.r3 + Block)),
        rechts);
    const __m512i s
        = _mm512_add_epi32(_mm512_add_epi32(_mm512_alignr_epi32(oben, u.oben, 15), links),
            _mm512_add_epi32(u.rechts, _mm512_alignr_epi32(unten, u.unten, 1)));
    const __m512i korrektur = _mm512_srli_epi32(_mm512_srai_epi32(s, 31), 29);
    const __m512i mittel = _mm512_srai_epi32(_mm512_add_epi32(s, korrektur), 3);
    const __m512i alt = _mm512_load_si512(z);
    const __mmask16 istFrei = _cvtu32_mask16(frei);
    summe32
        = _mm512_add_epi32(summe32, _mm512_maskz_abs_epi32(istFrei, _mm512_sub_epi32(alt, mittel)));
    u = { oben, rechts, unten };
    return _mm512_mask_blend_epi32(istFrei, alt, mittel);
}

} // namespace

__attribute__((target(DACHVIS_AVX512_ZIEL))) std::int64_t SpaltenAvx512(
    const SpaltenLauf& lauf, int cVon, int cBis)
{
    __m512i summe64 = _mm512_setzero_si512();
    for (int c = cVon; c <= cBis; ++c) {
        const Zeilen zeilen = ZeilenDerSpalte(lauf, c);
        if (zeilen.von > zeilen.bis)
            continue;
        const int k0 = zeilen.von / Block;
        const int k1 = zeilen.bis / Block;
        const std::int32_t o = lauf.off[c];
        const Spalten16 d { lauf.off[c - 3] - o, lauf.off[c - 2] - o, lauf.off[c - 1] - o,
            lauf.off[c + 1] - o, lauf.off[c + 2] - o, lauf.off[c + 3] - o };
        std::int32_t* z = lauf.werte + o + k0 * Block;
        const std::uint16_t* frei = lauf.frei + o / Block + k0;

        Uebertrag16 u;
        u.oben = _mm512_add_epi32(_mm512_add_epi32(_mm512_load_si512(z + d.l3 - Block),
                                      _mm512_load_si512(z + d.l2 - Block)),
            _mm512_load_si512(z + d.l1 - Block));
        u.rechts = _mm512_load_si512(z + d.r1);
        u.unten = _mm512_add_epi32(
            _mm512_add_epi32(_mm512_load_si512(z + d.r2), _mm512_load_si512(z + d.r3)), u.rechts);

        // At most Runden32 blocks between two widenings.
        for (int k = k0; k <= k1; k += Runden32) {
            __m512i summe32 = _mm512_setzero_si512();
            const int bis = std::min(k1, k + Runden32 - 1);
            int j = k;
            for (; j + 1 <= bis; j += 2, z += 2 * Block, frei += 2) {
                _mm512_store_si512(z, Block16(z, d, frei[0], u, summe32));
                _mm512_store_si512(z + Block, Block16(z + Block, d, frei[1], u, summe32));
            }
            if (j <= bis) {
                _mm512_store_si512(z, Block16(z, d, frei[0], u, summe32));
                z += Block;
                ++frei;
            }
            summe64 = Verbreitern16(summe64, summe32);
        }
    }
    return _mm512_reduce_add_epi64(summe64);
}

#undef DACHVIS_AVX2
#undef DACHVIS_AVX512

#endif

} // namespace dachvis::schnell
