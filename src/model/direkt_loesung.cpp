#include "model/direkt_loesung.h"

#include "model/berechnung.h"
#include "model/mehrgitter.h"
#include "model/solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace dachvis {

namespace {

using Typ = GleichungsGitter::Typ;

// Conjugate-gradient steps of one round, and rounds: after each round the residual is computed
// anew from the solution, so that the drift of the updated residual cannot fake convergence.
constexpr int MaxSchritte = 400;
constexpr int MaxRunden = 4;

// "Far below one unit": the largest change one exact update would still make. The error of
// the solution can exceed it by the grid's amplification (at most some 10^4 at 499 points),
// and must still stay well below the half unit that rounding decides on. Values near the 32-bit
// limit cannot be resolved that finely in double precision, hence the relative floor.
constexpr double ToleranzAbsolut = 1e-6;
constexpr double ToleranzRelativ = 1e-14;

bool ZaehltFuerInnenRand(std::uint8_t art)
{
    return art == paFrei || art == paKonstantWert;
}

double Skalar(const std::vector<double>& a, const std::vector<double>& b)
{
    double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += a[i] * b[i];
    return s;
}

// The equations of the grid as it is: which cells are unknowns, and which of them form
// regions that no fixed value holds.
class Aufbau
{
public:
    Aufbau(const TRaster& raster, int nx, int ny)
        : g(nx, ny)
        , werte(g.Typen.size())
        , arten(g.Typen.size())
    {
        for (int y = 0; y < ny; ++y) {
            for (int x = 0; x < nx; ++x) {
                werte[x + nx * y] = raster.Werte[RasterIndex(x, y)];
                arten[x + nx * y] = raster.Arten[RasterIndex(x, y)];
            }
        }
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

    // The sweep's rule times its count minus the cell's own value times it: the right-hand
    // side minus A times the grid's values, for the unknowns.
    std::vector<double> Rest() const
    {
        std::vector<double> r(g.Typen.size(), 0.0);
        for (int i = 0; i < static_cast<int>(r.size()); ++i) {
            if (!g.Unbekannt(i))
                continue;
            if (g.Typen[i] == GleichungsGitter::Frei) {
                const double* o = werte.data() + i - g.Nx;
                const double* u = werte.data() + i + g.Nx;
                r[i] = o[-1] + o[0] + o[1] + werte[i - 1] + werte[i + 1] + u[-1] + u[0] + u[1]
                    - 8.0 * werte[i];
                continue;
            }
            double s = 0;
            for (int k = 0; k < 9; ++k) {
                const int j = i + g.Versatz(k);
                if (k != 4 && ZaehltFuerInnenRand(arten[j]))
                    s += werte[j];
            }
            r[i] = s - g.Diag(i) * werte[i];
        }
        return r;
    }

    double Skala() const
    {
        double m = 1;
        for (const double w : werte)
            m = std::max(m, std::abs(w));
        return m;
    }

    // 1 / diagonal on the unknowns, 0 elsewhere.
    void KehrwerteBilden()
    {
        kehrDiag.assign(g.Typen.size(), 0.0);
        for (std::size_t i = 0; i < kehrDiag.size(); ++i) {
            if (g.Unbekannt(static_cast<int>(i)))
                kehrDiag[i] = 1.0 / g.Diag(static_cast<int>(i));
        }
    }

    double GroessteAenderung(const std::vector<double>& r) const
    {
        double m = 0;
        for (std::size_t i = 0; i < r.size(); ++i)
            m = std::max(m, std::abs(r[i]) * kehrDiag[i]);
        return m;
    }

    GleichungsGitter g;
    std::vector<double> werte;
    std::vector<std::uint8_t> arten;
    std::vector<double> kehrDiag;

private:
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

RasterWert Runden(double wert)
{
    // The solution lies between the fixed values, so this only guards against rounding at
    // the very ends of the range.
    const double gerundet = std::nearbyint(wert);
    return static_cast<RasterWert>(
        std::clamp(gerundet, double { std::numeric_limits<RasterWert>::min() },
            double { std::numeric_limits<RasterWert>::max() }));
}

} // namespace

DirektErgebnis DirektLoesen(TRaster& raster)
{
    DirektErgebnis ergebnis;
    const int nx = std::min(raster.AnzHor, MaxRasterPunkte);
    const int ny = std::min(raster.AnzVer, MaxRasterPunkte);
    if (nx < 3 || ny < 3)
        return ergebnis;

    Aufbau aufbau(raster, nx, ny);
    ergebnis.OhneHalt = aufbau.OhneHaltFestlegen();
    aufbau.KehrwerteBilden();
    const GleichungsGitter& g = aufbau.g;
    const double toleranz = std::max(ToleranzAbsolut, ToleranzRelativ * aufbau.Skala());

    // Solved for the correction to the grid's values: A x = r0.
    const std::vector<double> r0 = aufbau.Rest();
    const std::size_t n = r0.size();
    std::vector<double> x(n, 0.0);
    std::vector<double> r = r0;
    std::vector<double> z(n);
    std::vector<double> p(n);
    std::vector<double> q(n);
    VZyklus vorkonditionierer(g);

    for (int runde = 0; runde < MaxRunden; ++runde) {
        if (aufbau.GroessteAenderung(r) <= toleranz)
            break;
        vorkonditionierer.Anwenden(r.data(), z.data());
        p = z;
        double rz = Skalar(r, z);
        for (int schritt = 0; schritt < MaxSchritte; ++schritt) {
            g.Anwenden(p.data(), q.data());
            const double pq = Skalar(p, q);
            if (!(pq > 0) || !(rz > 0))
                break;
            const double alpha = rz / pq;
            double groesste = 0;
            for (std::size_t i = 0; i < n; ++i) {
                x[i] += alpha * p[i];
                r[i] -= alpha * q[i];
                groesste = std::max(groesste, std::abs(r[i]) * aufbau.kehrDiag[i]);
            }
            ++ergebnis.Schritte;
            if (groesste <= toleranz)
                break;
            vorkonditionierer.Anwenden(r.data(), z.data());
            const double rzNeu = Skalar(r, z);
            const double beta = rzNeu / rz;
            rz = rzNeu;
            for (std::size_t i = 0; i < n; ++i)
                p[i] = z[i] + beta * p[i];
        }
        g.Anwenden(x.data(), q.data());
        for (std::size_t i = 0; i < n; ++i)
            r[i] = r0[i] - q[i];
    }
    ergebnis.Restaenderung = aufbau.GroessteAenderung(r);

    for (int y = 1; y < ny - 1; ++y) {
        for (int xx = 1; xx < nx - 1; ++xx) {
            const int i = xx + nx * y;
            if (!g.Unbekannt(i) || !std::isfinite(x[i]))
                continue;
            raster.Werte[RasterIndex(xx, y)] = Runden(aufbau.werte[i] + x[i]);
            ++ergebnis.Zellen;
        }
    }
    return ergebnis;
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

std::string DirektText(
    double sekunden, std::int64_t abweichungsSumme, std::string_view dezimalzeichen)
{
    const double ms = std::nearbyint(sekunden * 1000.0);
    const long long millisekunden
        = std::isfinite(ms) ? static_cast<long long>(std::clamp(ms, 0.0, 1e15)) : 0;
    return "Sofort gelöst  (" + std::to_string(millisekunden) + " ms  Diff = "
        + FestKomma42(static_cast<double>(abweichungsSumme) / WertEinsProzent, dezimalzeichen)
        + ")";
}

} // namespace dachvis
