// The SIMD paths are written with gcc's vector extensions; other compilers build the plain
// loops alone.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define DACHVIS_KERNE_SIMD 1
// Products stay separate from sums on every path (no fused multiply-add), so that the SIMD
// loops and the plain ones round alike and give the same bits.
#pragma GCC optimize("fp-contract=off")
#endif

#include "model/mehrgitter_kerne.h"

#include <algorithm>
#include <cstring>

namespace dachvis::kerne {

namespace {

// Helpers of the SIMD loops are inlined into each: a call from one into plain code would leave
// the upper halves of the vector registers in use, which slows down the plain code after it.
#define DACHVIS_INLINE __attribute__((always_inline)) inline

// ---- The plain loops: the reference for every other path. ----

void FreiAnwendenSkalar(const std::uint8_t* typen, const double* v, double* q, int nx, int ny)
{
    // The border ring is left out, so the eight neighbours of a cell visited here lie inside the
    // array and need no bounds check.
    for (int y = 1; y < ny - 1; ++y) {
        for (int x = 1; x < nx - 1; ++x) {
            const int i = x + nx * y;
            // Inner-edge cells are skipped along with the fixed ones, as the stencil below holds
            // for free cells only. Their entries of q keep what they held before the call.
            if (typen[i] != 1)
                continue;
            const double* o = v + i - nx;
            const double* u = v + i + nx;
            // The terms are added in exactly the order FreiAnwendenV uses; regrouping them in one
            // place alone would change the rounding and break the bitwise match. With v = 1 on the
            // cell and around it the result is 8 - 8 = 0.
            q[i] = 8.0 * v[i] - (o[-1] + o[0] + o[1] + v[i - 1] + v[i + 1] + u[-1] + u[0] + u[1]);
        }
    }
}

// The residual of a free cell right after a forward sweep from zero, without b. The sweep made 8
// x_i equal to b_i plus the neighbours above and to the left, so in b - A x these cancel and only
// the neighbours visited later remain: the right one and the three below. It therefore holds only
// for an x that comes straight from such a sweep.
void FreiNachlaufSkalar(const std::uint8_t* typen, const double* x, double* rest, int nx, int ny)
{
    for (int y = 1; y < ny - 1; ++y) {
        for (int xx = 1; xx < nx - 1; ++xx) {
            const int i = xx + nx * y;
            if (typen[i] != 1)
                continue;
            const double* u = x + i + nx;
            rest[i] = x[i + 1] + u[-1] + u[0] + u[1];
        }
    }
}

// The full residual b - A x for cells with the free cell's stencil: diagonal 8 and -1 for the
// eight neighbours. Unlike FreiNachlaufSkalar it assumes nothing about how x came about. A nonzero
// flag selects the cell, not the value 1.
void SchlichtRestSkalar(
    const std::uint8_t* schlicht, const double* b, const double* x, double* r, int nx, int ny)
{
    for (int y = 1; y < ny - 1; ++y) {
        for (int xx = 1; xx < nx - 1; ++xx) {
            const int i = xx + nx * y;
            if (!schlicht[i])
                continue;
            const double* o = x + i - nx;
            const double* u = x + i + nx;
            r[i] = b[i] + (o[-1] + o[0] + o[1] + x[i - 1] + x[i + 1] + u[-1] + u[0] + u[1])
                - 8.0 * x[i];
        }
    }
}

// The transpose of bilinear interpolation: a fine value goes to a coarse point with the weight by
// which that point would contribute to it. The weights add up to 1 + 4 * 0.5 + 4 * 0.25 = 4 and
// are not scaled back to 1, since scaling would lose the transpose and with it the symmetry of the
// cycle.
DACHVIS_INLINE double Beschraenkt(const double* m, int nx)
{
    return m[0] + 0.5 * (m[-1] + m[1] + m[-nx] + m[nx])
        + 0.25 * (m[-nx - 1] + m[-nx + 1] + m[nx - 1] + m[nx + 1]);
}

// Coarse point (ix, iy) lies on fine point (2 ix, 2 iy), so the fine row and column after the last
// coarse interior point must still exist. Inactive points are set to 0 rather than skipped, so
// nothing of an earlier right-hand side survives in the interior of b.
void BeschraenkenSkalar(
    const double* r, int nx, const std::uint8_t* aktiv, double* b, int gnx, int gny)
{
    for (int iy = 1; iy < gny - 1; ++iy) {
        for (int ix = 1; ix < gnx - 1; ++ix) {
            const int ig = ix + gnx * iy;
            b[ig] = aktiv[ig] ? Beschraenkt(r + 2 * ix + nx * 2 * iy, nx) : 0.0;
        }
    }
}

// Odd fine columns lie between two coarse points, even ones on one; in pairs, the pair
// starting at fine column 2 c + 1 has coarse points c and c + 1.
DACHVIS_INLINE void InterpolierenAb(
    const double* z, const std::uint8_t* unbekannt, double* xz, int nx, int fx)
{
    // fx must be odd on entry, or the roles of the two columns swap. For fx = 5, c is 2: column 5
    // gets the mean of z[2] and z[3], and column 6 gets z[3].
    for (; fx + 1 < nx - 1; fx += 2) {
        const int c = fx / 2;
        const double mitte = 0.5 * (z[c] + z[c + 1]);
        // The correction is added to what xz holds, and a cell that is no unknown gets 0 added, so
        // fixed cells stay as they are.
        xz[fx] += unbekannt[fx] ? mitte : 0.0;
        xz[fx + 1] += unbekannt[fx + 1] ? z[c + 1] : 0.0;
    }
    // An odd nx leaves one interior column without a partner. With nx = 9 the pairs end at column
    // 6, and column 7 takes the mean of z[3] and z[4].
    if (fx < nx - 1)
        xz[fx] += unbekannt[fx] ? 0.5 * (z[fx / 2] + z[fx / 2 + 1]) : 0.0;
}

void InterpolierenZeileSkalar(
    const double* zeile, const std::uint8_t* unbekannt, double* xz, int nx)
{
    InterpolierenAb(zeile, unbekannt, xz, nx, 1);
}

// ---- The row sweeps. The scan's arithmetic is the same on every path: in each of three
// steps every lane takes in the lane s = 1, 2, 4 before it (forwards) or after it (backwards),
// where a lane outside the block counts as B = 0, A = 1. ----

constexpr int Block = 8;

// The link coefficient's neighbour: left (3) forwards, right (5) backwards; bit of Maske.
constexpr int LinksBit = 3;
// The mask has no bit for the centre, so neighbours after it sit one bit lower than their index:
// neighbour 5 has bit 4. The coefficient arrays do keep the centre, which is why RandZeile uses 5
// there and 4 here.
constexpr int RechtsBit = 4;

// The numbering must agree with GleichungsGitter::Versatz, because the bits of the mask are
// defined by it. With nx = 10, k = 0 gives -11, k = 5 gives 1 and k = 8 gives 11.
DACHVIS_INLINE int Versatz(int k, int nx)
{
    return (k / 3 - 1) * nx + (k % 3 - 1);
}

// The inner-edge cells of row y in [*von, *bis): B = (b + the counted neighbours but the
// link) / diagonal, A = 1 / diagonal if the link counts. Forwards only the neighbours above
// count (those below and the right one are still 0).
DACHVIS_INLINE void RandZeile(const Zeilensweep& w, bool vorwaerts, const int* von, const int* bis,
    int y, double* a, double* c)
{
    const int nx = w.nx;
    // The presence of coefficients decides how the listed cells are described: nine matrix entries
    // per cell, or a mask and a count with all couplings equal to -1.
    if (w.koeff) {
        // A coarse level's point: B = (b - its other terms) / its diagonal, A = -its link's
        // coefficient / its diagonal.
        const int link = vorwaerts ? 3 : 5;
        for (const int* p = von; p != bis; ++p) {
            const int i = *p;
            // koeff and kehr run parallel to the list of cells, not to the grid, so the position
            // is counted from the start of the whole list. The range passed in must therefore
            // point into w.rand itself.
            const std::size_t stelle = static_cast<std::size_t>(p - w.rand);
            const std::array<double, 9>& k = w.koeff[stelle];
            double summe = 0;
            // Forwards the loop can stop after the three neighbours above: the left one is the
            // link, the centre is the unknown, and the remaining ones count as 0 in a sweep from
            // zero.
            for (int nb = 0; nb < (vorwaerts ? 3 : 9); ++nb) {
                if (nb != 4 && nb != link)
                    summe += k[nb] * w.x[i + Versatz(nb, nx)];
            }
            // a and c hold a single row and are indexed by column, hence the subtraction of nx *
            // y.
            c[i - nx * y] = (w.b[i] - summe) * w.kehr[stelle];
            // The coefficients are matrix entries, so they change sign when moved to the
            // right-hand side. An entry of -1 with a reciprocal diagonal of 1/8 gives A = 1/8, the
            // same as for a free cell.
            a[i - nx * y] = -k[link] * w.kehr[stelle];
        }
        return;
    }
    for (const int* p = von; p != bis; ++p) {
        const int i = *p;
        const int xx = i - nx * y;
        double summe = w.b[i];
        // bit advances only for real neighbours; the jump over k = 4 happens before the increment,
        // which keeps it in step with the mask.
        for (int k = 0, bit = 0; k < 9; ++k) {
            if (k == 4)
                continue;
            const bool gezaehlt = w.maske[i] >> bit & 1;
            const bool link = bit == (vorwaerts ? LinksBit : RechtsBit);
            // The link is kept out of the sum because its new value is not known yet; the scan
            // brings it in through A. Adding it here as well would count it twice.
            if (gezaehlt && !link && (!vorwaerts || k < 3))
                summe += w.x[i + Versatz(k, nx)];
            ++bit;
        }
        const double d = w.diagonale[i];
        c[xx] = summe / d;
        // With A = 0 the cell takes nothing from its neighbour in the row, and the scan's chain is
        // cut there. For a count of 5 with the link among the counted ones, A is 0.2.
        a[xx] = (w.maske[i] >> (vorwaerts ? LinksBit : RechtsBit) & 1) ? 1.0 / d : 0.0;
    }
}

// The inner-edge cells of row y, as a range of the sorted list.
DACHVIS_INLINE void RandBereich(const Zeilensweep& w, int y, const int*& von, const int*& bis)
{
    // Both searches rely on the list being in ascending index order. With nx = 10, row 3 owns the
    // indices 30 to 39; a row without such cells gives von equal to bis, and RandZeile then does
    // nothing.
    const int* anfang = w.rand;
    const int* ende = w.rand + w.randAnzahl;
    von = std::lower_bound(anfang, ende, w.nx * y);
    bis = std::lower_bound(von, ende, w.nx * (y + 1));
}

// Free cells: B = T / 8 and A = 1/8; other cells 0, 0. Entries 1 ... nx - 2, and 0 up to the
// end of the last block.
DACHVIS_INLINE void FreiEintragen(
    const std::uint8_t* typ, const double* t, int xx, double* a, double* c)
{
    // The zeros for other cells are more than a filler: with A = B = 0 the scan yields 0, so a
    // fixed cell passes nothing on to the next one. Inner-edge cells get the zeros too, until
    // RandZeile overwrites them.
    const bool frei = typ[xx] == 1;
    c[xx] = frei ? 0.125 * t[0] : 0.0;
    a[xx] = frei ? 0.125 : 0.0;
}

// The interior columns rounded up to whole blocks. For nx = 20 there are 18 of them, hence 3
// blocks covering entries 1 to 24; the row buffers a and c must have room for these, which is more
// than nx.
DACHVIS_INLINE int Bloecke(int nx)
{
    return (nx - 2 + Block - 1) / Block;
}

// Solves x_j = B_j + A_j * x_(j-1) along the row, or with x_(j+1) backwards. After the steps 1, 2
// and 4 an entry no longer refers to its neighbour but to the value just outside its block, so one
// carry finishes the block. With A = 1/8 and B = 1 throughout, the first step turns lane 1 into B
// = 1.125 and A = 1/64, while lane 0 keeps 1 and 1/8.
DACHVIS_INLINE void ScanSkalar(double* a, double* c, int nx, bool vorwaerts)
{
    const int bloecke = Bloecke(nx);
    // The chain starts from 0, the value that a border cell contributes. Backwards the first block
    // may end in padding, whose zero entries carry the same 0 to the last interior column.
    double uebertrag = 0;
    for (int n = 0; n < bloecke; ++n) {
        const int blk = vorwaerts ? n : bloecke - 1 - n;
        double* ab = a + 1 + Block * blk;
        double* cb = c + 1 + Block * blk;
        // New values go to an and cn first, because a step must see the lanes as the previous step
        // left them. Updating in place would mix in lanes that have already been combined.
        for (const int s : { 1, 2, 4 }) {
            double an[Block];
            double cn[Block];
            for (int j = 0; j < Block; ++j) {
                const int q = vorwaerts ? j - s : j + s;
                const bool drin = q >= 0 && q < Block;
                // For a lane outside the block, B = 0 and A = 1 leave the entry unchanged: it
                // already refers to the carry.
                cn[j] = cb[j] + ab[j] * (drin ? cb[q] : 0.0);
                an[j] = ab[j] * (drin ? ab[q] : 1.0);
            }
            std::copy(an, an + Block, ab);
            std::copy(cn, cn + Block, cb);
        }
        for (int j = 0; j < Block; ++j)
            cb[j] = cb[j] + ab[j] * uebertrag;
        // The last value solved in this block, in the direction of travel, is the neighbour of the
        // first lane of the next one.
        uebertrag = vorwaerts ? cb[Block - 1] : cb[0];
    }
}

// Gauss-Seidel from the top left, a row at a time. The row above is already final, the left
// neighbour enters through the scan, and the right and lower ones are left out as zeros. Old
// interior values of x are thus never read and need no clearing, but its border is read and not
// written.
void ZeilenVorwaertsVonNullSkalar(const Zeilensweep& w)
{
    const int nx = w.nx;
    const int ende = 1 + Block * Bloecke(nx);
    for (int y = 1; y < w.ny - 1; ++y) {
        const double* o = w.x + nx * (y - 1);
        const double* b = w.b + nx * y;
        for (int xx = 1; xx < ende; ++xx) {
            // Padding after the row is set to zero without touching b or o, whose entries there
            // would belong to the next row.
            if (xx >= nx - 1) {
                w.a[xx] = w.c[xx] = 0.0;
                continue;
            }
            const double t = ((b[xx] + o[xx - 1]) + o[xx]) + o[xx + 1];
            FreiEintragen(w.typen + nx * y, &t, xx, w.a, w.c);
        }
        const int* von;
        const int* bis;
        RandBereich(w, y, von, bis);
        // This must come after the loop over the free cells, which put zeros into the entries of
        // inner-edge cells, and before the scan, which uses them.
        RandZeile(w, true, von, bis, y, w.a, w.c);
        ScanSkalar(w.a, w.c, nx, true);
        // Only columns 1 to nx - 2 are copied back, so neither the padding nor the border columns
        // reach x.
        std::copy(w.c + 1, w.c + nx - 1, w.x + nx * y + 1);
    }
}

// Gauss-Seidel in the reverse order, from the bottom right, and starting from the x that is there.
// The row below is already new, the row above is still old, and the right neighbour is the scan's
// link. Running exactly opposite to the forward sweep is what keeps the cycle symmetric.
void ZeilenRueckwaertsSkalar(const Zeilensweep& w)
{
    const int nx = w.nx;
    const int ende = 1 + Block * Bloecke(nx);
    for (int y = w.ny - 2; y >= 1; --y) {
        const double* o = w.x + nx * (y - 1);
        const double* m = w.x + nx * y;
        const double* u = w.x + nx * (y + 1);
        const double* b = w.b + nx * y;
        for (int xx = 1; xx < ende; ++xx) {
            if (xx >= nx - 1) {
                w.a[xx] = w.c[xx] = 0.0;
                continue;
            }
            // Seven neighbours are summed; the missing one, m[xx + 1], comes in through the scan.
            // m[xx - 1] is still the old value, since the row is built in a and c and copied to x
            // only at the end. With b = 0 and x = 1 around the cell, B = 7/8 and A = 1/8 give 1
            // again.
            const double t
                = (((((((b[xx] + o[xx - 1]) + o[xx]) + o[xx + 1]) + m[xx - 1]) + u[xx - 1]) + u[xx])
                    + u[xx + 1]);
            FreiEintragen(w.typen + nx * y, &t, xx, w.a, w.c);
        }
        const int* von;
        const int* bis;
        RandBereich(w, y, von, bis);
        RandZeile(w, false, von, bis, y, w.a, w.c);
        ScanSkalar(w.a, w.c, nx, false);
        std::copy(w.c + 1, w.c + nx - 1, w.x + nx * y + 1);
    }
}

// The change an exact update of a free cell makes: an eighth of its residual.
DACHVIS_INLINE double FreiAenderung(std::uint8_t typ, double r)
{
    return typ == 1 ? std::abs(r) * 0.125 : 0.0;
}

// Both vector updates and the measure of the change share one pass over memory. The measure uses r
// after its update, so it belongs to the new x. It is 0 if there is no free cell.
double CgSchrittSkalar(double a, const double* p, const double* q, const std::uint8_t* typen,
    double* x, double* r, std::size_t n)
{
    double m = 0;
    for (std::size_t i = 0; i < n; ++i) {
        x[i] += a * p[i];
        r[i] -= a * q[i];
        m = std::max(m, FreiAenderung(typen[i], r[i]));
    }
    return m;
}

// p is updated in place: the old direction is scaled by beta before z is added, so z and p must
// not be the same array.
void RichtungSkalar(const double* z, double beta, double* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        p[i] = z[i] + beta * p[i];
}

// The same measure as CgSchrittSkalar returns, for a residual that is not being updated.
double GroessteAenderungSkalar(const double* r, const std::uint8_t* typen, std::size_t n)
{
    double m = 0;
    for (std::size_t i = 0; i < n; ++i)
        m = std::max(m, FreiAenderung(typen[i], r[i]));
    return m;
}

// Must equal the number of doubles in V8 and the number of partial sums that Zusammenfassen joins.
// It stays 8 on AVX2 as well, because a different number of lanes would group the sums
// differently.
constexpr int Spuren = 8;

// The eight partial sums joined as the SIMD paths join their lanes: upper half onto lower.
double Zusammenfassen(const double* s)
{
    // The grouping is part of the result: floating-point addition is not associative, so another
    // order could change the last bits.
    const double t0 = s[0] + s[4];
    const double t1 = s[1] + s[5];
    const double t2 = s[2] + s[6];
    const double t3 = s[3] + s[7];
    return (t0 + t2) + (t1 + t3);
}

// Terms are dealt out to eight sums as vector lanes would take them, since one running sum would
// round differently. With n = 10, s[0] collects the products 0 and 8, s[1] those of 1 and 9, and
// the others one each.
double SkalarSkalar(const double* a, const double* b, std::size_t n)
{
    double s[Spuren] = {};
    for (std::size_t i = 0; i < n; ++i)
        s[i % Spuren] += a[i] * b[i];
    return Zusammenfassen(s);
}

// The entries are matched to the fields of Tabelle by position, so this order and that of the
// table in DACHVIS_KERNE have to change together.
constexpr Tabelle SkalarTabelle { FreiAnwendenSkalar, FreiNachlaufSkalar, SchlichtRestSkalar,
    BeschraenkenSkalar, InterpolierenZeileSkalar, ZeilenVorwaertsVonNullSkalar,
    ZeilenRueckwaertsSkalar, CgSchrittSkalar, RichtungSkalar, GroessteAenderungSkalar,
    SkalarSkalar };

#if DACHVIS_KERNE_SIMD

// ---- Eight lanes as GCC vectors: one template, compiled once for AVX2 (two halves) and once
// for AVX-512. The helpers are always inlined into a caller of the instruction set they are
// meant for, so the calling convention of a vector they return never comes to be used. ----

#pragma GCC diagnostic ignored "-Wpsabi"

typedef double V8 __attribute__((vector_size(64)));
// Serves both as a lane mask, all bits set or none, and as the index vector of the shuffles.
typedef std::int64_t M8 __attribute__((vector_size(64)));
typedef std::uint8_t B8 __attribute__((vector_size(8)));
// A byte comparison gives -1 or 0 per lane; the signed type lets -1 widen to 64 set bits.
typedef std::int8_t S8 __attribute__((vector_size(8)));
// Unaligned and aliasing views of memory.
typedef double V8u __attribute__((vector_size(64), aligned(8), may_alias));
// Cell types are read from any column, so no alignment beyond one byte may be assumed.
typedef std::uint8_t B8u __attribute__((vector_size(8), aligned(1), may_alias));

// Covers p[0] to p[7], and all eight must lie inside the array, even lanes that a mask discards
// later.
DACHVIS_INLINE const V8u& L(const double* p)
{
    return *reinterpret_cast<const V8u*>(p);
}

// A store writes all eight lanes. Loops that must spare some cells therefore blend in the old
// contents before storing.
DACHVIS_INLINE V8u& S(double* p)
{
    return *reinterpret_cast<V8u*>(p);
}

// All ones where the byte equals wert (or, with wert < 0, is nonzero).
template <int Wert> DACHVIS_INLINE M8 Maske(const std::uint8_t* p)
{
    // Eight cells are tested at once, so p must have eight readable bytes.
    const B8 b = *reinterpret_cast<const B8u*>(p);
    const S8 m = Wert < 0 ? (b != 0) : (b == static_cast<std::uint8_t>(Wert));
    return __builtin_convertvector(m, M8);
}

// Elements 0, 2, ..., 14 of the sixteen from p.
DACHVIS_INLINE V8 Gerade(const double* p)
{
    // Shuffle indices from 8 on address the second vector, so index 14 is p[14]. p[15] is loaded
    // too, though not used, and must be readable.
    const V8 a = L(p);
    const V8 b = L(p + 8);
    return __builtin_shuffle(a, b, M8 { 0, 2, 4, 6, 8, 10, 12, 14 });
}

DACHVIS_INLINE double GroessteSpur(const V8& m, double start)
{
    double g = start;
    for (int k = 0; k < Spuren; ++k)
        g = std::max(g, m[k]);
    return g;
}

DACHVIS_INLINE void FreiAnwendenV(
    const std::uint8_t* typen, const double* v, double* q, int nx, int ny)
{
    for (int y = 1; y < ny - 1; ++y) {
        int x = 1;
        // The last lane is x + 7 and may be at most nx - 2. With nx = 20 blocks start at columns 1
        // and 9, and the loop below handles 17 and 18.
        for (; x + Spuren <= nx - 1; x += Spuren) {
            const int i = x + nx * y;
            const double* o = v + i - nx;
            const double* u = v + i + nx;
            const V8 t = 8.0 * L(v + i)
                - (L(o - 1) + L(o) + L(o + 1) + L(v + i - 1) + L(v + i + 1) + L(u - 1) + L(u)
                    + L(u + 1));
            const M8 m = Maske<1>(typen + i);
            // Lanes that are not free get back the value just read from q, which gives the effect
            // of the plain loop's continue.
            S(q + i) = m ? t : L(q + i);
        }
        for (; x < nx - 1; ++x) {
            const int i = x + nx * y;
            if (typen[i] != 1)
                continue;
            const double* o = v + i - nx;
            const double* u = v + i + nx;
            q[i] = 8.0 * v[i] - (o[-1] + o[0] + o[1] + v[i - 1] + v[i + 1] + u[-1] + u[0] + u[1]);
        }
    }
}

DACHVIS_INLINE void FreiNachlaufV(
    const std::uint8_t* typen, const double* x, double* rest, int nx, int ny)
{
    for (int y = 1; y < ny - 1; ++y) {
        int xx = 1;
        for (; xx + Spuren <= nx - 1; xx += Spuren) {
            const int i = xx + nx * y;
            const double* u = x + i + nx;
            // The right neighbours are the same load moved by one cell; x is only read here, so
            // overlapping loads do not disturb each other.
            const V8 t = L(x + i + 1) + L(u - 1) + L(u) + L(u + 1);
            const M8 m = Maske<1>(typen + i);
            S(rest + i) = m ? t : L(rest + i);
        }
        for (; xx < nx - 1; ++xx) {
            const int i = xx + nx * y;
            if (typen[i] != 1)
                continue;
            const double* u = x + i + nx;
            rest[i] = x[i + 1] + u[-1] + u[0] + u[1];
        }
    }
}

DACHVIS_INLINE void SchlichtRestV(
    const std::uint8_t* schlicht, const double* b, const double* x, double* r, int nx, int ny)
{
    for (int y = 1; y < ny - 1; ++y) {
        int xx = 1;
        for (; xx + Spuren <= nx - 1; xx += Spuren) {
            const int i = xx + nx * y;
            const double* o = x + i - nx;
            const double* u = x + i + nx;
            const V8 t = L(b + i)
                + (L(o - 1) + L(o) + L(o + 1) + L(x + i - 1) + L(x + i + 1) + L(u - 1) + L(u)
                    + L(u + 1))
                - 8.0 * L(x + i);
            // The flags are tested for nonzero, as in SchlichtRestSkalar; Maske<1> would miss
            // other nonzero values.
            const M8 m = Maske<-1>(schlicht + i);
            S(r + i) = m ? t : L(r + i);
        }
        for (; xx < nx - 1; ++xx) {
            const int i = xx + nx * y;
            if (!schlicht[i])
                continue;
            const double* o = x + i - nx;
            const double* u = x + i + nx;
            r[i] = b[i] + (o[-1] + o[0] + o[1] + x[i - 1] + x[i + 1] + u[-1] + u[0] + u[1])
                - 8.0 * x[i];
        }
    }
}

DACHVIS_INLINE void BeschraenkenV(
    const double* r, int nx, const std::uint8_t* aktiv, double* b, int gnx, int gny)
{
    for (int iy = 1; iy < gny - 1; ++iy) {
        const double* mitte = r + nx * 2 * iy;
        const double* oben = mitte - nx;
        const double* unten = mitte + nx;
        int ix = 1;
        // Sixteen fine values from column 2 ix + 1 on must lie inside the row.
        for (; ix + Spuren <= gnx - 1 && 2 * ix + 17 <= nx; ix += Spuren) {
            // The furthest read is Gerade at f + 1, which loads up to column f + 16. With nx = 33,
            // ix = 1 reaches column 18 and fits, while ix = 9 would reach 34, so the single-point
            // loop takes over.
            const int f = 2 * ix;
            const V8 t = Gerade(mitte + f)
                + 0.5
                    * (Gerade(mitte + f - 1) + Gerade(mitte + f + 1) + Gerade(oben + f)
                        + Gerade(unten + f))
                + 0.25
                    * (Gerade(oben + f - 1) + Gerade(oben + f + 1) + Gerade(unten + f - 1)
                        + Gerade(unten + f + 1));
            const int ig = ix + gnx * iy;
            const M8 m = Maske<-1>(aktiv + ig);
            // Inactive lanes become 0 instead of keeping their old value, as in
            // BeschraenkenSkalar.
            S(b + ig) = m ? t : V8 {};
        }
        for (; ix < gnx - 1; ++ix) {
            const int ig = ix + gnx * iy;
            b[ig] = aktiv[ig] ? Beschraenkt(r + 2 * ix + nx * 2 * iy, nx) : 0.0;
        }
    }
}

DACHVIS_INLINE void InterpolierenZeileV(
    const double* z, const std::uint8_t* unbekannt, double* xz, int nx)
{
    int fx = 1;
    // Eight pairs: fine columns fx ... fx + 15, coarse points c ... c + 8.
    for (; fx + 15 < nx - 1; fx += 2 * Spuren) {
        // fx stays odd, as it starts at 1 and grows by 16: fx = 1 gives c = 0, fx = 17 gives c =
        // 8.
        const int c = fx / 2;
        const V8 rechts = L(z + c + 1);
        const V8 mitte = 0.5 * (L(z + c) + rechts);
        // Interleaves the means for the odd columns with the coarse values for the even ones.
        // Column fx gets lane 0 of mitte, column fx + 1 lane 0 of rechts, which is z[c + 1];
        // hinten goes on with lanes 4 to 7.
        const V8 vorn = __builtin_shuffle(mitte, rechts, M8 { 0, 8, 1, 9, 2, 10, 3, 11 });
        const V8 hinten = __builtin_shuffle(mitte, rechts, M8 { 4, 12, 5, 13, 6, 14, 7, 15 });
        const M8 mv = Maske<-1>(unbekannt + fx);
        const M8 mh = Maske<-1>(unbekannt + fx + Spuren);
        S(xz + fx) = L(xz + fx) + (mv ? vorn : V8 {});
        S(xz + fx + Spuren) = L(xz + fx + Spuren) + (mh ? hinten : V8 {});
    }
    // The remaining columns start at an odd fx, as InterpolierenAb needs.
    InterpolierenAb(z, unbekannt, xz, nx, fx);
}

// The scan of one row's entries, eight lanes at a time.
DACHVIS_INLINE void ScanV(double* a, double* c, int nx, bool vorwaerts)
{
    const int bloecke = Bloecke(nx);
    const V8 null {};
    // In the shuffles below, indices from 8 on pick from null or eins and so supply B = 0 and A =
    // 1 for lanes outside the block.
    const V8 eins = null + 1.0;
    double uebertrag = 0;
    for (int n = 0; n < bloecke; ++n) {
        const int blk = vorwaerts ? n : bloecke - 1 - n;
        double* ab = a + 1 + Block * blk;
        double* cb = c + 1 + Block * blk;
        V8 av = L(ab);
        V8 cv = L(cb);
        if (vorwaerts) {
            // Lane j takes in lane j - 1, and lane 0 the neutral value. In each step cv has to be
            // updated before av, because it needs av as the previous step left it.
            cv = cv + av * __builtin_shuffle(cv, null, M8 { 8, 0, 1, 2, 3, 4, 5, 6 });
            av = av * __builtin_shuffle(av, eins, M8 { 8, 0, 1, 2, 3, 4, 5, 6 });
            cv = cv + av * __builtin_shuffle(cv, null, M8 { 8, 9, 0, 1, 2, 3, 4, 5 });
            av = av * __builtin_shuffle(av, eins, M8 { 8, 9, 0, 1, 2, 3, 4, 5 });
            cv = cv + av * __builtin_shuffle(cv, null, M8 { 8, 9, 10, 11, 0, 1, 2, 3 });
            av = av * __builtin_shuffle(av, eins, M8 { 8, 9, 10, 11, 0, 1, 2, 3 });
        } else {
            // The mirror image: lane j takes in lane j + 1, then j + 2 and j + 4, and the neutral
            // values enter at the upper end.
            cv = cv + av * __builtin_shuffle(cv, null, M8 { 1, 2, 3, 4, 5, 6, 7, 8 });
            av = av * __builtin_shuffle(av, eins, M8 { 1, 2, 3, 4, 5, 6, 7, 8 });
            cv = cv + av * __builtin_shuffle(cv, null, M8 { 2, 3, 4, 5, 6, 7, 8, 9 });
            av = av * __builtin_shuffle(av, eins, M8 { 2, 3, 4, 5, 6, 7, 8, 9 });
            cv = cv + av * __builtin_shuffle(cv, null, M8 { 4, 5, 6, 7, 8, 9, 10, 11 });
            av = av * __builtin_shuffle(av, eins, M8 { 4, 5, 6, 7, 8, 9, 10, 11 });
        }
        const V8 xv = cv + av * uebertrag;
        // Only c receives the result. The sweeps do not read a again after the scan, so its
        // combined values are not stored.
        S(cb) = xv;
        uebertrag = vorwaerts ? xv[Block - 1] : xv[0];
    }
}

DACHVIS_INLINE void ZeilenVorwaertsVonNullV(const Zeilensweep& w)
{
    const int nx = w.nx;
    const int ende = 1 + Block * Bloecke(nx);
    for (int y = 1; y < w.ny - 1; ++y) {
        const double* o = w.x + nx * (y - 1);
        const double* b = w.b + nx * y;
        const std::uint8_t* typ = w.typen + nx * y;
        int xx = 1;
        // These blocks start at columns 1, 9, 17 and so on, the same as those of the scan.
        for (; xx + Spuren <= nx - 1; xx += Spuren) {
            const V8 t = L(b + xx) + L(o + xx - 1) + L(o + xx) + L(o + xx + 1);
            const M8 f = Maske<1>(typ + xx);
            S(w.c + xx) = f ? 0.125 * t : V8 {};
            S(w.a + xx) = f ? (V8 {} + 0.125) : V8 {};
        }
        // Fills the rest of the last block, interior columns first and then padding. ScanV loads
        // whole blocks, so an entry left from the previous row would otherwise enter the carry
        // when sweeping backwards.
        for (; xx < ende; ++xx) {
            if (xx >= nx - 1) {
                w.a[xx] = w.c[xx] = 0.0;
                continue;
            }
            const double t = ((b[xx] + o[xx - 1]) + o[xx]) + o[xx + 1];
            FreiEintragen(typ, &t, xx, w.a, w.c);
        }
        const int* von;
        const int* bis;
        RandBereich(w, y, von, bis);
        RandZeile(w, true, von, bis, y, w.a, w.c);
        ScanV(w.a, w.c, nx, true);
        std::copy(w.c + 1, w.c + nx - 1, w.x + nx * y + 1);
    }
}

DACHVIS_INLINE void ZeilenRueckwaertsV(const Zeilensweep& w)
{
    const int nx = w.nx;
    const int ende = 1 + Block * Bloecke(nx);
    for (int y = w.ny - 2; y >= 1; --y) {
        const double* o = w.x + nx * (y - 1);
        const double* m = w.x + nx * y;
        const double* u = w.x + nx * (y + 1);
        const double* b = w.b + nx * y;
        const std::uint8_t* typ = w.typen + nx * y;
        int xx = 1;
        for (; xx + Spuren <= nx - 1; xx += Spuren) {
            // Added from left to right in the same order as the bracketed sum below, so that a
            // column gives the same bits whether it falls into a full block or the remainder.
            const V8 t = L(b + xx) + L(o + xx - 1) + L(o + xx) + L(o + xx + 1) + L(m + xx - 1)
                + L(u + xx - 1) + L(u + xx) + L(u + xx + 1);
            const M8 f = Maske<1>(typ + xx);
            S(w.c + xx) = f ? 0.125 * t : V8 {};
            S(w.a + xx) = f ? (V8 {} + 0.125) : V8 {};
        }
        for (; xx < ende; ++xx) {
            if (xx >= nx - 1) {
                w.a[xx] = w.c[xx] = 0.0;
                continue;
            }
            const double t
                = (((((((b[xx] + o[xx - 1]) + o[xx]) + o[xx + 1]) + m[xx - 1]) + u[xx - 1]) + u[xx])
                    + u[xx + 1]);
            FreiEintragen(typ, &t, xx, w.a, w.c);
        }
        const int* von;
        const int* bis;
        RandBereich(w, y, von, bis);
        RandZeile(w, false, von, bis, y, w.a, w.c);
        ScanV(w.a, w.c, nx, false);
        std::copy(w.c + 1, w.c + nx - 1, w.x + nx * y + 1);
    }
}

DACHVIS_INLINE double CgSchrittV(double a, const double* p, const double* q,
    const std::uint8_t* typen, double* x, double* r, std::size_t n)
{
    V8 m {};
    std::size_t i = 0;
    for (; i + Spuren <= n; i += Spuren) {
        S(x + i) = L(x + i) + a * L(p + i);
        // The new residual is kept in a variable because the measure two lines on must use it, not
        // the old r.
        const V8 ri = L(r + i) - a * L(q + i);
        S(r + i) = ri;
        const V8 t = Maske<1>(typen + i) ? (ri < 0 ? -ri : ri) * 0.125 : V8 {};
        // A separate maximum is kept for each lane and joined once after the loop. Unlike a sum, a
        // maximum does not depend on the grouping.
        m = m < t ? t : m;
    }
    double g = GroessteSpur(m, 0.0);
    for (; i < n; ++i) {
        x[i] += a * p[i];
        r[i] -= a * q[i];
        g = std::max(g, FreiAenderung(typen[i], r[i]));
    }
    return g;
}

DACHVIS_INLINE void RichtungV(const double* z, double beta, double* p, std::size_t n)
{
    std::size_t i = 0;
    for (; i + Spuren <= n; i += Spuren)
        S(p + i) = L(z + i) + beta * L(p + i);
    for (; i < n; ++i)
        p[i] = z[i] + beta * p[i];
}

DACHVIS_INLINE double GroessteAenderungV(
    const double* r, const std::uint8_t* typen, std::size_t n)
{
    V8 m {};
    std::size_t i = 0;
    for (; i + Spuren <= n; i += Spuren) {
        const V8 ri = L(r + i);
        const V8 t = Maske<1>(typen + i) ? (ri < 0 ? -ri : ri) * 0.125 : V8 {};
        m = m < t ? t : m;
    }
    double g = GroessteSpur(m, 0.0);
    for (; i < n; ++i)
        g = std::max(g, FreiAenderung(typen[i], r[i]));
    return g;
}

DACHVIS_INLINE double SkalarV(const double* a, const double* b, std::size_t n)
{
    V8 s {};
    std::size_t i = 0;
    for (; i + Spuren <= n; i += Spuren)
        s += L(a + i) * L(b + i);
    // After the loop i is a multiple of 8, so the remaining products go to lanes 0, 1, 2 and so
    // on, just where i % Spuren puts them in SkalarSkalar.
    double rest[Spuren];
    std::memcpy(rest, &s, sizeof rest);
    for (std::size_t k = 0; i < n; ++i, ++k)
        rest[k] += a[i] * b[i];
    return Zusammenfassen(rest);
}

// Each wrapper only names the instruction set; the loop body is inlined and compiled for it. A new
// kernel needs a plain version, a vector body, a wrapper here and an entry at the same position in
// both tables.
#define DACHVIS_KERNE(NAME, ZIEL)                                                                  \
    __attribute__((target(ZIEL))) void FreiAnwenden##NAME(                                         \
        const std::uint8_t* typen, const double* v, double* q, int nx, int ny)                     \
    {                                                                                              \
        FreiAnwendenV(typen, v, q, nx, ny);                                                        \
    }                                                                                              \
    __attribute__((target(ZIEL))) void FreiNachlauf##NAME(                                         \
        const std::uint8_t* typen, const double* x, double* rest, int nx, int ny)                  \
    {                                                                                              \
        FreiNachlaufV(typen, x, rest, nx, ny);                                                     \
    }                                                                                              \
    __attribute__((target(ZIEL))) void SchlichtRest##NAME(                                         \
        const std::uint8_t* schlicht, const double* b, const double* x, double* r, int nx, int ny) \
    {                                                                                              \
        SchlichtRestV(schlicht, b, x, r, nx, ny);                                                  \
    }                                                                                              \
    __attribute__((target(ZIEL))) void Beschraenken##NAME(                                         \
        const double* r, int nx, const std::uint8_t* aktiv, double* b, int gnx, int gny)           \
    {                                                                                              \
        BeschraenkenV(r, nx, aktiv, b, gnx, gny);                                                  \
    }                                                                                              \
    __attribute__((target(ZIEL))) void InterpolierenZeile##NAME(                                   \
        const double* z, const std::uint8_t* unbekannt, double* xz, int nx)                        \
    {                                                                                              \
        InterpolierenZeileV(z, unbekannt, xz, nx);                                                 \
    }                                                                                              \
    __attribute__((target(ZIEL))) void ZeilenVorwaertsVonNull##NAME(const Zeilensweep& w)          \
    {                                                                                              \
        ZeilenVorwaertsVonNullV(w);                                                                \
    }                                                                                              \
    __attribute__((target(ZIEL))) void ZeilenRueckwaerts##NAME(const Zeilensweep& w)               \
    {                                                                                              \
        ZeilenRueckwaertsV(w);                                                                     \
    }                                                                                              \
    __attribute__((target(ZIEL))) double CgSchritt##NAME(double a, const double* p,                \
        const double* q, const std::uint8_t* typen, double* x, double* r, std::size_t n)           \
    {                                                                                              \
        return CgSchrittV(a, p, q, typen, x, r, n);                                                \
    }                                                                                              \
    __attribute__((target(ZIEL))) void Richtung##NAME(                                             \
        const double* z, double beta, double* p, std::size_t n)                                    \
    {                                                                                              \
        RichtungV(z, beta, p, n);                                                                  \
    }                                                                                              \
    __attribute__((target(ZIEL))) double GroessteAenderung##NAME(                                  \
        const double* r, const std::uint8_t* typen, std::size_t n)                                 \
    {                                                                                              \
        return GroessteAenderungV(r, typen, n);                                                    \
    }                                                                                              \
    __attribute__((target(ZIEL))) double Skalar##NAME(                                             \
        const double* a, const double* b, std::size_t n)                                           \
    {                                                                                              \
        return SkalarV(a, b, n);                                                                   \
    }                                                                                              \
    constexpr Tabelle NAME##Tabelle { FreiAnwenden##NAME, FreiNachlauf##NAME, SchlichtRest##NAME,  \
        Beschraenken##NAME, InterpolierenZeile##NAME, ZeilenVorwaertsVonNull##NAME,                \
        ZeilenRueckwaerts##NAME, CgSchritt##NAME, Richtung##NAME, GroessteAenderung##NAME,         \
        Skalar##NAME };

// The AVX-512 target brings fused multiply-add instructions with it, so the bitwise match depends
// on the fp-contract setting at the top of the file.
DACHVIS_KERNE(Avx2, "avx2")
DACHVIS_KERNE(Avx512, "avx512f,avx512bw,avx512vl,avx512dq")

#undef DACHVIS_KERNE

#endif

#undef DACHVIS_INLINE

} // namespace

// Returns a reference to a constant table with static lifetime, so callers may keep it, and
// nothing has to be freed.
const Tabelle& KerneFuer(SweepPfad pfad)
{

#if DACHVIS_KERNE_SIMD
    // A request for AVX-512 on a processor without it does not fail but moves on to the next
    // check. Since the paths agree bit for bit, this changes the speed and not the result.
    if ((pfad == SweepPfad::Automatisch || pfad == SweepPfad::Avx512)
        && SweepPfadVerfuegbar(SweepPfad::Avx512))
        return Avx512Tabelle;
    // Any request other than Skalar may end here, including Automatisch and an AVX-512 request
    // that could not be met.
    if (pfad != SweepPfad::Skalar && SweepPfadVerfuegbar(SweepPfad::Avx2))
        return Avx2Tabelle;
#else
    (void)pfad;
#endif
    // Reached when Skalar is asked for, when the processor offers neither extension, and in builds
    // without the SIMD paths.
    return SkalarTabelle;
}

} // namespace dachvis::kerne
