#include "model/mehrgitter.h"

#include "model/mehrgitter_kerne.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <span>

namespace dachvis {

namespace {

// Gauss-Seidel sweeps before and after each coarse correction on the coarse levels; the
// finest level makes one each way.
constexpr int Glaettungen = 1;
// A level with at most this many unknowns is not coarsened further.
constexpr int GrobsteUnbekannte = 100;
// The coarsest level is solved by a dense Cholesky factorisation up to this size; beyond (only
// long, thin grids get there) a few symmetric Gauss-Seidel sweeps stand in for it.
constexpr int DichtGrenze = 300;
constexpr int GrobGlaettungen = 8;

// Neighbour k of the 3 x 3 block, centre 4, as a bit of GleichungsGitter::Maske.
constexpr int MaskenBit(int k)
{
    return k < 4 ? k : k - 1;
}

// Visits the interior points (1 ... nx - 2, 1 ... ny - 2) as lexicographic Gauss-Seidel does,
// forward or backward, but GsZeilen rows at once, each two columns behind the one before:
// every point then sees exactly the neighbours it would see row by row, while the rows form
// independent chains of dependencies that the processor can overlap.
constexpr int GsZeilen = 4;

template <class Punkt> void GaussSeidelFolge(bool vorwaerts, int nx, int ny, Punkt punkt)
{
    constexpr int K = GsZeilen;
    const int letzte = nx - 2;
    if (vorwaerts) {
        int y = 1;
        for (; y + K - 1 <= ny - 2; y += K) {
            for (int s = 1; s <= letzte + 2 * (K - 1); ++s) {
                if (s >= 2 * K - 1 && s <= letzte) {
                    for (int m = 0; m < K; ++m)
                        punkt(s - 2 * m + nx * (y + m));
                    continue;
                }
                for (int m = 0; m < K; ++m) {
                    const int x = s - 2 * m;
                    if (x >= 1 && x <= letzte)
                        punkt(x + nx * (y + m));
                }
            }
        }
        for (; y <= ny - 2; ++y)
            for (int x = 1; x <= letzte; ++x)
                punkt(x + nx * y);
        return;
    }
    int y = ny - 2;
    for (; y - (K - 1) >= 1; y -= K) {
        for (int s = letzte; s >= 1 - 2 * (K - 1); --s) {
            if (s >= 1 && s <= letzte - 2 * (K - 1)) {
                for (int m = 0; m < K; ++m)
                    punkt(s + 2 * m + nx * (y - m));
                continue;
            }
            for (int m = 0; m < K; ++m) {
                const int x = s + 2 * m;
                if (x >= 1 && x <= letzte)
                    punkt(x + nx * (y - m));
            }
        }
    }
    for (; y >= 1; --y)
        for (int x = letzte; x >= 1; --x)
            punkt(x + nx * y);
}

// Bilinear interpolation: the coarse points a fine coordinate takes its value from.
struct Eltern
{
    int Anzahl = 0;
    std::array<int, 2> Punkt {};
    std::array<double, 2> Gewicht {};
};

Eltern ElternVon(int fein)
{
    if (fein % 2 == 0)
        return { 1, { fein / 2, 0 }, { 1.0, 0.0 } };
    return { 2, { (fein - 1) / 2, (fein + 1) / 2 }, { 0.5, 0.5 } };
}

// Weight of the fine point at distance a (-1, 0, 1) from a coarse point's own fine point.
constexpr double Gewicht(int a)
{
    return a == 0 ? 1.0 : 0.5;
}

// The box stencil of a free cell with eight unknown neighbours; Galerkin coarsening with
// bilinear interpolation maps it onto itself, so plain regions need no products.
constexpr std::array<double, 9> SchlichtStern { -1, -1, -1, -1, 8, -1, -1, -1, -1 };

} // namespace

GleichungsGitter::GleichungsGitter(int nx, int ny)
    : Nx(nx)
    , Ny(ny)
    , Typen(static_cast<std::size_t>(nx) * ny, Fest)
    , Maske(Typen.size(), 0)
    , Diagonale(Typen.size(), 0)
{ }

void GleichungsGitter::RandzellenSammeln()
{
    Randzellen.clear();
    for (int i = 0; i < static_cast<int>(Typen.size()); ++i) {
        if (Typen[i] == Rand)
            Randzellen.push_back(i);
    }
}

void GleichungsGitter::Anwenden(const double* v, double* q) const
{
    kerne::KerneFuer(Pfad).FreiAnwenden(Typen.data(), v, q, Nx, Ny);
    for (const int i : Randzellen) {
        double s = 0;
        for (int k = 0; k < 9; ++k) {
            if (k != 4 && (Maske[i] >> MaskenBit(k) & 1))
                s += v[i + Versatz(k)];
        }
        q[i] = Diagonale[i] * v[i] - s;
    }
}

struct VZyklus::Ebene
{
    int Nx = 0;
    int Ny = 0;
    std::vector<std::uint8_t> Aktiv;
    // The stencil is the box stencil and all eight neighbours are unknowns.
    std::vector<std::uint8_t> Schlicht;
    // The active points that are not plain, in index order, with their stencils and reciprocal
    // diagonals; most points of a level are plain and need neither.
    std::vector<int> Besondere;
    std::vector<std::array<double, 9>> Koeff;
    std::vector<double> KehrBesonders;
    // Where an active point that is not plain stands in Besondere.
    std::vector<int> Stelle;
    // X, B, R and F in one block: at 499 x 499 the first coarse level's four take one huge
    // page, where on their own they would take some five hundred small ones.
    Feld<double> Speicher;
    std::span<double> X;
    std::span<double> B;
    std::span<double> R;
    // The level's own right-hand side in the full-multigrid start, then its start value.
    std::span<double> F;
    int Unbekannte = 0;

    // The coarsest level's dense factor, over the active points in Punkte.
    bool Dicht = false;
    std::vector<int> Punkte;
    std::vector<double> L;
    std::vector<double> Y;

    int Versatz(int k) const { return (k / 3 - 1) * Nx + (k % 3 - 1); }

    // The stencil of an active point, and its reciprocal diagonal (the box stencil's is 8).
    const std::array<double, 9>& Stern(int i) const
    {
        return Schlicht[i] ? SchlichtStern : Koeff[static_cast<std::size_t>(Stelle[i])];
    }
    double Kehr(int i) const
    {
        return Schlicht[i] ? 0.125 : KehrBesonders[static_cast<std::size_t>(Stelle[i])];
    }

    // Most points of a coarse level lie in plain regions, where the box stencil needs no
    // coefficients; the others divide by their own diagonal.
    double Nachbarn(int i) const
    {
        const double* o = X.data() + i - Nx;
        const double* u = X.data() + i + Nx;
        if (Schlicht[i])
            return o[-1] + o[0] + o[1] + X[i - 1] + X[i + 1] + u[-1] + u[0] + u[1];
        const std::array<double, 9>& a = Stern(i);
        return -(a[0] * o[-1] + a[1] * o[0] + a[2] * o[1] + a[3] * X[i - 1] + a[5] * X[i + 1]
            + a[6] * u[-1] + a[7] * u[0] + a[8] * u[1]);
    }

    void Glaetten(bool vorwaerts)
    {
        const auto punkt = [&](int i) {
            if (Aktiv[i])
                X[i] = (B[i] + Nachbarn(i)) * Kehr(i);
        };
        GaussSeidelFolge(vorwaerts, Nx, Ny, punkt);
    }

    // The sweeps of a V-cycle, a row at a time (see kerne::Zeilensweep); the forward one
    // starts from X = 0.
    kerne::Zeilensweep Sweep(double* a, double* c)
    {
        kerne::Zeilensweep w { Schlicht.data(), nullptr, nullptr, Besondere.data(),
            static_cast<int>(Besondere.size()), B.data(), X.data(), Nx, Ny, a, c };
        w.koeff = Koeff.data();
        w.kehr = KehrBesonders.data();
        return w;
    }

    void Rest(const kerne::Tabelle& kerne)
    {
        kerne.SchlichtRest(Schlicht.data(), B.data(), X.data(), R.data(), Nx, Ny);
        for (std::size_t k = 0; k < Besondere.size(); ++k) {
            const int i = Besondere[k];
            R[i] = B[i] + Nachbarn(i) - Koeff[k][4] * X[i];
        }
    }

    void Faktorisieren()
    {
        for (int i = 0; i < static_cast<int>(Aktiv.size()); ++i) {
            if (Aktiv[i])
                Punkte.push_back(i);
        }
        const int n = static_cast<int>(Punkte.size());
        if (n > DichtGrenze)
            return;
        L.assign(static_cast<std::size_t>(n) * n, 0.0);
        for (int zeile = 0; zeile < n; ++zeile) {
            for (int k = 0; k < 9; ++k) {
                const int j = Punkte[zeile] + Versatz(k);
                const auto spalte = std::lower_bound(Punkte.begin(), Punkte.end(), j);
                if (spalte != Punkte.end() && *spalte == j)
                    L[zeile * n + (spalte - Punkte.begin())] = Stern(Punkte[zeile])[k];
            }
        }
        for (int j = 0; j < n; ++j) {
            double d = L[j * n + j];
            for (int k = 0; k < j; ++k)
                d -= L[j * n + k] * L[j * n + k];
            // Rounding could only make a nearly singular level fail here; the sweeps then do.
            if (!(d > 0))
                return;
            d = std::sqrt(d);
            L[j * n + j] = d;
            for (int i = j + 1; i < n; ++i) {
                double s = L[i * n + j];
                for (int k = 0; k < j; ++k)
                    s -= L[i * n + k] * L[j * n + k];
                L[i * n + j] = s / d;
            }
        }
        Dicht = true;
    }

    void Loesen()
    {
        std::fill(X.begin(), X.end(), 0.0);
        if (!Dicht) {
            for (int s = 0; s < GrobGlaettungen; ++s) {
                Glaetten(true);
                Glaetten(false);
            }
            return;
        }
        const int n = static_cast<int>(Punkte.size());
        std::vector<double>& y = Y;
        y.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            double s = B[Punkte[i]];
            for (int k = 0; k < i; ++k)
                s -= L[i * n + k] * y[k];
            y[i] = s / L[i * n + i];
        }
        for (int i = n - 1; i >= 0; --i) {
            double s = y[i];
            for (int k = i + 1; k < n; ++k)
                s -= L[k * n + i] * y[k];
            y[i] = s / L[i * n + i];
        }
        for (int i = 0; i < n; ++i)
            X[Punkte[i]] = y[i];
    }
};

namespace {

// The finest level seen like a coarse one, for the Galerkin product.
struct FeinSicht
{
    const GleichungsGitter& G;
    std::vector<std::uint8_t> Schlicht;

    explicit FeinSicht(const GleichungsGitter& g)
        : G(g)
        , Schlicht(g.Typen.size(), 0)
    {
        for (int y = 1; y < g.Ny - 1; ++y) {
            for (int x = 1; x < g.Nx - 1; ++x) {
                const int i = x + g.Nx * y;
                bool schlicht = g.Typen[i] == GleichungsGitter::Frei;
                for (int k = 0; k < 9 && schlicht; ++k)
                    schlicht = g.Unbekannt(i + g.Versatz(k));
                Schlicht[i] = schlicht;
            }
        }
    }
    int Nx() const { return G.Nx; }
    int Ny() const { return G.Ny; }
    bool Unbekannt(int i) const { return G.Unbekannt(i); }
    bool IstSchlicht(int i) const { return Schlicht[i] != 0; }
    double Koeffizient(int i, int k) const
    {
        if (k == 4)
            return G.Diag(i);
        const int j = i + G.Versatz(k);
        if (G.Typen[i] == GleichungsGitter::Frei)
            return G.Unbekannt(j) ? -1.0 : 0.0;
        return (G.Maske[i] >> MaskenBit(k) & 1) ? -1.0 : 0.0;
    }
};

struct GrobSicht
{
    const VZyklus::Ebene& E;
    int Nx() const { return E.Nx; }
    int Ny() const { return E.Ny; }
    bool Unbekannt(int i) const { return E.Aktiv[i] != 0; }
    bool IstSchlicht(int i) const { return E.Schlicht[i] != 0; }
    double Koeffizient(int i, int k) const { return E.Stern(i)[k]; }
};

// The next coarser level: every second point of every second row; a coarse point is an
// unknown where its fine point is one. Its operator is P^T A P.
template <class Fein> std::unique_ptr<VZyklus::Ebene> Vergroebern(const Fein& fein)
{
    auto grob = std::make_unique<VZyklus::Ebene>();
    const int nx = fein.Nx();
    const int ny = fein.Ny();
    // A fine row of even length ends one short of the last coarse point's fine point, which
    // then lies outside and stays fixed; so no unknown ever sits on a level's border.
    grob->Nx = nx / 2 + 1;
    grob->Ny = ny / 2 + 1;
    const int gnx = grob->Nx;
    const std::size_t n = static_cast<std::size_t>(grob->Nx) * grob->Ny;
    grob->Aktiv.assign(n, 0);
    grob->Schlicht.assign(n, 0);
    grob->Stelle.assign(n, -1);
    grob->Speicher.assign(4 * n, 0.0);
    grob->X = { grob->Speicher.data(), n };
    grob->B = { grob->Speicher.data() + n, n };
    grob->R = { grob->Speicher.data() + 2 * n, n };
    grob->F = { grob->Speicher.data() + 3 * n, n };

    for (int iy = 1; 2 * iy < ny - 1; ++iy) {
        for (int ix = 1; 2 * ix < nx - 1; ++ix) {
            if (fein.Unbekannt(2 * ix + nx * 2 * iy)) {
                grob->Aktiv[ix + gnx * iy] = 1;
                ++grob->Unbekannte;
            }
        }
    }

    // The stencil of active point (ix, iy) as the product gives it.
    const auto stern = [&](int ix, int iy) {
        const int mitte = 2 * ix + nx * 2 * iy;
        bool schlicht = true;
        for (int b = -1; b <= 1 && schlicht; ++b)
            for (int a = -1; a <= 1 && schlicht; ++a)
                schlicht = fein.IstSchlicht(mitte + a + nx * b);
        if (schlicht)
            return SchlichtStern;
        std::array<double, 9> s {};
        for (int b = -1; b <= 1; ++b) {
            for (int a = -1; a <= 1; ++a) {
                const int fx = 2 * ix + a;
                const int fy = 2 * iy + b;
                const int f = fx + nx * fy;
                if (!fein.Unbekannt(f))
                    continue;
                const double wf = Gewicht(a) * Gewicht(b);
                for (int k = 0; k < 9; ++k) {
                    const double c = fein.Koeffizient(f, k);
                    if (c == 0)
                        continue;
                    const Eltern ex = ElternVon(fx + k % 3 - 1);
                    const Eltern ey = ElternVon(fy + k / 3 - 1);
                    for (int py = 0; py < ey.Anzahl; ++py) {
                        for (int px = 0; px < ex.Anzahl; ++px) {
                            const int jx = ex.Punkt[px];
                            const int jy = ey.Punkt[py];
                            if (!grob->Aktiv[jx + gnx * jy])
                                continue;
                            const int kk = (jy - iy + 1) * 3 + (jx - ix + 1);
                            s[kk] += wf * c * ex.Gewicht[px] * ey.Gewicht[py];
                        }
                    }
                }
            }
        }
        return s;
    };

    // Two rows of stencils at a time: a row is final once its couplings with the points after
    // it, to its right and in the next row, are made one. Both halves of a coupling are summed
    // in different orders; one value for both keeps the smoothers exact adjoints of each other.
    std::vector<std::array<double, 9>> zeile(static_cast<std::size_t>(gnx));
    std::vector<std::array<double, 9>> naechste(static_cast<std::size_t>(gnx));
    const auto fuellen = [&](int iy, std::vector<std::array<double, 9>>& z) {
        for (int ix = 0; ix < gnx; ++ix) {
            const bool aktiv = iy < grob->Ny - 1 && grob->Aktiv[ix + gnx * iy];
            z[static_cast<std::size_t>(ix)] = aktiv ? stern(ix, iy) : std::array<double, 9> {};
        }
    };
    if (grob->Ny > 2)
        fuellen(1, zeile);
    for (int iy = 1; iy < grob->Ny - 1; ++iy) {
        fuellen(iy + 1, naechste);
        for (int ix = 1; ix < gnx - 1; ++ix) {
            const int i = ix + gnx * iy;
            if (!grob->Aktiv[i])
                continue;
            for (int k = 5; k < 9; ++k) {
                if (!grob->Aktiv[i + grob->Versatz(k)])
                    continue;
                std::array<double, 9>& j = k == 5 ? zeile[static_cast<std::size_t>(ix + 1)]
                                                  : naechste[static_cast<std::size_t>(ix + k - 7)];
                std::array<double, 9>& eigen = zeile[static_cast<std::size_t>(ix)];
                const double mittel = 0.5 * (eigen[k] + j[8 - k]);
                eigen[k] = mittel;
                j[8 - k] = mittel;
            }
        }
        for (int ix = 1; ix < gnx - 1; ++ix) {
            const int i = ix + gnx * iy;
            if (!grob->Aktiv[i])
                continue;
            const std::array<double, 9>& s = zeile[static_cast<std::size_t>(ix)];
            if (s == SchlichtStern) {
                grob->Schlicht[i] = 1;
                continue;
            }
            grob->Stelle[i] = static_cast<int>(grob->Besondere.size());
            grob->Besondere.push_back(i);
            grob->Koeff.push_back(s);
            grob->KehrBesonders.push_back(1.0 / s[4]);
        }
        std::swap(zeile, naechste);
    }
    return grob;
}

// b = P^T r on the coarse level; r is 0 off the fine unknowns.
void Beschraenken(const kerne::Tabelle& kerne, const double* r, int nx, VZyklus::Ebene& grob)
{
    kerne.Beschraenken(r, nx, grob.Aktiv.data(), grob.B.data(), grob.Nx, grob.Ny);
}

// x += P X on the fine unknowns (unbekannt nonzero). The coarse values are first interpolated
// along the columns into one row, then along the row.
void Interpolieren(const kerne::Tabelle& kerne, const VZyklus::Ebene& grob, int nx, int ny,
    const std::uint8_t* unbekannt, double* x, std::vector<double>& zeile)
{
    zeile.resize(static_cast<std::size_t>(grob.Nx));
    for (int fy = 1; fy < ny - 1; ++fy) {
        const double* oben = grob.X.data() + grob.Nx * (fy / 2);
        if (fy % 2 == 0) {
            std::copy(oben, oben + grob.Nx, zeile.begin());
        } else {
            const double* unten = oben + grob.Nx;
            for (int cx = 0; cx < grob.Nx; ++cx)
                zeile[cx] = 0.5 * (oben[cx] + unten[cx]);
        }
        kerne.InterpolierenZeile(zeile.data(), unbekannt + nx * fy, x + nx * fy, nx);
    }
}

} // namespace

VZyklus::VZyklus(const GleichungsGitter& gitter)
    : fein_(gitter)
    , kerne_(kerne::KerneFuer(gitter.Pfad))
    , zeilenA_(static_cast<std::size_t>(gitter.Nx) + 16, 0.0)
    , zeilenC_(static_cast<std::size_t>(gitter.Nx) + 16, 0.0)
{
    int unbekannte = 0;
    for (const std::uint8_t t : gitter.Typen)
        unbekannte += t != GleichungsGitter::Fest;
    const auto weiter
        = [](int nx, int ny, int n) { return nx >= 5 && ny >= 5 && n > GrobsteUnbekannte; };
    if (!weiter(gitter.Nx, gitter.Ny, unbekannte))
        return;
    grob_.push_back(Vergroebern(FeinSicht(gitter)));
    while (weiter(grob_.back()->Nx, grob_.back()->Ny, grob_.back()->Unbekannte))
        grob_.push_back(Vergroebern(GrobSicht { *grob_.back() }));
    // A level without unknowns corrects nothing.
    while (!grob_.empty() && grob_.back()->Unbekannte == 0)
        grob_.pop_back();
    if (!grob_.empty())
        grob_.back()->Faktorisieren();
}

VZyklus::~VZyklus() = default;

int VZyklus::Ebenen() const
{
    return static_cast<int>(grob_.size()) + 1;
}

kerne::Zeilensweep VZyklus::Sweep(const double* b, double* x) const
{
    const GleichungsGitter& g = fein_;
    return { g.Typen.data(), g.Maske.data(), g.Diagonale.data(), g.Randzellen.data(),
        static_cast<int>(g.Randzellen.size()), b, x, g.Nx, g.Ny, zeilenA_.data(), zeilenC_.data() };
}

void VZyklus::VorwaertsVonNull(const double* b, double* x, double* rest) const
{
    // Forward Gauss-Seidel from x = 0: only the neighbours above and to the left have values
    // yet. Afterwards each row's residual is what its neighbours below and to the right have
    // gained since, which the second pass collects.
    const GleichungsGitter& g = fein_;
    const int nx = g.Nx;
    kerne_.ZeilenVorwaertsVonNull(Sweep(b, x));
    kerne_.FreiNachlauf(g.Typen.data(), x, rest, nx, g.Ny);
    for (const int i : g.Randzellen) {
        double s = 0;
        for (int k = 5; k < 9; ++k) {
            if (g.Maske[i] >> MaskenBit(k) & 1)
                s += x[i + g.Versatz(k)];
        }
        rest[i] = s;
    }
}

void VZyklus::Rueckwaerts(const double* b, double* x) const
{
    kerne_.ZeilenRueckwaerts(Sweep(b, x));
}

void VZyklus::Anwenden(const double* r, double* z)
{
    if (feinRest_.empty())
        feinRest_.assign(fein_.Typen.size(), 0.0);
    Anwenden(r, z, feinRest_.data());
}

void VZyklus::Anwenden(const double* r, double* z, double* arbeit)
{
    // z holds 0 off the unknowns from its owner, and the first pass reads no value of the
    // last call: nothing needs clearing.
    VorwaertsVonNull(r, z, arbeit);
    if (!grob_.empty()) {
        Beschraenken(kerne_, arbeit, fein_.Nx, *grob_[0]);
        Zyklus(0);
        Interpolieren(kerne_, *grob_[0], fein_.Nx, fein_.Ny, fein_.Typen.data(), z, zeile_);
    }
    Rueckwaerts(r, z);
}

void VZyklus::Start(const double* b, double* x)
{
    const std::size_t n = fein_.Typen.size();
    std::fill(x, x + n, 0.0);
    if (grob_.empty())
        return;
    // Each level's right-hand side, restricted from the one above.
    for (std::size_t l = 0; l < grob_.size(); ++l) {
        Ebene& e = *grob_[l];
        if (l == 0)
            Beschraenken(kerne_, b, fein_.Nx, e);
        else
            Beschraenken(kerne_, grob_[l - 1]->F.data(), grob_[l - 1]->Nx, e);
        std::copy(e.B.begin(), e.B.end(), e.F.begin());
    }
    grob_.back()->Loesen();
    for (std::size_t l = grob_.size() - 1; l-- > 0;) {
        Ebene& e = *grob_[l];
        std::fill(e.X.begin(), e.X.end(), 0.0);
        Interpolieren(kerne_, *grob_[l + 1], e.Nx, e.Ny, e.Aktiv.data(), e.X.data(), zeile_);
        // One V-cycle on the residual F - A X, from zero, added to X.
        std::copy(e.F.begin(), e.F.end(), e.B.begin());
        e.Rest(kerne_);
        std::copy(e.R.begin(), e.R.end(), e.B.begin());
        std::swap(e.F, e.X);
        Zyklus(l);
        for (std::size_t i = 0; i < e.X.size(); ++i)
            e.X[i] += e.F[i];
    }
    Interpolieren(kerne_, *grob_[0], fein_.Nx, fein_.Ny, fein_.Typen.data(), x, zeile_);
}

void VZyklus::Zyklus(std::size_t l)
{
    Ebene& e = *grob_[l];
    if (l + 1 == grob_.size()) {
        e.Loesen();
        return;
    }
    std::fill(e.X.begin(), e.X.end(), 0.0);
    kerne_.ZeilenVorwaertsVonNull(e.Sweep(zeilenA_.data(), zeilenC_.data()));
    for (int s = 1; s < Glaettungen; ++s)
        e.Glaetten(true);
    e.Rest(kerne_);
    Ebene& grob = *grob_[l + 1];
    Beschraenken(kerne_, e.R.data(), e.Nx, grob);
    Zyklus(l + 1);
    Interpolieren(kerne_, grob, e.Nx, e.Ny, e.Aktiv.data(), e.X.data(), zeile_);
    // In the reverse order of the sweeps before, so that the V-cycle stays symmetric.
    for (int s = 1; s < Glaettungen; ++s)
        e.Glaetten(false);
    kerne_.ZeilenRueckwaerts(e.Sweep(zeilenA_.data(), zeilenC_.data()));
}

} // namespace dachvis
