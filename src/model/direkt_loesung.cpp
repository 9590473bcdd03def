#include "model/direkt_loesung.h"

#include "model/berechnung.h"
#include "model/gross_speicher.h"
#include "model/mehrgitter.h"
#include "model/mehrgitter_kerne.h"
#include "model/solver.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace dachvis {

namespace {

// How the result is proven.
//
// The unknowns u satisfy A u = b, A being the sweep's rule times its count (GleichungsGitter).
// Every region of unknowns that remains touches a fixed value (OhneHaltFestlegen), so on each
// region A is an irreducibly diagonally dominant matrix with positive diagonal and
// non-positive off-diagonals: a nonsingular M-matrix, whose inverse has no negative entry.
// Hence for any e with A e = s and any z with A z >= 1 componentwise,
//     |e| <= A^-1 |s| <= max|s| * z.
// The solve keeps the grid's integer values v and a correction D in units of 2^-64 as 128-bit
// integers, so that the residual s = b - A (v + D) is computed without any rounding. The
// floating-point solvers only propose corrections (refinement) and z; whether z satisfies
// A z >= 1 is again checked exactly. A cell is accepted when the interval of width
// max|s| * z_i around v_i + D_i holds no half unit; then its rounding is certain, whatever
// the exact value inside it.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

constexpr int Bruchbits = 64;
constexpr Int128 Eins = Int128(1) << Bruchbits;
constexpr Int128 Halb = Int128(1) << (Bruchbits - 1);
// Corrections beyond 2^36 units cannot occur (every value lies within the 32-bit range); a
// solver's proposal that large is refused before the exact products could overflow.
constexpr double GroessteKorrektur = 68719476736.0; // 2^36

// The conjugate gradients stop a round when the largest change one exact update would make
// has fallen by this factor; refinement does the rest.
constexpr double RundenGenauigkeit = 1e-8;
// Once a decision has failed, it tells how far the residual must fall for the bounds to clear
// the half units; the next round aims this much lower, as the two measures of the residual
// differ by the diagonal, at most 8 (but no higher than LockersteGenauigkeit). Rounding leaves
// about one roof in a hundred a round short, which then takes a third: cheaper than the step
// more that every roof needed with a wider reserve.
constexpr double ZielReserve = 1.0 / 8;
constexpr double LockersteGenauigkeit = 1e-2;
// z needs no more than a rough solve: it is scaled up and then checked exactly, in units of
// 2^-16 (below GroessteKorrektur it stays below 2^53 of them, and A z fits 64 bits).
constexpr double SchrankenGenauigkeit = 1e-2;
constexpr std::int64_t SchrankenEins = std::int64_t(1) << 16;
constexpr double SchrankenZuschlag = 1.1;
// Conjugate gradients that have not reduced their residual a hundredfold within this many steps
// stall (long insulated corridors); the factorisation takes over.
constexpr int StockPruefung = 10;
constexpr double StockFaktor = 0.01;
// A round must reduce the exact residual at least this much, or it counts as stagnant.
constexpr double RundenFortschritt = 0.125;

bool ZaehltFuerInnenRand(std::uint8_t art)
{
    return art == paFrei || art == paKonstantWert;
}

// Without a branch: the signs of residuals and fractions follow no pattern the processor could
// predict.
Int128 BetragExakt(Int128 a)
{
    const Int128 vorzeichen = a >> 127;
    return (a ^ vorzeichen) - vorzeichen;
}

constexpr double Zwei52 = 4503599627370496.0;
constexpr double Zwei64 = 18446744073709551616.0;

// std::nearbyint in the default rounding mode, without the library call that a build for
// processors without a rounding instruction makes: below 2^52, adding and taking away 2^52
// rounds to an integer, ties to even; from 2^52 on every double is one.
double Gerundet(double v)
{
    const double betrag = std::abs(v);
    if (!(betrag < Zwei52))
        return v;
    return std::copysign((betrag + Zwei52) - Zwei52, v);
}

// a / 2^64 rounded to a double within a few units of the last place; a solver's right-hand
// side, which only proposes.
double AlsGleitkomma(Int128 a)
{
    if (a >= -(Int128(1) << 63) && a < (Int128(1) << 63))
        return static_cast<double>(static_cast<std::int64_t>(a)) * (1.0 / Zwei64);
    const bool negativ = a < 0;
    const auto betrag = static_cast<UInt128>(negativ ? -a : a);
    const double wert = static_cast<double>(static_cast<std::uint64_t>(betrag >> 64))
        + static_cast<double>(static_cast<std::uint64_t>(betrag)) * (1.0 / Zwei64);
    return negativ ? -wert : wert;
}

// Cancellation and the time limit, looked at between the solver's steps.
class Wache
{
public:
    using Uhr = std::chrono::steady_clock;

    Wache(const DirektSteuerung& steuerung, Uhr::time_point start)
        : steuerung_(steuerung)
        , mitGrenze_(steuerung.ZeitGrenze > 0)
        , ende_(start
              + std::chrono::duration_cast<Uhr::duration>(
                  std::chrono::duration<double>(mitGrenze_ ? steuerung.ZeitGrenze : 0.0)))
    { }

    bool Halt()
    {
        if (steuerung_.Abbrechen && steuerung_.Abbrechen->load(std::memory_order_relaxed))
            grund_ = DirektStatus::Abgebrochen;
        else if (mitGrenze_ && Uhr::now() >= ende_)
            grund_ = DirektStatus::NichtNachgewiesen;
        else
            return false;
        return true;
    }

    DirektStatus Grund() const { return grund_; }

    void Melden(double anteil) const
    {
        if (steuerung_.Fortschritt)
            steuerung_.Fortschritt(std::clamp(anteil, 0.0, 1.0));
    }

private:
    const DirektSteuerung& steuerung_;
    bool mitGrenze_;
    Uhr::time_point ende_;
    DirektStatus grund_ = DirektStatus::NichtNachgewiesen;
};

enum class Ausgang { Fertig, Stockt, Halt };

// A floating-point solver of A x = b for the unknowns; b and x hold one value per cell and
// are 0 off the unknowns.
class Loeser
{
public:
    virtual ~Loeser() = default;
    // genauigkeit: the factor by which the largest change of an exact update must fall.
    virtual Ausgang Loesen(
        const Feld<double>& b, Feld<double>& x, double genauigkeit, int& schritte)
        = 0;
};

// The vectors of the conjugate gradients, kept from one solve to the next.
struct CgVektoren
{
    Feld<double> R;
    Feld<double> Z;
    Feld<double> P;
    Feld<double> Q;
};

// Conjugate gradients preconditioned by the multigrid V-cycle. q = A p is dead while the cycle
// runs, which takes it as its work array; the cycle writes it at the unknowns only.
class CgLoeser final : public Loeser
{
public:
    CgLoeser(const GleichungsGitter& g, Wache& wache, VZyklus& vorkonditionierer, CgVektoren& v)
        : g_(g)
        , wache_(wache)
        , vorkonditionierer_(vorkonditionierer)
        , kerne_(kerne::KerneFuer(g.Pfad))
        , r_(v.R)
        , z_(v.Z)
        , p_(v.P)
        , q_(v.Q)
    {
        // The preconditioner and the operator leave the cells off the unknowns alone.
        r_.resize(g.Typen.size());
        z_.assign(g.Typen.size(), 0.0);
        p_.assign(g.Typen.size(), 0.0);
        q_.assign(g.Typen.size(), 0.0);
    }

    Ausgang Loesen(
        const Feld<double>& b, Feld<double>& x, double genauigkeit, int& schritte) override
    {
        const std::size_t n = b.size();
        const double start = GroessteAenderung(b);
        if (!(start > 0)) {
            std::fill(x.begin(), x.end(), 0.0);
            return start == 0 ? Ausgang::Fertig : Ausgang::Stockt;
        }
        const double ziel = genauigkeit * start;
        // From the coarse levels' solution: the smooth part of the error is gone before the
        // first step. At 499 x 499 that saves a step or two even in the later rounds, whose
        // right-hand sides are what rounding left; at 150 x 150 it costs about a third of one.
        vorkonditionierer_.Start(b.data(), x.data());
        g_.Anwenden(x.data(), q_.data());
        for (std::size_t i = 0; i < n; ++i)
            r_[i] = b[i] - q_[i];
        if (GroessteAenderung(r_) <= ziel)
            return Ausgang::Fertig;
        vorkonditionierer_.Anwenden(r_.data(), z_.data(), q_.data());
        p_ = z_;
        double rz = kerne_.Skalar(r_.data(), z_.data(), n);
        double vergleich = start;
        for (int schritt = 1;; ++schritt) {
            if (wache_.Halt())
                return Ausgang::Halt;
            g_.Anwenden(p_.data(), q_.data());
            const double pq = kerne_.Skalar(p_.data(), q_.data(), n);
            if (!(pq > 0) || !(rz > 0))
                return Ausgang::Stockt;
            const double alpha = rz / pq;
            const double groesste = MitRandzellen(kerne_.CgSchritt(alpha, p_.data(), q_.data(),
                                                      g_.Typen.data(), x.data(), r_.data(), n),
                r_.data());
            ++schritte;
            if (groesste <= ziel)
                return Ausgang::Fertig;
            if (!std::isfinite(groesste))
                return Ausgang::Stockt;
            if (schritt % StockPruefung == 0) {
                if (groesste > StockFaktor * vergleich)
                    return Ausgang::Stockt;
                vergleich = groesste;
            }
            vorkonditionierer_.Anwenden(r_.data(), z_.data(), q_.data());
            const double rzNeu = kerne_.Skalar(r_.data(), z_.data(), n);
            const double beta = rzNeu / rz;
            rz = rzNeu;
            kerne_.Richtung(z_.data(), beta, p_.data(), n);
        }
    }

private:
    // The largest change an exact update of one unknown would make: |r| / its diagonal.
    double GroessteAenderung(const Feld<double>& r) const
    {
        return MitRandzellen(
            kerne_.GroessteAenderung(r.data(), g_.Typen.data(), r.size()), r.data());
    }

    // The free cells' largest change m, and the inner-edge cells'.
    double MitRandzellen(double m, const double* r) const
    {
        for (const int i : g_.Randzellen)
            m = std::max(m, std::abs(r[i]) * (1.0 / g_.Diagonale[i]));
        return m;
    }

    const GleichungsGitter& g_;
    Wache& wache_;
    VZyklus& vorkonditionierer_;
    const kerne::Tabelle& kerne_;
    Feld<double>& r_;
    Feld<double>& z_;
    Feld<double>& p_;
    Feld<double>& q_;
};

// A sparse LDL^T factorisation of A over the unknowns, with a fill-reducing ordering. Along
// long corridors the matrix is a band of a few cells' width and factorises quickly; it does
// not stall where the conjugate gradients do. The factorisation itself is not interruptible.
class FaktorLoeser final : public Loeser
{
public:
    explicit FaktorLoeser(const GleichungsGitter& g)
        : spalte_(g.Typen.size(), -1)
    {
        for (int i = 0; i < static_cast<int>(g.Typen.size()); ++i) {
            if (g.Unbekannt(i)) {
                spalte_[i] = static_cast<int>(unbekannte_.size());
                unbekannte_.push_back(i);
            }
        }
        const int n = static_cast<int>(unbekannte_.size());
        std::vector<Eigen::Triplet<double>> eintraege;
        eintraege.reserve(unbekannte_.size() * 5);
        for (int k = 0; k < n; ++k) {
            const int i = unbekannte_[k];
            eintraege.emplace_back(k, k, g.Diag(i));
            for (int nb = 0; nb < 9; ++nb) {
                if (nb == 4)
                    continue;
                const int j = i + g.Versatz(nb);
                const bool gekoppelt = g.Typen[i] == GleichungsGitter::Frei
                    ? g.Unbekannt(j)
                    : (g.Maske[i] >> (nb < 4 ? nb : nb - 1) & 1) != 0;
                // The lower triangle is all the factorisation reads.
                if (gekoppelt && spalte_[j] > k)
                    eintraege.emplace_back(spalte_[j], k, -1.0);
            }
        }
        Eigen::SparseMatrix<double> a(n, n);
        a.setFromTriplets(eintraege.begin(), eintraege.end());
        eintraege = {};
        faktor_.compute(a);
        gelungen_ = faktor_.info() == Eigen::Success;
        b_.resize(n);
    }

    bool Gelungen() const { return gelungen_; }

    Ausgang Loesen(const Feld<double>& b, Feld<double>& x, double, int&) override
    {
        const int n = static_cast<int>(unbekannte_.size());
        for (int k = 0; k < n; ++k)
            b_[k] = b[unbekannte_[k]];
        x_ = faktor_.solve(b_);
        std::fill(x.begin(), x.end(), 0.0);
        for (int k = 0; k < n; ++k) {
            if (!std::isfinite(x_[k]))
                return Ausgang::Stockt;
            x[unbekannte_[k]] = x_[k];
        }
        return Ausgang::Fertig;
    }

private:
    std::vector<int> unbekannte_;
    std::vector<int> spalte_;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>>
        faktor_;
    bool gelungen_ = false;
    Eigen::VectorXd b_;
    Eigen::VectorXd x_;
};

// The equations of the grid as it is, and its values: which cells are unknowns, which of them
// form regions that no fixed value holds, and every cell's value in units of 2^-64, which the
// refinement corrects in place.
class Aufbau
{
public:
    Aufbau()
        : g(0, 0)
    { }

    // Takes the grid as it is now; the arrays keep their memory from one solve to the next.
    // The equations depend on the kinds of cells alone: when they are those of the last grid
    // taken, the equations and the regions without hold stand as they are.
    void Laden(const TRaster& raster, int nx, int ny)
    {
        const auto n = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny);
        const bool warGueltig = gueltig_;
        bool gleich = gueltig_ && nx == g.Nx && ny == g.Ny && arten.size() == n;
        gueltig_ = false;
        wert.resize(n);
        arten.resize(n);
        for (int y = 0; y < ny; ++y) {
            for (int x = 0; x < nx; ++x) {
                const std::uint8_t art = raster.Arten[RasterIndex(x, y)];
                wert[x + nx * y] = static_cast<Int128>(raster.Werte[RasterIndex(x, y)]) * Eins;
                gleich = gleich && arten[x + nx * y] == art;
                arten[x + nx * y] = art;
            }
        }
        unveraendert_ = gleich;
        if (gleich) {
            gueltig_ = true;
            return;
        }
        // The last layout's arrays become the ones to compare with; the new layout is built in
        // the arrays of the one before (no copy, and no memory beyond two layouts).
        std::swap(g.Typen, vorigeTypen_);
        std::swap(g.Maske, vorigeMaske_);
        std::swap(g.Diagonale, vorigeDiagonale_);
        vorigeGueltig_ = warGueltig && g.Nx == nx && g.Ny == ny;
        g.Nx = nx;
        g.Ny = ny;
        g.Typen.assign(n, GleichungsGitter::Fest);
        g.Maske.assign(n, 0);
        g.Diagonale.assign(n, 0);
        for (int y = 1; y < ny - 1; ++y) {
            for (int x = 1; x < nx - 1; ++x) {
                const int i = x + nx * y;
                if (arten[i] == paFrei) {
                    g.Typen[i] = GleichungsGitter::Frei;
                    continue;
                }
                if (arten[i] != paInnenRand)
                    continue;
                int anzahl = 0;
                for (int k = 0; k < 9; ++k)
                    anzahl += k != 4 && ZaehltFuerInnenRand(arten[i + g.Versatz(k)]);
                // With nothing to count the sweep leaves the cell alone.
                if (anzahl > 0) {
                    g.Typen[i] = GleichungsGitter::Rand;
                    g.Diagonale[i] = static_cast<std::uint8_t>(anzahl);
                }
            }
        }
        // A free cell of the interior is always an unknown; one on the border never is.
        for (int i = 0; i < static_cast<int>(g.Typen.size()); ++i) {
            if (g.Typen[i] != GleichungsGitter::Rand)
                continue;
            int bit = 0;
            for (int k = 0; k < 9; ++k) {
                if (k == 4)
                    continue;
                const int j = i + g.Versatz(k);
                if (arten[j] == paFrei && g.Typen[j] == GleichungsGitter::Frei)
                    g.Maske[i] |= static_cast<std::uint8_t>(1u << bit);
                ++bit;
            }
        }
    }

    // Regions of coupled unknowns that touch no fixed value: their matrix is singular (any
    // constant added is a solution too). They become fixed.
    int OhneHaltFestlegen()
    {
        if (unveraendert_)
            return ohneHalt_;
        ohneHalt_ = OhneHaltSuchen();
        return ohneHalt_;
    }

    // The list of inner-edge cells; then the equations are complete.
    void Abschliessen()
    {
        if (unveraendert_)
            return;
        g.RandzellenSammeln();
        gueltig_ = true;
    }

    // Whether the equations, once complete, are those of the grid taken before: then what was
    // derived from them may stay.
    bool WieZuvor() const
    {
        if (unveraendert_)
            return true;
        return vorigeGueltig_ && g.Typen == vorigeTypen_ && g.Maske == vorigeMaske_
            && g.Diagonale == vorigeDiagonale_;
    }

    // After a failure in the middle of a solve: nothing is compared with, nothing kept.
    void Vergessen()
    {
        gueltig_ = false;
        vorigeGueltig_ = false;
    }

    // The right-hand side minus A times the values, exactly, in units of 2^-64, at unknown i:
    // the sweep's rule times its count minus the cell's own value times it.
    Int128 Rest(int i) const
    {
        if (g.Typen[i] == GleichungsGitter::Frei) {
            const Int128* o = wert.data() + i - g.Nx;
            const Int128* u = wert.data() + i + g.Nx;
            return (o[-1] + o[0] + o[1] + wert[i - 1] + wert[i + 1] + u[-1] + u[0] + u[1])
                - 8 * wert[i];
        }
        Int128 s = 0;
        for (int k = 0; k < 9; ++k) {
            const int j = i + g.Versatz(k);
            if (k != 4 && ZaehltFuerInnenRand(arten[j]))
                s += wert[j];
        }
        return s - static_cast<Int128>(g.Diagonale[i]) * wert[i];
    }

    GleichungsGitter g;
    // Every cell's value in units of 2^-64: the grid's integers at first, corrected at the
    // unknowns round by round.
    Feld<Int128> wert;
    std::vector<std::uint8_t> arten;

private:
    int OhneHaltSuchen()
    {
        // Free cells alone always reach a fixed one: the border holds every region of them.
        if (std::none_of(g.Typen.begin(), g.Typen.end(),
                [](std::uint8_t t) { return t == GleichungsGitter::Rand; }))
            return 0;
        std::vector<std::uint8_t> besucht(g.Typen.size(), 0);
        std::vector<int> stapel;
        std::vector<int> region;
        int festgelegt = 0;
        for (int start = 0; start < static_cast<int>(g.Typen.size()); ++start) {
            if (!g.Unbekannt(start) || besucht[start])
                continue;
            bool gehalten = false;
            region.clear();
            stapel.assign(1, start);
            besucht[start] = 1;
            while (!stapel.empty()) {
                const int i = stapel.back();
                stapel.pop_back();
                region.push_back(i);
                int gekoppelt = 0;
                for (int k = 0; k < 9; ++k) {
                    if (k == 4)
                        continue;
                    const int j = i + g.Versatz(k);
                    if (!Gekoppelt(i, k, j))
                        continue;
                    ++gekoppelt;
                    if (!besucht[j]) {
                        besucht[j] = 1;
                        stapel.push_back(j);
                    }
                }
                // A counted neighbour that is no unknown is a fixed value in this row.
                gehalten = gehalten || gekoppelt < g.Diag(i);
            }
            if (gehalten)
                continue;
            for (const int i : region)
                g.Typen[i] = GleichungsGitter::Fest;
            festgelegt += static_cast<int>(region.size());
        }
        return festgelegt;
    }

    bool Gekoppelt(int i, int k, int j) const
    {
        if (!g.Unbekannt(j))
            return false;
        if (g.Typen[i] == GleichungsGitter::Frei)
            return true;
        const int bit = k < 4 ? k : k - 1;
        return (g.Maske[i] >> bit & 1) != 0;
    }

    // g and ohneHalt_ belong to arten; false while they are being built.
    bool gueltig_ = false;
    bool unveraendert_ = false;
    int ohneHalt_ = 0;
    // The complete layout before the current one, while vorigeGueltig_.
    std::vector<std::uint8_t> vorigeTypen_;
    std::vector<std::uint8_t> vorigeMaske_;
    std::vector<std::uint8_t> vorigeDiagonale_;
    bool vorigeGueltig_ = false;
};

// A value in units of 2^-64 as the nearest whole number and what is left: w = ganz * 2^64 + rest,
// rest in [-2^63, 2^63).
struct Zerlegung
{
    Int128 ganz;
    Int128 rest;
};

Zerlegung Zerlegen(Int128 w)
{
    const Int128 ganz = (w + Halb) >> Bruchbits;
    return { ganz, w - ganz * Eins };
}

// How far the value's fraction lies from the next half unit, in units of 2^-64 (fits 64 bits
// unsigned, as rest does).
std::uint64_t AbstandZurHaelfte(const Zerlegung& z)
{
    return static_cast<std::uint64_t>(Halb - BetragExakt(z.rest));
}

// Rounding half to even of a + rest / 2^64 for rest in [-2^63, 2^63), when the exact value is
// known.
std::int64_t HalbGerade(std::int64_t a, Int128 rest)
{
    if (rest != -Halb)
        return a;
    // Exactly halfway between a - 1 and a.
    return (a & 1) == 0 ? a : a - 1;
}

// z with A z >= 1 on the unknowns, for the bound on the error: either the parabola across the
// shorter side (plain grids, no array at all) or the values a solve proposed, kept as floats
// rounded up (an upper bound of a valid z is valid as well).
struct Schrankenvektor
{
    // t (T - t) * faktor in units of 2^-16, t the row or column of a cell.
    struct Parabel
    {
        bool zeilen = false;
        std::int64_t letzte = 0;
        std::int64_t faktor = 0;

        std::int64_t operator()(int x, int y) const
        {
            const std::int64_t t = zeilen ? y : x;
            return t * (letzte - t) * faktor;
        }
    };

    enum class Art { Keine, Parabel, Werte };
    Art art = Art::Keine;
    Parabel parabel;
    // z in units of 2^-64.
    Feld<float> werte;

    // z at cell i (column x, row y) in units of 2^-64 as a double, never below the checked
    // value (not with Keine).
    double Wert(int x, int y, int i) const
    {
        if (art == Art::Parabel)
            return static_cast<double>(parabel(x, y)) * 281474976710656.0; // 2^48
        return werte[i];
    }
};

// What deciding needs of the values, gathered over the unknowns with z known: every cell's
// rounding is certain once the residual's bound s (in whole units) lies below sErlaubt, and
// when it does not, abstandMin / (zMin s) is the aim of the next round.
//
// A cell is certain when its interval, of width s z (z in units of 2^-64) plus one unit of
// 2^-64, holds no half unit: s z + 1 < a, a its distance to the next half unit in units of
// 2^-64. Its sErlaubt is (a - 1) / z, computed with a and z widened by 2^-40 each way; below
// sErlaubt (1 - 2^-40) that margin covers the rounding of the conversions, the division and the
// product, a few times 2^-53 relatively each, with plenty to spare.
struct Entscheidung
{
    static constexpr double Zuschlag = 1.0 + (1.0 / 1099511627776.0); // 1 + 2^-40
    static constexpr double Abschlag = 1.0 - (1.0 / 1099511627776.0);

    double sErlaubt = std::numeric_limits<double>::infinity();
    // The largest z, for the bound reported.
    double zGroesster = 0;
    double abstandMin = 1.0;
    double zMin = 0.0;

    // One unknown: its distance to the next half unit and z there, both in units of 2^-64.
    void Aufnehmen(std::uint64_t abstand, double z)
    {
        const double a = static_cast<double>(abstand) * Abschlag;
        const double nenner = z * Zuschlag;
        const double unendlich = std::numeric_limits<double>::infinity();
        const double erlaubt = nenner > 0 ? (a - 1.0) / nenner : (a > 1.0 ? unendlich : -unendlich);
        sErlaubt = std::min(sErlaubt, erlaubt);
        zGroesster = std::max(zGroesster, z);
        // The smallest distance / z, kept as a fraction to spare a division per cell.
        const double zEinheiten = z * (1.0 / Zwei64);
        const double abstandEinheiten
            = std::max(0.0, static_cast<double>(abstand) * (1.0 / Zwei64) - 0x1p-64);
        if (abstandEinheiten * zMin < abstandMin * zEinheiten) {
            abstandMin = abstandEinheiten;
            zMin = zEinheiten;
        }
    }
};

// What a solve needs beyond the grid, kept from one solve to the next: allocating and first
// touching a few tens of megabytes at 499 x 499 cost about as much as the solving.
// What depends on the equations alone stays too, for as long as their layout (the matrix A)
// is the same: the multigrid hierarchy, and a z whose A z >= 1 has been checked exactly.
struct Arbeitsbereich
{
    Aufbau aufbau;
    Schrankenvektor z;
    // The solvers' solution; their right-hand side is the conjugate gradients' R.
    Feld<double> x;
    CgVektoren cg;

    // Whether the solvers' vectors must yet grow to n cells.
    bool VektorenFehlen(std::size_t n) const
    {
        return x.size() < n || cg.R.size() < n || cg.Z.size() < n || cg.P.size() < n
            || cg.Q.size() < n;
    }

    // The solvers' vectors at n cells, 0 everywhere.
    void VektorenAnlegen(std::size_t n)
    {
        for (Feld<double>* v : { &x, &cg.R, &cg.Z, &cg.P, &cg.Q })
            v->assign(n, 0.0);
    }

    // The hierarchy for aufbau.g.
    VZyklus& Zyklus()
    {
        if (!zyklus_)
            zyklus_ = std::make_unique<VZyklus>(aufbau.g);
        return *zyklus_;
    }

    // Frees the hierarchy before a factorisation; it is built again when needed.
    void ZyklusVerwerfen() { zyklus_.reset(); }

    // What belonged to the equations of another layout.
    void LayoutVergessen()
    {
        zyklus_.reset();
        z.art = Schrankenvektor::Art::Keine;
    }

    // Everything kept about a layout, after a failure in the middle of a solve.
    void Vergessen()
    {
        LayoutVergessen();
        aufbau.Vergessen();
    }

private:
    std::unique_ptr<VZyklus> zyklus_;
};

// The solve with its exact bookkeeping.
class Loesung
{
public:
    Loesung(Arbeitsbereich& ab, Wache& wache, DirektErgebnis& ergebnis)
        : ab_(ab)
        , a_(ab.aufbau)
        , g_(ab.aufbau.g)
        , wache_(wache)
        , ergebnis_(ergebnis)
        , z_(ab.z)
        , x_(ab.x)
        , b_(ab.cg.R)
    {
        const std::size_t n = g_.Typen.size();
        // Every solver writes all of x; b is 0 off the unknowns, which RestBilden writes.
        x_.resize(n);
        b_.resize(n);
        // On plain grids z needs no solve: known from the start, every residual made
        // gathers what deciding needs along with it.
        if (z_.art == Schrankenvektor::Art::Keine)
            ParabelSchranke();
        RestBilden();
    }

    // Runs until every unknown's rounded value is proven, or until it cannot go on. On
    // success Wert gives the values.
    DirektStatus Ausfuehren()
    {
        int stockend = 0;
        const double anfang = std::max(2.0, static_cast<double>(sMax_));
        for (;;) {
            if (sMax_ == 0 || z_.art != Schrankenvektor::Art::Keine) {
                if (Entscheiden())
                    return DirektStatus::Exakt;
            }
            if (wache_.Halt())
                return wache_.Grund();

            // One refinement round: a correction for the exact residual, then the residual
            // anew.
            if (!bAktuell_)
                RestBilden();
            const Ausgang ausgang = MitLoeser(
                std::clamp(noetig_ * ZielReserve, RundenGenauigkeit, LockersteGenauigkeit));
            if (ausgang == Ausgang::Halt)
                return wache_.Grund();
            if (ausgang == Ausgang::Stockt)
                return DirektStatus::NichtNachgewiesen;
            const Int128 vorher = sMax_;
            if (!KorrekturAddieren())
                return DirektStatus::NichtNachgewiesen;
            ++ergebnis_.Runden;
            const double fortschritt
                = std::log(anfang / std::max(1.0, static_cast<double>(sMax_))) / std::log(anfang);
            wache_.Melden(0.1 + 0.85 * fortschritt);

            if (sMax_ != 0 && z_.art == Schrankenvektor::Art::Keine) {
                const DirektStatus schranke = SchrankeBilden();
                if (schranke != DirektStatus::Exakt)
                    return schranke;
            }
            if (static_cast<double>(sMax_) > RundenFortschritt * static_cast<double>(vorher)) {
                // No more to gain from this solver: a value may sit exactly on a half unit.
                if (BruchProbe())
                    return DirektStatus::Exakt;
                // At the resolution of the corrections' units another solver gains nothing
                // either.
                if (sMax_ < (Int128(1) << 16))
                    return DirektStatus::NichtNachgewiesen;
                if (++stockend >= 2) {
                    if (weg_ == DirektWeg::Faktorisierung)
                        return DirektStatus::NichtNachgewiesen;
                    if (!ZurFaktorisierung())
                        return wache_.Halt() ? wache_.Grund() : DirektStatus::NichtNachgewiesen;
                    stockend = 0;
                }
            } else {
                stockend = 0;
            }
        }
    }

    DirektWeg Weg() const { return weg_; }

    // The proven value of unknown i, rounded half to even (after Exakt).
    std::int64_t Wert(int i) const
    {
        const Zerlegung z = Zerlegen(a_.wert[i]);
        return HalbGerade(static_cast<std::int64_t>(z.ganz), z.rest);
    }

    double Schranke() const { return schranke_; }

private:
    // A correction in units of 2^(k - 64) as KorrekturAddieren rounds it: x times faktor,
    // rounded, times einheit.
    struct Korrektur
    {
        double faktor;
        Int128 einheit;
    };

    // The exact residual of the values, its largest magnitude, and as doubles the solvers'
    // right-hand side (0 off the unknowns); with z known, what deciding needs as well. With a
    // correction, it is added in the same pass, one row ahead of the residual, which needs the
    // rows on either side. False when a corrected value leaves the range the exact products
    // are safe in (the values are then of no use).
    bool RestBilden(const Korrektur* korrektur = nullptr)
    {
        const int nx = g_.Nx;
        const int ny = g_.Ny;
        const bool mitZ = z_.art != Schrankenvektor::Art::Keine;
        Entscheidung entscheidung;
        entscheidungAktuell_ = false;
        Int128 groesster = 0;
        // The first and the last row hold no unknowns.
        std::fill(b_.begin(), b_.begin() + nx, 0.0);
        std::fill(b_.end() - nx, b_.end(), 0.0);
        if (korrektur && !ZeileKorrigieren(1, *korrektur))
            return false;
        for (int y = 1; y < ny - 1; ++y) {
            if (korrektur && y + 1 < ny - 1 && !ZeileKorrigieren(y + 1, *korrektur))
                return false;
            for (int x = 0; x < nx; ++x) {
                const int i = x + nx * y;
                if (!g_.Unbekannt(i)) {
                    b_[i] = 0.0;
                    continue;
                }
                const Int128 s = a_.Rest(i);
                groesster = std::max(groesster, BetragExakt(s));
                b_[i] = AlsGleitkomma(s);
                if (mitZ)
                    ZelleAufnehmen(entscheidung, x, y, i);
            }
        }
        sMax_ = groesster;
        bAktuell_ = true;
        if (mitZ) {
            entscheidung_ = entscheidung;
            entscheidungAktuell_ = true;
        }
        return true;
    }

    // Unknown i at column x, row y, as it now is, into what deciding needs.
    void ZelleAufnehmen(Entscheidung& entscheidung, int x, int y, int i) const
    {
        entscheidung.Aufnehmen(AbstandZurHaelfte(Zerlegen(a_.wert[i])), z_.Wert(x, y, i));
    }

    bool ZeileKorrigieren(int y, const Korrektur& k)
    {
        const int nx = g_.Nx;
        for (int i = nx * y; i < nx * (y + 1); ++i) {
            if (!g_.Unbekannt(i))
                continue;
            Int128& w = a_.wert[i];
            w += static_cast<Int128>(static_cast<std::int64_t>(Gerundet(x_[i] * k.faktor)))
                * k.einheit;
            // Far beyond any value of the grid: the products stay far from overflow.
            if (BetragExakt(w) > Int128(1) << 101)
                return false;
        }
        return true;
    }

    // The right-hand side of the bound's solve: 1 on every unknown.
    void EinsenBilden()
    {
        for (std::size_t i = 0; i < b_.size(); ++i)
            b_[i] = g_.Unbekannt(static_cast<int>(i)) ? 1.0 : 0.0;
        bAktuell_ = false;
    }

    // Runs the current solver on b_ into x_, changing over to the factorisation if the
    // conjugate gradients stall (the conjugate gradients use b_ as their residual, so it is
    // made again for the factorisation).
    Ausgang MitLoeser(double genauigkeit)
    {
        if (!loeser_) {
            loeser_ = std::make_unique<CgLoeser>(g_, wache_, ab_.Zyklus(), ab_.cg);
            weg_ = DirektWeg::Mehrgitter;
        }
        const bool einsen = !bAktuell_;
        Ausgang ausgang = loeser_->Loesen(b_, x_, genauigkeit, ergebnis_.Schritte);
        if (ausgang == Ausgang::Stockt && weg_ == DirektWeg::Mehrgitter) {
            if (!ZurFaktorisierung())
                return wache_.Halt() ? Ausgang::Halt : Ausgang::Stockt;
            if (einsen)
                EinsenBilden();
            else
                RestBilden();
            ausgang = loeser_->Loesen(b_, x_, genauigkeit, ergebnis_.Schritte);
        }
        // The conjugate gradients leave their residual in b_.
        bAktuell_ = false;
        return ausgang;
    }

    bool ZurFaktorisierung()
    {
        if (weg_ == DirektWeg::Faktorisierung)
            return true;
        if (wache_.Halt())
            return false;
        wache_.Melden(0.3);
        try {
            loeser_.reset();
            ab_.ZyklusVerwerfen();
            auto faktor = std::make_unique<FaktorLoeser>(g_);
            if (!faktor->Gelungen())
                return false;
            loeser_ = std::move(faktor);
        } catch (const std::bad_alloc&) {
            loeser_.reset();
            return false;
        }
        weg_ = DirektWeg::Faktorisierung;
        // z from the conjugate gradients may stand; it was checked exactly.
        return !wache_.Halt();
    }

    // The solver's x added to the values, then the residual anew.
    //
    // The correction is rounded to units of 2^(k - 64), k the least that keeps every one below
    // 2^57 in magnitude. That unit is 2^-57 of the largest correction, far below what the
    // floating-point solve gets right; the small corrections of the later rounds keep every
    // bit (k = 0).
    bool KorrekturAddieren()
    {
        double groessteKorrektur = 0;
        const int n = static_cast<int>(g_.Typen.size());
        for (int i = 0; i < n; ++i) {
            if (!g_.Unbekannt(i))
                continue;
            const double betrag = std::abs(x_[i]);
            if (!(betrag < GroessteKorrektur))
                return false;
            groessteKorrektur = std::max(groessteKorrektur, betrag);
        }
        int k = 0;
        // Scaling by powers of two is exact.
        while (groessteKorrektur * std::ldexp(1.0, Bruchbits - k) >= 0x1p57)
            ++k;
        const Korrektur korrektur { std::ldexp(1.0, Bruchbits - k), Int128(1) << k };
        return RestBilden(&korrektur);
    }

    // Whether z (a function of the column and row, in units of 2^-16, each below 2^58 of them
    // so that A z fits 64 bits, 0 off the unknowns) satisfies A z >= 1 exactly.
    template <class Z> bool SchrankeHaelt(const Z& z) const
    {
        const int nx = g_.Nx;
        // Unknowns lie inside the border.
        for (int y = 1; y < g_.Ny - 1; ++y) {
            for (int x = 1; x < nx - 1; ++x) {
                const int i = x + nx * y;
                if (!g_.Unbekannt(i))
                    continue;
                std::int64_t az;
                if (g_.Typen[i] == GleichungsGitter::Frei) {
                    az = 8 * z(x, y)
                        - (z(x - 1, y - 1) + z(x, y - 1) + z(x + 1, y - 1) + z(x - 1, y)
                            + z(x + 1, y) + z(x - 1, y + 1) + z(x, y + 1) + z(x + 1, y + 1));
                } else {
                    std::int64_t summe = 0;
                    for (int nb = 0; nb < 9; ++nb) {
                        if (nb != 4 && (g_.Maske[i] >> (nb < 4 ? nb : nb - 1) & 1))
                            summe += z(x + nb % 3 - 1, y + nb / 3 - 1);
                    }
                    az = static_cast<std::int64_t>(g_.Diagonale[i]) * z(x, y) - summe;
                }
                if (az < SchrankenEins)
                    return false;
            }
        }
        return true;
    }

    // z with A z >= 1 on every unknown, proven exactly; a tighter solve, then the
    // factorisation, if the rough one does not pass.
    DirektStatus SchrankeBilden()
    {
        if (!parabelVersucht_ && ParabelSchranke())
            return DirektStatus::Exakt;
        for (double genauigkeit = SchrankenGenauigkeit;; genauigkeit *= 1e-4) {
            EinsenBilden();
            const Ausgang ausgang = MitLoeser(genauigkeit);
            if (ausgang == Ausgang::Halt)
                return wache_.Grund();
            if (ausgang == Ausgang::Stockt)
                return DirektStatus::NichtNachgewiesen;
            bool endlich = true;
            for (std::size_t i = 0; i < x_.size() && endlich; ++i)
                endlich = !g_.Unbekannt(static_cast<int>(i)) || std::abs(x_[i]) < GroessteKorrektur;
            // x is 0 off the unknowns, and so is z then.
            const auto z = [this](int i) {
                return static_cast<std::int64_t>(
                    std::ceil(x_[i] * SchrankenZuschlag * static_cast<double>(SchrankenEins)));
            };
            const int nx = g_.Nx;
            if (endlich && SchrankeHaelt([&](int x, int y) { return z(x + nx * y); })) {
                Feld<float>& werte = z_.werte;
                werte.resize(x_.size());
                for (std::size_t i = 0; i < x_.size(); ++i) {
                    // Below 2^53 units, so exact as a double; scaling by a power of two is
                    // exact; a float below it is raised to the next one.
                    const double w
                        = static_cast<double>(z(static_cast<int>(i))) * 281474976710656.0;
                    float f = static_cast<float>(w);
                    if (static_cast<double>(f) < w)
                        f = std::nextafter(f, std::numeric_limits<float>::infinity());
                    werte[i] = f;
                }
                z_.art = Schrankenvektor::Art::Werte;
                return DirektStatus::Exakt;
            }
            if (weg_ == DirektWeg::Faktorisierung && genauigkeit < SchrankenGenauigkeit)
                return DirektStatus::NichtNachgewiesen;
            if (genauigkeit < SchrankenGenauigkeit && !ZurFaktorisierung())
                return wache_.Halt() ? wache_.Grund() : DirektStatus::NichtNachgewiesen;
        }
    }

    // Without a solve: f = t (T - t) along the shorter side (t the column or row, T the last
    // one) is 0 on the border and positive inside, and the box stencil maps it to 6 wherever
    // all eight neighbours are unknowns; a neighbour that is fixed only drops a negative term.
    // So on grids of free cells A f >= 6, and f / 6 serves as z. Inner-edge cells can break
    // that; the exact check finds out, and the solve takes over.
    bool ParabelSchranke()
    {
        parabelVersucht_ = true;
        Schrankenvektor::Parabel p;
        p.zeilen = g_.Ny < g_.Nx;
        // Below 2^9 each: f stays below 2^16, z below 2^30.
        p.letzte = (p.zeilen ? g_.Ny : g_.Nx) - 1;
        p.faktor = SchrankenEins / 6 + 1;
        const int nx = g_.Nx;
        if (!SchrankeHaelt(
                [&](int x, int y) { return g_.Unbekannt(x + nx * y) ? p(x, y) : std::int64_t(0); }))
            return false;
        z_.parabel = p;
        z_.art = Schrankenvektor::Art::Parabel;
        return true;
    }

    // Every unknown's rounding proven? From what the last residual gathered, or, when z came
    // after it, from a pass of its own.
    bool Entscheiden()
    {
        if (sMax_ == 0) {
            schranke_ = 0;
            return true;
        }
        if (!entscheidungAktuell_) {
            Entscheidung entscheidung;
            const int nx = g_.Nx;
            for (int y = 1; y < g_.Ny - 1; ++y) {
                for (int x = 1; x < nx - 1; ++x) {
                    const int i = x + nx * y;
                    if (g_.Unbekannt(i))
                        ZelleAufnehmen(entscheidung, x, y, i);
                }
            }
            entscheidung_ = entscheidung;
            entscheidungAktuell_ = true;
        }
        const Entscheidung& e = entscheidung_;
        const double s = static_cast<double>(sMax_) / static_cast<double>(Eins);
        if (!(s < e.sErlaubt * Entscheidung::Abschlag)) {
            // Before the first round the residual is the grid's own, far from any aim. After
            // it: roughly the factor by which s must fall for every cell's interval to clear
            // its half unit (only an aim; the decision proves).
            if (ergebnis_.Runden > 0)
                noetig_ = e.zMin > 0 ? e.abstandMin / (e.zMin * s) : 1.0;
            return false;
        }
        schranke_ = (s * e.zGroesster * Entscheidung::Zuschlag + 1.0) / static_cast<double>(Eins);
        return true;
    }

    // When the refinement can resolve no further, the exact solution may be a fraction with a
    // small denominator q (a cell exactly on a half unit needs an even one): q times the
    // computed values, rounded, solves the equations times q exactly then, which integers
    // check, and decides even exact halves. The values are set to the solution then, in whole
    // units when they are no exact halves, so that Wert rounds them as they must be.
    bool BruchProbe()
    {
        const int n = static_cast<int>(g_.Typen.size());
        Feld<Int128> y(g_.Typen.size());
        for (Int128 q = 2; q <= 64; ++q) {
            // A fixed value is a whole number: q times it, exactly.
            for (int i = 0; i < n; ++i)
                y[i] = (q * a_.wert[i] + Halb) >> Bruchbits;
            bool geloest = true;
            for (int i = 0; i < n && geloest; ++i) {
                if (!g_.Unbekannt(i))
                    continue;
                const bool frei = g_.Typen[i] == GleichungsGitter::Frei;
                Int128 s = 0;
                for (int k = 0; k < 9; ++k) {
                    const int j = i + g_.Versatz(k);
                    if (k != 4 && (frei || ZaehltFuerInnenRand(a_.arten[j])))
                        s += y[j];
                }
                geloest = s == static_cast<Int128>(g_.Diag(i)) * y[i];
            }
            if (!geloest)
                continue;
            entscheidungAktuell_ = false;
            for (int i = 0; i < n; ++i) {
                if (!g_.Unbekannt(i))
                    continue;
                Int128 ganz = y[i] / q;
                Int128 rest = y[i] - ganz * q;
                if (rest < 0) {
                    --ganz;
                    rest += q;
                }
                if (2 * rest > q || (2 * rest == q && (ganz & 1) != 0))
                    ++ganz;
                a_.wert[i] = ganz * Eins;
            }
            schranke_ = 0;
            return true;
        }
        return false;
    }

    Arbeitsbereich& ab_;
    Aufbau& a_;
    const GleichungsGitter& g_;
    Wache& wache_;
    DirektErgebnis& ergebnis_;
    Schrankenvektor& z_;
    Feld<double>& x_;
    Feld<double>& b_;
    Int128 sMax_ = 0;
    // b_ holds the exact residual as doubles.
    bool bAktuell_ = false;
    // What deciding needs, when gathered from the values as they are now.
    Entscheidung entscheidung_;
    bool entscheidungAktuell_ = false;
    bool parabelVersucht_ = false;
    // See Entscheiden; until a decision has failed, the fixed aim.
    double noetig_ = 0;
    std::unique_ptr<Loeser> loeser_;
    DirektWeg weg_ = DirektWeg::Keiner;
    double schranke_ = 0;
};

// The workspace the process keeps. The window solves each time on a new thread, so a
// workspace per thread would be lost after every solve. Never destroyed: a solve may still
// run on a detached thread while the process ends.
struct GemeinsamerBereich
{
    std::mutex Sperre;
    Arbeitsbereich Bereich;
};

GemeinsamerBereich& Gemeinsam()
{
    static GemeinsamerBereich* const bereich = new GemeinsamerBereich;
    return *bereich;
}

} // namespace

DirektErgebnis DirektLoesen(TRaster& raster, const DirektSteuerung& steuerung)
{
    const auto start = Wache::Uhr::now();
    DirektErgebnis ergebnis;
    const auto fertig = [&](DirektStatus status) {
        ergebnis.Status = status;
        if (status != DirektStatus::Exakt)
            ergebnis.Zellen = 0;
        ergebnis.Millisekunden
            = std::chrono::duration<double, std::milli>(Wache::Uhr::now() - start).count();
        return ergebnis;
    };
    const int nx = std::min(raster.AnzHor, MaxRasterPunkte);
    const int ny = std::min(raster.AnzVer, MaxRasterPunkte);
    if (nx < 3 || ny < 3)
        return fertig(DirektStatus::Exakt);

    Wache wache(steuerung, start);
    GemeinsamerBereich& gemeinsam = Gemeinsam();
    std::unique_lock<std::mutex> sperre(gemeinsam.Sperre, std::defer_lock);
    std::unique_ptr<Arbeitsbereich> eigener;
    try {
        if (steuerung.OhneVorrat || !sperre.try_lock())
            eigener = std::make_unique<Arbeitsbereich>();
    } catch (const std::bad_alloc&) {
        return fertig(DirektStatus::NichtNachgewiesen);
    }
    Arbeitsbereich& ab = eigener ? *eigener : gemeinsam.Bereich;
    // Declared after the workspace and its lock, so that on every way out it has finished
    // with the workspace before either goes.
    std::atomic<bool> vorbereitet { true };
    std::jthread vorbereitung;
    try {
        // Memory touched for the first time costs more than the arithmetic done in it (at
        // 499 x 499 some 2 ms per megabyte once the system has lent the pages elsewhere):
        // the solvers' vectors, when they are new, are made on a second thread meanwhile.
        const auto zellenGesamt = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny);
        if (ab.VektorenFehlen(zellenGesamt)) {
            vorbereitet = false;
            try {
                vorbereitung = std::jthread([&ab, &vorbereitet, zellenGesamt] {
                    try {
                        ab.VektorenAnlegen(zellenGesamt);
                        vorbereitet = true;
                    } catch (const std::bad_alloc&) { }
                });
            } catch (const std::system_error&) {
                // No thread to be had: then here, before the rest.
                ab.VektorenAnlegen(zellenGesamt);
                vorbereitet = true;
            }
        }
        Aufbau& aufbau = ab.aufbau;
        aufbau.Laden(raster, nx, ny);
        ergebnis.OhneHalt = aufbau.OhneHaltFestlegen();
        aufbau.Abschliessen();
        if (!aufbau.WieZuvor())
            ab.LayoutVergessen();
        if (vorbereitung.joinable()) {
            // The hierarchy as well while the vectors are made; nearly every first solve of
            // a layout needs it.
            if (std::any_of(aufbau.g.Typen.begin(), aufbau.g.Typen.end(),
                    [](std::uint8_t t) { return t != GleichungsGitter::Fest; }))
                ab.Zyklus();
            vorbereitung.join();
            if (!vorbereitet)
                throw std::bad_alloc();
        }
        const GleichungsGitter& g = aufbau.g;
        const int zellen = static_cast<int>(std::count_if(g.Typen.begin(), g.Typen.end(),
            [](std::uint8_t t) { return t != GleichungsGitter::Fest; }));
        if (zellen == 0)
            return fertig(DirektStatus::Exakt);
        wache.Melden(0);

        Loesung loesung(ab, wache, ergebnis);
        const DirektStatus status = loesung.Ausfuehren();
        ergebnis.Weg = loesung.Weg();
        if (status != DirektStatus::Exakt)
            return fertig(status);
        ergebnis.Schranke = loesung.Schranke();
        for (int i = 0; i < static_cast<int>(g.Typen.size()); ++i) {
            if (!g.Unbekannt(i))
                continue;
            // The exact values lie between the fixed ones, so this only guards the type.
            raster.Werte[RasterIndex(i % nx, i / nx)] = static_cast<RasterWert>(
                std::clamp<std::int64_t>(loesung.Wert(i), std::numeric_limits<RasterWert>::min(),
                    std::numeric_limits<RasterWert>::max()));
        }
        ergebnis.Zellen = zellen;
        wache.Melden(1);
        return fertig(DirektStatus::Exakt);
    } catch (const std::bad_alloc&) {
        ab.Vergessen();
        return fertig(DirektStatus::NichtNachgewiesen);
    }
}

std::int64_t SweepAbweichung(const TRaster& raster)
{
    const int nx = std::min(raster.AnzHor, MaxRasterPunkte) - 2;
    const int ny = std::min(raster.AnzVer, MaxRasterPunkte) - 2;
    if (nx < 1 || ny < 1)
        return 0;
    auto kopie = std::make_unique<TRaster>(raster);
    return SweepZeilenweise(*kopie, nx, ny);
}

} // namespace dachvis
