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

Int128 BetragExakt(Int128 a)
{
    return a < 0 ? -a : a;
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

// Conjugate gradients preconditioned by the multigrid V-cycle.
class CgLoeser final : public Loeser
{
public:
    CgLoeser(const GleichungsGitter& g, const Feld<double>& kehrDiag, Wache& wache,
        VZyklus& vorkonditionierer, CgVektoren& v)
        : g_(g)
        , kehrDiag_(kehrDiag)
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
        vorkonditionierer_.Anwenden(r_.data(), z_.data());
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
            const double groesste = kerne_.CgSchritt(
                alpha, p_.data(), q_.data(), kehrDiag_.data(), x.data(), r_.data(), n);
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
            vorkonditionierer_.Anwenden(r_.data(), z_.data());
            const double rzNeu = kerne_.Skalar(r_.data(), z_.data(), n);
            const double beta = rzNeu / rz;
            rz = rzNeu;
            kerne_.Richtung(z_.data(), beta, p_.data(), n);
        }
    }

private:
    double GroessteAenderung(const Feld<double>& r) const
    {
        return kerne_.GroessteAenderung(r.data(), kehrDiag_.data(), r.size());
    }

    const GleichungsGitter& g_;
    const Feld<double>& kehrDiag_;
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
    FaktorLoeser(const GleichungsGitter& g, const std::vector<int>& unbekannte)
        : unbekannte_(unbekannte)
        , spalte_(g.Typen.size(), -1)
    {
        const int n = static_cast<int>(unbekannte.size());
        for (int k = 0; k < n; ++k)
            spalte_[unbekannte[k]] = k;
        std::vector<Eigen::Triplet<double>> eintraege;
        eintraege.reserve(unbekannte.size() * 5);
        for (int k = 0; k < n; ++k) {
            const int i = unbekannte[k];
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
    const std::vector<int>& unbekannte_;
    std::vector<int> spalte_;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>>
        faktor_;
    bool gelungen_ = false;
    Eigen::VectorXd b_;
    Eigen::VectorXd x_;
};

// The equations of the grid as it is: which cells are unknowns, and which of them form
// regions that no fixed value holds.
class Aufbau
{
public:
    Aufbau()
        : g(0, 0)
    { }

    // Takes the grid as it is now; the arrays keep their memory from one solve to the next.
    // The equations depend on the kinds of cells alone: when they are those of the last grid
    // taken, the equations, the regions without hold and the reciprocals stand as they are.
    void Laden(const TRaster& raster, int nx, int ny)
    {
        const auto n = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny);
        bool gleich = gueltig_ && nx == g.Nx && ny == g.Ny && arten.size() == n;
        gueltig_ = false;
        werte.resize(n);
        arten.resize(n);
        for (int y = 0; y < ny; ++y) {
            for (int x = 0; x < nx; ++x) {
                const std::uint8_t art = raster.Arten[RasterIndex(x, y)];
                werte[x + nx * y] = raster.Werte[RasterIndex(x, y)];
                gleich = gleich && arten[x + nx * y] == art;
                arten[x + nx * y] = art;
            }
        }
        unveraendert_ = gleich;
        if (gleich) {
            gueltig_ = true;
            return;
        }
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

    // 1 / diagonal on the unknowns, 0 elsewhere.
    void KehrwerteBilden()
    {
        if (unveraendert_)
            return;
        g.RandzellenSammeln();
        kehrDiag.assign(g.Typen.size(), 0.0);
        for (std::size_t i = 0; i < kehrDiag.size(); ++i) {
            if (g.Unbekannt(static_cast<int>(i)))
                kehrDiag[i] = 1.0 / g.Diag(static_cast<int>(i));
        }
        gueltig_ = true;
    }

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

public:
    // The right-hand side minus A times the grid's values, exactly, in units of 2^-64 on the
    // unknowns (elsewhere r is not written): the sweep's rule times its count minus the cell's
    // own value times it.
    void RestExakt(Feld<Int128>& r) const
    {
        const int nx = g.Nx;
        for (int i = 0; i < static_cast<int>(r.size()); ++i) {
            if (!g.Unbekannt(i))
                continue;
            if (g.Typen[i] == GleichungsGitter::Frei) {
                const std::int64_t* o = werte.data() + i - nx;
                const std::int64_t* u = werte.data() + i + nx;
                r[i] = static_cast<Int128>(
                           (o[-1] + o[0] + o[1] + werte[i - 1] + werte[i + 1] + u[-1] + u[0] + u[1])
                           - 8 * werte[i])
                    * Eins;
                continue;
            }
            std::int64_t s = 0;
            for (int k = 0; k < 9; ++k) {
                const int j = i + g.Versatz(k);
                if (k != 4 && ZaehltFuerInnenRand(arten[j]))
                    s += werte[j];
            }
            r[i] = static_cast<Int128>(s - static_cast<std::int64_t>(g.Diag(i)) * werte[i]) * Eins;
        }
    }

    GleichungsGitter g;
    Feld<std::int64_t> werte;
    std::vector<std::uint8_t> arten;
    Feld<double> kehrDiag;

private:
    // g, kehrDiag and ohneHalt_ belong to arten; false while they are being built.
    bool gueltig_ = false;
    bool unveraendert_ = false;
    int ohneHalt_ = 0;

    bool Gekoppelt(int i, int k, int j) const
    {
        if (!g.Unbekannt(j))
            return false;
        if (g.Typen[i] == GleichungsGitter::Frei)
            return true;
        const int bit = k < 4 ? k : k - 1;
        return (g.Maske[i] >> bit & 1) != 0;
    }
};

// Rounding half to even of a + rest / 2^64 for rest in [-2^63, 2^63), when the exact value is
// known.
std::int64_t HalbGerade(std::int64_t a, Int128 rest)
{
    if (rest != -Halb)
        return a;
    // Exactly halfway between a - 1 and a.
    return (a & 1) == 0 ? a : a - 1;
}

// What a solve needs beyond the grid, kept from one solve to the next: allocating and first
// touching a few tens of megabytes at 499 x 499 cost about as much as the solving.
// What depends on the equations alone stays too, for as long as their layout (the matrix A)
// is the same: the multigrid hierarchy, and a z whose A z >= 1 has been checked exactly.
struct Arbeitsbereich
{
    Aufbau aufbau;
    std::vector<int> unbekannte;
    Feld<Int128> d;
    Feld<Int128> s;
    // z as doubles, for the decisions, from one solve to the next while zGeprueft.
    Feld<double> zGleit;
    bool zGeprueft = false;
    // A correction in units of 2^(k - 64), or z in units of 2^-16 while it is checked; 0 off
    // the unknowns.
    Feld<std::int64_t> korrektur;
    Feld<double> b;
    Feld<double> x;
    Feld<std::int64_t> neu;
    CgVektoren cg;

    // After aufbau has taken a grid: forgets what belonged to another layout.
    void LayoutAbgleichen()
    {
        const GleichungsGitter& g = aufbau.g;
        if (nx_ == g.Nx && ny_ == g.Ny && typen_ == g.Typen && maske_ == g.Maske
            && diagonale_ == g.Diagonale)
            return;
        Vergessen();
        nx_ = g.Nx;
        ny_ = g.Ny;
        typen_ = g.Typen;
        maske_ = g.Maske;
        diagonale_ = g.Diagonale;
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

    // Everything kept about a layout, after a failure in the middle of a solve.
    void Vergessen()
    {
        zyklus_.reset();
        zGeprueft = false;
        nx_ = ny_ = 0;
        typen_ = {};
        maske_ = {};
        diagonale_ = {};
    }

private:
    std::unique_ptr<VZyklus> zyklus_;
    int nx_ = 0;
    int ny_ = 0;
    std::vector<std::uint8_t> typen_;
    std::vector<std::uint8_t> maske_;
    std::vector<std::uint8_t> diagonale_;
};

// The solve with its exact bookkeeping.
class Loesung
{
public:
    Loesung(Arbeitsbereich& ab, Wache& wache, DirektErgebnis& ergebnis)
        : ab_(ab)
        , a_(ab.aufbau)
        , g_(ab.aufbau.g)
        , unbekannte_(ab.unbekannte)
        , wache_(wache)
        , ergebnis_(ergebnis)
        , d_(ab.d)
        , s_(ab.s)
        , zGleit_(ab.zGleit)
        , korrektur_(ab.korrektur)
        , b_(ab.b)
        , x_(ab.x)
        , neu_(ab.neu)
    {
        const std::size_t n = g_.Typen.size();
        // Read around the unknowns: 0 there. s is only read where written.
        d_.assign(n, 0);
        s_.resize(n);
        // A z checked for these equations before still holds.
        zBereit_ = ab_.zGeprueft;
        if (!zBereit_)
            zGleit_.resize(n);
        korrektur_.assign(n, 0);
        b_.assign(n, 0.0);
        // Every solver writes all of x.
        x_.resize(n);
        Int128 groesster = 0;
        a_.RestExakt(s_);
        for (const int i : unbekannte_) {
            groesster = std::max(groesster, BetragExakt(s_[i]));
            b_[i] = AlsGleitkomma(s_[i]);
        }
        sMax_ = groesster;
    }

    // Runs until every unknown's rounded value is proven, or until it cannot go on. On
    // success the values are in Ergebnis().
    DirektStatus Ausfuehren()
    {
        int stockend = 0;
        const double anfang = std::max(2.0, static_cast<double>(sMax_));
        for (;;) {
            if (sMax_ == 0 || zBereit_) {
                if (Entscheiden())
                    return DirektStatus::Exakt;
            }
            if (wache_.Halt())
                return wache_.Grund();

            // One refinement round: a correction for the exact residual, then the residual
            // anew.
            if (!bAktuell_) {
                for (const int i : unbekannte_)
                    b_[i] = AlsGleitkomma(s_[i]);
            }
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

            if (sMax_ != 0 && !zBereit_) {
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

    // The rounded values of the unknowns, by cell.
    const Feld<std::int64_t>& Ergebnis() const { return neu_; }

    double Schranke() const { return schranke_; }

private:
    // Runs the current solver on b_ into x_, changing over to the factorisation if the
    // conjugate gradients stall.
    Ausgang MitLoeser(double genauigkeit)
    {
        if (!loeser_) {
            loeser_ = std::make_unique<CgLoeser>(g_, a_.kehrDiag, wache_, ab_.Zyklus(), ab_.cg);
            weg_ = DirektWeg::Mehrgitter;
        }
        Ausgang ausgang = loeser_->Loesen(b_, x_, genauigkeit, ergebnis_.Schritte);
        if (ausgang == Ausgang::Stockt && weg_ == DirektWeg::Mehrgitter) {
            if (!ZurFaktorisierung())
                return wache_.Halt() ? Ausgang::Halt : Ausgang::Stockt;
            ausgang = loeser_->Loesen(b_, x_, genauigkeit, ergebnis_.Schritte);
        }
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
            auto faktor = std::make_unique<FaktorLoeser>(g_, unbekannte_);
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

    // d += the solver's x, then s, sMax and the next round's b for the new d.
    //
    // The correction is rounded to units of 2^(k - 64), k the least that keeps every one below
    // 2^57 in magnitude: then it and A times it fit 64 bits, and s changes by A times it. That
    // unit is 2^-57 of the largest correction, far below what the floating-point solve gets
    // right; the small corrections of the later rounds keep every bit (k = 0).
    bool KorrekturAddieren()
    {
        double groessteKorrektur = 0;
        for (const int i : unbekannte_) {
            const double betrag = std::abs(x_[i]);
            if (!(betrag < GroessteKorrektur))
                return false;
            groessteKorrektur = std::max(groessteKorrektur, betrag);
        }
        int k = 0;
        // Scaling by powers of two is exact.
        while (groessteKorrektur * std::ldexp(1.0, Bruchbits - k) >= 0x1p57)
            ++k;
        const double faktor = std::ldexp(1.0, Bruchbits - k);
        std::int64_t* c = korrektur_.data();
        for (const int i : unbekannte_)
            c[i] = static_cast<std::int64_t>(Gerundet(x_[i] * faktor));
        const int nx = g_.Nx;
        const Int128 einheit = Int128(1) << k;
        Int128 groesster = 0;
        for (const int i : unbekannte_) {
            std::int64_t ac;
            if (g_.Typen[i] == GleichungsGitter::Frei) {
                const std::int64_t* o = c + i - nx;
                const std::int64_t* u = c + i + nx;
                ac = 8 * c[i] - (o[-1] + o[0] + o[1] + c[i - 1] + c[i + 1] + u[-1] + u[0] + u[1]);
            } else {
                std::int64_t summe = 0;
                for (int nb = 0; nb < 9; ++nb) {
                    if (nb != 4 && (g_.Maske[i] >> (nb < 4 ? nb : nb - 1) & 1))
                        summe += c[i + g_.Versatz(nb)];
                }
                ac = static_cast<std::int64_t>(g_.Diagonale[i]) * c[i] - summe;
            }
            d_[i] += c[i] * einheit;
            if (BetragExakt(d_[i]) > Int128(1) << 100)
                return false;
            const Int128 neu = s_[i] - ac * einheit;
            s_[i] = neu;
            groesster = std::max(groesster, BetragExakt(neu));
            b_[i] = AlsGleitkomma(neu);
        }
        sMax_ = groesster;
        bAktuell_ = true;
        return true;
    }

    // Whether z, in units of 2^-16 (each below 2^58 of them, so that A z fits 64 bits),
    // satisfies A z >= 1 exactly; if so, z as doubles in units of 2^-64 go to zGleit.
    bool SchrankeHaelt(const std::int64_t* z)
    {
        const int nx = g_.Nx;
        for (const int i : unbekannte_) {
            std::int64_t az;
            if (g_.Typen[i] == GleichungsGitter::Frei) {
                const std::int64_t* o = z + i - nx;
                const std::int64_t* u = z + i + nx;
                az = 8 * z[i] - (o[-1] + o[0] + o[1] + z[i - 1] + z[i + 1] + u[-1] + u[0] + u[1]);
            } else {
                std::int64_t summe = 0;
                for (int nb = 0; nb < 9; ++nb) {
                    if (nb != 4 && (g_.Maske[i] >> (nb < 4 ? nb : nb - 1) & 1))
                        summe += z[i + g_.Versatz(nb)];
                }
                az = static_cast<std::int64_t>(g_.Diagonale[i]) * z[i] - summe;
            }
            if (az < SchrankenEins)
                return false;
        }
        // Scaling by a power of two is exact.
        for (const int i : unbekannte_)
            zGleit_[i] = static_cast<double>(z[i]) * 281474976710656.0; // 2^48
        return true;
    }

    // z with A z >= 1 on every unknown, proven exactly; a tighter solve, then the
    // factorisation, if the rough one does not pass.
    DirektStatus SchrankeBilden()
    {
        if (ParabelSchranke())
            return DirektStatus::Exakt;
        for (double genauigkeit = SchrankenGenauigkeit;; genauigkeit *= 1e-4) {
            bAktuell_ = false;
            for (const int i : unbekannte_)
                b_[i] = 1.0;
            const Ausgang ausgang = MitLoeser(genauigkeit);
            if (ausgang == Ausgang::Halt)
                return wache_.Grund();
            if (ausgang == Ausgang::Stockt)
                return DirektStatus::NichtNachgewiesen;
            bool endlich = true;
            std::int64_t* z = korrektur_.data();
            for (const int i : unbekannte_) {
                const double w
                    = std::ceil(x_[i] * SchrankenZuschlag * static_cast<double>(SchrankenEins));
                endlich = endlich && std::abs(x_[i]) < GroessteKorrektur;
                z[i] = endlich ? static_cast<std::int64_t>(w) : 0;
            }
            if (endlich) {
                if (SchrankeHaelt(z)) {
                    zBereit_ = true;
                    ab_.zGeprueft = true;
                    return DirektStatus::Exakt;
                }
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
        const bool zeilen = g_.Ny < g_.Nx;
        // Below 2^9 each: f stays below 2^16, z below 2^30.
        const std::int64_t letzte = (zeilen ? g_.Ny : g_.Nx) - 1;
        const std::int64_t faktor = SchrankenEins / 6 + 1;
        std::int64_t* z = korrektur_.data();
        for (const int i : unbekannte_) {
            const std::int64_t t = zeilen ? i / g_.Nx : i % g_.Nx;
            z[i] = t * (letzte - t) * faktor;
        }
        zBereit_ = SchrankeHaelt(z);
        ab_.zGeprueft = zBereit_;
        return zBereit_;
    }

    // Every unknown's rounding proven? Then its value goes to neu_.
    bool Entscheiden()
    {
        const double s = static_cast<double>(sMax_) / static_cast<double>(Eins);
        // Both conversions and the product round by at most 2^-52 relatively each.
        const double zuschlag = 1.0 + (1.0 / 1099511627776.0);
        double groessteSchranke = 0;
        // Written as the cells are decided; read only once all are.
        neu_.resize(g_.Typen.size());
        for (const int i : unbekannte_) {
            const Int128 ganz = (d_[i] + Halb) >> Bruchbits;
            const Int128 rest = d_[i] - ganz * Eins;
            const std::int64_t wert = a_.werte[i] + static_cast<std::int64_t>(ganz);
            if (sMax_ == 0) {
                neu_[i] = HalbGerade(wert, rest);
                continue;
            }
            const double schranke = s * zGleit_[i] * zuschlag + 1.0;
            // rest lies in [-2^63, 2^63): the distance fits 64 bits unsigned.
            const double abstand
                = static_cast<double>(static_cast<std::uint64_t>(Halb - BetragExakt(rest)))
                * (1.0 - (1.0 / 1099511627776.0));
            if (!(schranke < abstand)) {
                // Before the first round the residual is the grid's own, far from any aim.
                if (ergebnis_.Runden > 0)
                    NoetigBestimmen(s);
                return false;
            }
            groessteSchranke = std::max(groessteSchranke, schranke);
            neu_[i] = wert;
        }
        schranke_ = groessteSchranke / static_cast<double>(Eins);
        return true;
    }

    // After a failed decision: roughly the factor by which the residual's bound s must fall
    // for every cell's interval to clear its half unit (only an aim; the decision proves).
    void NoetigBestimmen(double s)
    {
        // The smallest abstand / z, kept as a fraction to spare a division per cell.
        double abstandMin = 1.0;
        double zMin = 0.0;
        for (const int i : unbekannte_) {
            const Int128 ganz = (d_[i] + Halb) >> Bruchbits;
            const Int128 rest = d_[i] - ganz * Eins;
            const double z = zGleit_[i] * (1.0 / Zwei64);
            const double abstand = std::max(0.0,
                static_cast<double>(static_cast<std::uint64_t>(Halb - BetragExakt(rest)))
                        * (1.0 / Zwei64)
                    - 0x1p-64);
            if (abstand * zMin < abstandMin * z) {
                abstandMin = abstand;
                zMin = z;
            }
        }
        noetig_ = zMin > 0 ? abstandMin / (zMin * s) : 1.0;
    }

    // When the refinement can resolve no further, the exact solution may be a fraction with a
    // small denominator q (a cell exactly on a half unit needs an even one): q times the
    // computed values, rounded, solves the equations times q exactly then, which integers
    // check, and decides even exact halves.
    bool BruchProbe()
    {
        Feld<Int128> y(g_.Typen.size());
        for (Int128 q = 2; q <= 64; ++q) {
            for (std::size_t i = 0; i < y.size(); ++i)
                y[i] = q * a_.werte[i];
            for (const int i : unbekannte_)
                y[i] += (q * d_[i] + Halb) >> Bruchbits;
            bool geloest = true;
            for (const int i : unbekannte_) {
                const bool frei = g_.Typen[i] == GleichungsGitter::Frei;
                Int128 s = 0;
                for (int k = 0; k < 9; ++k) {
                    const int j = i + g_.Versatz(k);
                    if (k != 4 && (frei || ZaehltFuerInnenRand(a_.arten[j])))
                        s += y[j];
                }
                if (s != static_cast<Int128>(g_.Diag(i)) * y[i]) {
                    geloest = false;
                    break;
                }
            }
            if (!geloest)
                continue;
            neu_.assign(g_.Typen.size(), 0);
            for (const int i : unbekannte_) {
                Int128 ganz = y[i] / q;
                Int128 rest = y[i] - ganz * q;
                if (rest < 0) {
                    --ganz;
                    rest += q;
                }
                if (2 * rest > q || (2 * rest == q && (ganz & 1) != 0))
                    ++ganz;
                neu_[i] = static_cast<std::int64_t>(ganz);
            }
            schranke_ = 0;
            return true;
        }
        return false;
    }

    Arbeitsbereich& ab_;
    const Aufbau& a_;
    const GleichungsGitter& g_;
    const std::vector<int>& unbekannte_;
    Wache& wache_;
    DirektErgebnis& ergebnis_;
    Feld<Int128>& d_;
    Feld<Int128>& s_;
    Feld<double>& zGleit_;
    Feld<std::int64_t>& korrektur_;
    Feld<double>& b_;
    Feld<double>& x_;
    Feld<std::int64_t>& neu_;
    Int128 sMax_ = 0;
    bool zBereit_ = false;
    // b_ holds s_ as doubles.
    bool bAktuell_ = true;
    // See NoetigBestimmen; until a decision has failed, the fixed aim.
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
    try {
        Aufbau& aufbau = ab.aufbau;
        aufbau.Laden(raster, nx, ny);
        ergebnis.OhneHalt = aufbau.OhneHaltFestlegen();
        aufbau.KehrwerteBilden();
        ab.LayoutAbgleichen();
        std::vector<int>& unbekannte = ab.unbekannte;
        unbekannte.clear();
        for (int i = 0; i < static_cast<int>(aufbau.g.Typen.size()); ++i) {
            if (aufbau.g.Unbekannt(i))
                unbekannte.push_back(i);
        }
        if (unbekannte.empty())
            return fertig(DirektStatus::Exakt);
        wache.Melden(0);

        Loesung loesung(ab, wache, ergebnis);
        const DirektStatus status = loesung.Ausfuehren();
        ergebnis.Weg = loesung.Weg();
        if (status != DirektStatus::Exakt)
            return fertig(status);
        ergebnis.Schranke = loesung.Schranke();
        const Feld<std::int64_t>& neu = loesung.Ergebnis();
        for (const int i : unbekannte) {
            // The exact values lie between the fixed ones, so this only guards the type.
            raster.Werte[RasterIndex(i % nx, i / nx)] = static_cast<RasterWert>(
                std::clamp<std::int64_t>(neu[i], std::numeric_limits<RasterWert>::min(),
                    std::numeric_limits<RasterWert>::max()));
        }
        ergebnis.Zellen = static_cast<std::int32_t>(unbekannte.size());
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
