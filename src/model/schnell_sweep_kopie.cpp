// Taking the grid into the skewed copy and back with AVX-512: 16 x 16 tiles, transposed in
// registers. A band of 16 grid rows becomes one block in each of the skewed columns it touches;
// read and written that way, both sides stay on few memory pages and in the first-level cache.
#include "model/schnell_sweep_spalten.h"

#if DACHVIS_SCHNELL_X86

#include "model/raster.h"

#include <algorithm>
#include <array>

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

namespace dachvis::schnell {

namespace {

#define DACHVIS_AVX512_ZIEL "avx512f,avx512bw,avx512vl,avx512dq"
#define DACHVIS_AVX512 __attribute__((target(DACHVIS_AVX512_ZIEL), always_inline)) inline

struct Kachel
{
    __m512i v[Block];
};

// Row r of a tile holds grid row y = 16k + r, its lane j the cell of skewed column c0 + j, at
// x = c0 + j - 2y: contiguous in the grid. Column j of the tile is block k of column c0 + j.
struct KachelMasken
{
    __m512i zeile; // lane r: the lanes of row r that are cells of the copy, as bits
    __m512i innen; // lane r: the lanes of row r that are interior cells
};

// Bits von .. bis of 16 in every lane; either end may lie outside 0 .. 15.
DACHVIS_AVX512 __m512i Spuren(__m512i von, __m512i bis)
{
    const __m512i alle = _mm512_set1_epi32(0xFFFF);
    von = _mm512_max_epi32(von, _mm512_setzero_si512());
    bis = _mm512_min_epi32(bis, _mm512_set1_epi32(Block - 1));
    const __m512i ab = _mm512_sllv_epi32(alle, von); // counts of 16 and more clear all bits
    const __m512i bisHin
        = _mm512_srlv_epi32(alle, _mm512_sub_epi32(_mm512_set1_epi32(Block - 1), bis));
    return _mm512_and_si512(_mm512_and_si512(ab, bisHin), alle);
}

DACHVIS_AVX512 KachelMasken Masken(const KopieLauf& lauf, int k, int c0)
{
    const __m512i y = _mm512_add_epi32(_mm512_set1_epi32(k * Block),
        _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    const __m512i links = _mm512_sub_epi32(_mm512_add_epi32(y, y), _mm512_set1_epi32(c0));
    const __m512i nx = _mm512_set1_epi32(lauf.nx);
    const __mmask16 kopie = _mm512_cmple_epi32_mask(y, _mm512_set1_epi32(lauf.ny + 1));
    const __mmask16 innen = _kand_mask16(_mm512_cmpge_epi32_mask(y, _mm512_set1_epi32(1)),
        _mm512_cmple_epi32_mask(y, _mm512_set1_epi32(lauf.ny)));
    const __m512i eins = _mm512_set1_epi32(1);
    return { _mm512_maskz_mov_epi32(
                 kopie, Spuren(links, _mm512_add_epi32(_mm512_add_epi32(links, nx), eins))),
        _mm512_maskz_mov_epi32(
            innen, Spuren(_mm512_add_epi32(links, eins), _mm512_add_epi32(links, nx))) };
}

// out[j] lane r = in[r] lane j: pairs of rows, then quadruples, then the 128-bit lanes.
DACHVIS_AVX512 Kachel Transponieren(const Kachel& a)
{
    Kachel t;
    for (int p = 0; p < Block / 2; ++p) {
        t.v[2 * p] = _mm512_unpacklo_epi32(a.v[2 * p], a.v[2 * p + 1]);
        t.v[2 * p + 1] = _mm512_unpackhi_epi32(a.v[2 * p], a.v[2 * p + 1]);
    }
    // u.v[4q + m], 128-bit lane L: column 4L + m, rows 4q .. 4q + 3.
    Kachel u;
    for (int q = 0; q < 4; ++q) {
        u.v[4 * q] = _mm512_unpacklo_epi64(t.v[4 * q], t.v[4 * q + 2]);
        u.v[4 * q + 1] = _mm512_unpackhi_epi64(t.v[4 * q], t.v[4 * q + 2]);
        u.v[4 * q + 2] = _mm512_unpacklo_epi64(t.v[4 * q + 1], t.v[4 * q + 3]);
        u.v[4 * q + 3] = _mm512_unpackhi_epi64(t.v[4 * q + 1], t.v[4 * q + 3]);
    }
    Kachel aus;
    for (int m = 0; m < 4; ++m) {
        const __m512i w0 = _mm512_shuffle_i32x4(u.v[m], u.v[4 + m], 0x44);
        const __m512i w1 = _mm512_shuffle_i32x4(u.v[m], u.v[4 + m], 0xEE);
        const __m512i w2 = _mm512_shuffle_i32x4(u.v[8 + m], u.v[12 + m], 0x44);
        const __m512i w3 = _mm512_shuffle_i32x4(u.v[8 + m], u.v[12 + m], 0xEE);
        aus.v[m] = _mm512_shuffle_i32x4(w0, w2, 0x88);
        aus.v[4 + m] = _mm512_shuffle_i32x4(w0, w2, 0xDD);
        aus.v[8 + m] = _mm512_shuffle_i32x4(w1, w3, 0x88);
        aus.v[12 + m] = _mm512_shuffle_i32x4(w1, w3, 0xDD);
    }
    return aus;
}

// Lane r of the result is bit j of zeilenBits[r]: turns masks by row into masks by column and
// back.
DACHVIS_AVX512 __mmask16 Spalte(__m512i zeilenBits, int j)
{
    return _mm512_test_epi32_mask(zeilenBits, _mm512_set1_epi32(1 << j));
}

} // namespace

__attribute__((target(DACHVIS_AVX512_ZIEL))) KopieErgebnis HineinAvx512(
    const KopieLauf& lauf, const std::int32_t* werte, const TPunktArt* arten)
{
    __m512i kleinster = _mm512_setzero_si512();
    __m512i groesster = _mm512_setzero_si512();
    __mmask16 innenRand = 0;
    for (int k = 0; k <= (lauf.ny + 1) / Block; ++k) {
        const int cBis = std::min(lauf.spalten - 1, lauf.nx + 1 + 2 * (k * Block + Block - 1));
        for (int c0 = 2 * k * Block; c0 <= cBis; c0 += Block) {
            const KachelMasken m = Masken(lauf, k, c0);
            alignas(64) std::array<unsigned, Block> zeileBits;
            alignas(64) std::array<unsigned, Block> innenBits;
            _mm512_store_si512(zeileBits.data(), m.zeile);
            _mm512_store_si512(innenBits.data(), m.innen);
            Kachel zeilen;
            alignas(64) std::array<unsigned, Block> frei {};
            for (int r = 0; r < Block; ++r) {
                if (zeileBits[static_cast<std::size_t>(r)] == 0) {
                    zeilen.v[r] = _mm512_setzero_si512();
                    continue;
                }
                // Index of lane 0, x = c0 - 2y: not below 0 and not past a lane in use.
                const int i = c0 + (RasterStride - 2) * (k * Block + r);
                const __mmask16 gueltig = _cvtu32_mask16(zeileBits[static_cast<std::size_t>(r)]);
                zeilen.v[r] = _mm512_maskz_loadu_epi32(gueltig, werte + i);
                kleinster = _mm512_mask_min_epi32(kleinster, gueltig, kleinster, zeilen.v[r]);
                groesster = _mm512_mask_max_epi32(groesster, gueltig, groesster, zeilen.v[r]);
                const __mmask16 innen = _cvtu32_mask16(innenBits[static_cast<std::size_t>(r)]);
                const __m128i art = _mm_maskz_loadu_epi8(innen, arten + i);
                frei[static_cast<std::size_t>(r)]
                    = _mm_mask_cmpeq_epi8_mask(innen, art, _mm_setzero_si128());
                innenRand |= _mm_mask_cmpeq_epi8_mask(innen, art, _mm_set1_epi8(paInnenRand));
            }
            const Kachel spalten = Transponieren(zeilen);
            const __m512i zeilenFrei = _mm512_load_si512(frei.data());
            for (int j = 0; j < Block; ++j) {
                const __mmask16 gueltig = Spalte(m.zeile, j);
                if (gueltig == 0)
                    continue; // column c0 + j has no rows in this band
                const int c = c0 + j;
                _mm512_mask_store_epi32(
                    lauf.werte + lauf.off[c] + k * Block, gueltig, spalten.v[j]);
                lauf.frei[lauf.off[c] / Block + k] = Spalte(zeilenFrei, j);
            }
        }
    }
    return { _mm512_reduce_min_epi32(kleinster), _mm512_reduce_max_epi32(groesster),
        innenRand != 0 };
}

__attribute__((target(DACHVIS_AVX512_ZIEL))) void HinausAvx512(
    const KopieLauf& lauf, std::int32_t* werte)
{
    for (int k = 0; k <= (lauf.ny + 1) / Block; ++k) {
        const int cBis = std::min(lauf.spalten - 1, lauf.nx + 1 + 2 * (k * Block + Block - 1));
        for (int c0 = 2 * k * Block; c0 <= cBis; c0 += Block) {
            const KachelMasken m = Masken(lauf, k, c0);
            Kachel spalten;
            alignas(64) std::array<unsigned, Block> frei {};
            for (int j = 0; j < Block; ++j) {
                const __mmask16 gueltig = Spalte(m.zeile, j);
                if (gueltig == 0) {
                    spalten.v[j] = _mm512_setzero_si512();
                    continue;
                }
                const int c = c0 + j;
                spalten.v[j]
                    = _mm512_maskz_load_epi32(gueltig, lauf.werte + lauf.off[c] + k * Block);
                frei[static_cast<std::size_t>(j)] = lauf.frei[lauf.off[c] / Block + k];
            }
            if (frei == std::array<unsigned, Block> {})
                continue;
            const Kachel zeilen = Transponieren(spalten);
            const __m512i spaltenFrei = _mm512_load_si512(frei.data());
            for (int r = 0; r < Block; ++r) {
                const __mmask16 frei = Spalte(spaltenFrei, r);
                if (frei == 0)
                    continue;
                const int i = c0 + (RasterStride - 2) * (k * Block + r);
                _mm512_mask_storeu_epi32(werte + i, frei, zeilen.v[r]);
            }
        }
    }
}

#undef DACHVIS_AVX512

} // namespace dachvis::schnell

#endif
