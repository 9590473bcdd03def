#include "analyse/leck_karte.h"

// Eigen's METIS header reports errors on std::cerr without including <iostream> itself.
#include <iostream>

#include <Eigen/Dense>
#include <Eigen/MetisSupport>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <atomic>
#include <exception>
#include <map>
#include <numeric>
#include <system_error>
#include <thread>

namespace dachvis {

// How the map is computed.
//
// The roof without the drain point: every cell the sweep updates is an unknown u_i, every
// other cell a fixed value. Multiplying the sweep's rule by its count (8 for a free cell, the
// number of free and constant neighbours for an inner-edge cell) gives A u = b with A
// symmetric: a free cell counts every neighbour, an inner-edge cell its free neighbours, and two
// inner-edge cells never count each other. Regions of unknowns that touch no fixed value have
// no unique steady state; as in the direct solve they keep their grid values, and no leak is
// looked for there. On the rest A is a nonsingular M-matrix, positive definite. w = A^-1 b is
// the roof without a leak, G = A^-1.
//
// A leak at the free cell q makes q a drain-point cell holding L (APunkt). Then, for the
// solution u of the roof with the leak, extended by u_q = L:
//  - every free row is the one of A u = b, as a free cell counts q either way;
//  - an inner-edge cell e that counted q no longer does (the drain point is neither free nor
//    constant): its row loses -u_q and one from the diagonal, so A_e u = b_e + u_e - L;
//  - an inner-edge cell f whose only counted neighbour was q is no longer updated at all and
//    keeps its grid value c_f.
// So A u = b + sum over S = {q} and those inner-edge neighbours of r_s e_s, that is
//     u = w + G(:,S) r,
// with |S| <= 9 unknowns r fixed by the |S| conditions u_q = L, u_f = c_f and
// r_e = u_e - L. Only G(S,S) enters that small system; without inner-edge neighbours it is
// the familiar r_q = (L - w_q) / G(q,q). A probe at point p then reads
//     u(p) = w(p) + sum_s G(p,s) r_s,
// and G(p,s) = (A^-1 e_p)(s) by symmetry: one solve per probe point serves every candidate.
// G(S,S) comes from a sparse LDL^T factorisation (AMD ordering) and Takahashi's recurrences,
// which give the entries of A^-1 on the pattern of the factor, working from the last column:
//     Z(i,j) = -sum_{k in L(:,j)} Z(i,k) L(k,j),   Z(j,j) = 1/d_j - sum_k L(k,j) Z(k,j),
// every Z(i,k) needed lying on the pattern again. The pattern holds every coupled pair (q, e);
// pairs of inner-edge cells sharing a free neighbour are entered as explicit zeros so that
// their G lies on it too. The cost is of the order of the factorisation.
// If the small system is singular, the leak at q would cut a part of the roof off from every
// fixed value (a pocket reached only through q); the steady state there is not unique, and q
// is left out of the candidates (counted as Abgeschnitten).
//
// The sweep keeps integers and rounds; the map uses the real-valued steady state, whose
// difference to the rounded one is far below the bar's resolution.

namespace {

constexpr std::array<int, 8> NachbarDx { -1, 0, 1, -1, 1, -1, 0, 1 };
constexpr std::array<int, 8> NachbarDy { -1, -1, -1, 0, 0, 1, 1, 1 };

bool ZaehltFuerInnenRand(std::uint8_t art)
{
    return art == paFrei || art == paKonstantWert;
}

enum Typ : std::uint8_t { Fest, Frei, Rand };

struct Abbruch
{
};

// The lowest and highest difference (percent, before rounding) shown as each step.
struct StufenGrenzen
{
    std::array<double, 17> Unten {};
    std::array<double, 17> Oben {};
};

int StufeGanz(std::int64_t d)
{
    if (d == 0)
        return 0;
    const std::int64_t betrag = std::min<std::int64_t>(d < 0 ? -d : d, 99);
    const int n = VergleichsStufen[static_cast<std::size_t>(betrag)];
    return d < 0 ? -n : n;
}

const StufenGrenzen& Grenzen()
{
    static const StufenGrenzen g = [] {
        StufenGrenzen s;
        s.Unten.fill(std::numeric_limits<double>::infinity());
        s.Oben.fill(-std::numeric_limits<double>::infinity());
        for (int d = -100; d <= 100; ++d) {
            const auto k = static_cast<std::size_t>(StufeGanz(d) + 8);
            s.Unten[k] = std::min(s.Unten[k], d - 0.5);
            s.Oben[k] = std::max(s.Oben[k], d + 0.5);
        }
        // Beyond 99 % the bar stays full.
        s.Unten[0] = -std::numeric_limits<double>::infinity();
        s.Oben[16] = std::numeric_limits<double>::infinity();
        return s;
    }();
    return g;
}

// Normal mass between a and b (in standard deviations), without cancellation in the tails.
double NormalMasse(double a, double b)
{
    constexpr double w = 0.70710678118654752440;
    if (a >= 0)
        return 0.5 * (std::erfc(a * w) - std::erfc(b * w));
    if (b <= 0)
        return 0.5 * (std::erfc(-b * w) - std::erfc(-a * w));
    return 1.0 - 0.5 * (std::erfc(-a * w) + std::erfc(b * w));
}

class Wache
{
public:
    explicit Wache(const LeckSteuerung& s)
        : s_(s)
    { }
    void Pruefen() const
    {
        if (s_.Abbrechen && s_.Abbrechen->load(std::memory_order_relaxed))
            throw Abbruch {};
    }
    void Melden(double anteil) const
    {
        if (s_.Fortschritt)
            s_.Fortschritt(std::clamp(anteil, 0.0, 1.0));
    }

private:
    const LeckSteuerung& s_;
};

using Faktor
    = Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::MetisOrdering<int>>;

// The roof without a leak, factorised, with G on the factor's pattern and, per candidate, the
// sources r over S.
class LeckModell
{
public:
    LeckModell(const TRaster& raster, const TDachParameter& dach, const Wache& wache,
        double anteilVon, double anteilBis)
        : nx_(raster.AnzHor)
        , ny_(raster.AnzVer)
        , leckWert_(ProzentToWert(dach.APunkt))
    {
        Aufbauen(raster, dach);
        const double mitte = anteilVon + 0.45 * (anteilBis - anteilVon);
        Faktorisieren();
        wache.Pruefen();
        wache.Melden(mitte);
        SelektiveInversion(wache, mitte, anteilBis);
        QuellenBestimmen();
    }

    bool Gelungen() const { return gelungen_; }
    int Kandidaten() const { return static_cast<int>(kandidaten_.size()); }
    int Abgeschnitten() const { return abgeschnitten_; }
    const std::vector<int>& KandidatZellen() const { return kandidaten_; }

    // The value every candidate's leak gives at grid cell p (in grid units), in candidate order.
    std::vector<double> Vorhersage(int p) const
    {
        std::vector<double> u(kandidaten_.size());
        const int k = spalte_[static_cast<std::size_t>(p)];
        if (k < 0) {
            std::fill(u.begin(), u.end(), werte_[static_cast<std::size_t>(p)]);
            return u;
        }
        Eigen::VectorXd e = Eigen::VectorXd::Zero(n_);
        e[k] = 1.0;
        const Eigen::VectorXd g = faktor_.solve(e);
        for (std::size_t c = 0; c < kandidaten_.size(); ++c) {
            double s = w_[k];
            for (int t = quelleAb_[c]; t < quelleAb_[c + 1]; ++t)
                s += g[quelleSpalte_[static_cast<std::size_t>(t)]]
                    * quelle_[static_cast<std::size_t>(t)];
            u[c] = s;
        }
        return u;
    }

private:
    int Zelle(int x, int y) const { return x + nx_ * y; }

    void Aufbauen(const TRaster& raster, const TDachParameter& dach)
    {
        const auto zellen = static_cast<std::size_t>(nx_ * ny_);
        werte_.resize(zellen);
        arten_.resize(zellen);
        for (int y = 0; y < ny_; ++y) {
            for (int x = 0; x < nx_; ++x) {
                const auto i = static_cast<std::size_t>(Zelle(x, y));
                werte_[i] = raster.Werte[static_cast<std::size_t>(RasterIndex(x, y))];
                arten_[i] = raster.Arten[static_cast<std::size_t>(RasterIndex(x, y))];
            }
        }
        // The drain point is what is looked for: its cell is taken as it would be without it,
        // free inside, the edge's value on the edge (columns win the corners, as built).
        const int ax = dach.APunktHor;
        const int ay = dach.APunktVer;
        if (ax >= 0 && ay >= 0 && ax < nx_ && ay < ny_
            && arten_[static_cast<std::size_t>(Zelle(ax, ay))] == paAbflussPunkt) {
            const auto i = static_cast<std::size_t>(Zelle(ax, ay));
            const bool spalteRand = ax == 0 || ax == nx_ - 1;
            const bool zeileRand = ay == 0 || ay == ny_ - 1;
            if (spalteRand || zeileRand) {
                arten_[i] = paKonstantWert;
                werte_[i] = ProzentToWert(ax == 0 ? dach.Links
                        : ax == nx_ - 1           ? dach.Rechts
                        : ay == 0                 ? dach.Oben
                                                  : dach.Unten);
            } else {
                arten_[i] = paFrei;
            }
        }

        typ_.assign(zellen, Fest);
        diag_.assign(zellen, 0);
        for (int y = 1; y < ny_ - 1; ++y) {
            for (int x = 1; x < nx_ - 1; ++x) {
                const auto i = static_cast<std::size_t>(Zelle(x, y));
                if (arten_[i] == paFrei) {
                    typ_[i] = Frei;
                    diag_[i] = 8;
                } else if (arten_[i] == paInnenRand) {
                    int anzahl = 0;
                    for (int k = 0; k < 8; ++k)
                        anzahl += ZaehltFuerInnenRand(arten_[static_cast<std::size_t>(
                            Zelle(x + NachbarDx[k], y + NachbarDy[k]))]);
                    if (anzahl > 0) {
                        typ_[i] = Rand;
                        diag_[i] = static_cast<std::uint8_t>(anzahl);
                    }
                }
            }
        }
        OhneHaltFestlegen();
    }

    // Whether unknown i's row holds unknown j (a neighbour) with -1.
    bool Gekoppelt(int i, int j) const
    {
        if (typ_[static_cast<std::size_t>(j)] == Fest)
            return false;
        if (typ_[static_cast<std::size_t>(i)] == Frei)
            return true;
        return typ_[static_cast<std::size_t>(j)] == Frei;
    }

    // Whether unknown i's row counts neighbour j at all (unknown or fixed).
    bool Zaehlt(int i, int j) const
    {
        return typ_[static_cast<std::size_t>(i)] == Frei
            || ZaehltFuerInnenRand(arten_[static_cast<std::size_t>(j)]);
    }

    template <typename F> void Nachbarn(int i, F&& f) const
    {
        const int x = i % nx_;
        const int y = i / nx_;
        for (int k = 0; k < 8; ++k)
            f(Zelle(x + NachbarDx[k], y + NachbarDy[k]));
    }

    void OhneHaltFestlegen()
    {
        std::vector<std::uint8_t> besucht(typ_.size(), 0);
        std::vector<int> stapel;
        std::vector<int> region;
        for (int start = 0; start < static_cast<int>(typ_.size()); ++start) {
            if (typ_[static_cast<std::size_t>(start)] == Fest
                || besucht[static_cast<std::size_t>(start)])
                continue;
            bool gehalten = false;
            region.clear();
            stapel.assign(1, start);
            besucht[static_cast<std::size_t>(start)] = 1;
            while (!stapel.empty()) {
                const int i = stapel.back();
                stapel.pop_back();
                region.push_back(i);
                int gekoppelt = 0;
                Nachbarn(i, [&](int j) {
                    if (!Gekoppelt(i, j))
                        return;
                    ++gekoppelt;
                    if (!besucht[static_cast<std::size_t>(j)]) {
                        besucht[static_cast<std::size_t>(j)] = 1;
                        stapel.push_back(j);
                    }
                });
                gehalten = gehalten || gekoppelt < diag_[static_cast<std::size_t>(i)];
            }
            if (gehalten)
                continue;
            for (const int i : region)
                typ_[static_cast<std::size_t>(i)] = Fest;
        }
    }

    void Faktorisieren()
    {
        spalte_.assign(typ_.size(), -1);
        n_ = 0;
        for (std::size_t i = 0; i < typ_.size(); ++i) {
            if (typ_[i] != Fest)
                spalte_[i] = n_++;
        }
        zelle_.resize(static_cast<std::size_t>(n_));
        for (std::size_t i = 0; i < typ_.size(); ++i) {
            if (spalte_[i] >= 0)
                zelle_[static_cast<std::size_t>(spalte_[i])] = static_cast<int>(i);
        }
        std::vector<Eigen::Triplet<double>> eintraege;
        eintraege.reserve(static_cast<std::size_t>(n_) * 5);
        Eigen::VectorXd b = Eigen::VectorXd::Zero(n_);
        for (int k = 0; k < n_; ++k) {
            const int i = zelle_[static_cast<std::size_t>(k)];
            eintraege.emplace_back(k, k, diag_[static_cast<std::size_t>(i)]);
            Nachbarn(i, [&](int j) {
                if (Gekoppelt(i, j)) {
                    if (spalte_[static_cast<std::size_t>(j)] > k)
                        eintraege.emplace_back(spalte_[static_cast<std::size_t>(j)], k, -1.0);
                } else if (Zaehlt(i, j)) {
                    b[k] += werte_[static_cast<std::size_t>(j)];
                }
            });
        }
        // Explicit zeros for pairs of inner-edge cells that count the same free cell, so that
        // their entry of A^-1 lies on the factor's pattern.
        for (int k = 0; k < n_; ++k) {
            const int q = zelle_[static_cast<std::size_t>(k)];
            if (typ_[static_cast<std::size_t>(q)] != Frei)
                continue;
            std::array<int, 8> raender {};
            int m = 0;
            Nachbarn(q, [&](int e) {
                if (typ_[static_cast<std::size_t>(e)] == Rand)
                    raender[static_cast<std::size_t>(m++)] = spalte_[static_cast<std::size_t>(e)];
            });
            for (int a = 0; a < m; ++a) {
                for (int c = 0; c < m; ++c) {
                    if (raender[static_cast<std::size_t>(a)] > raender[static_cast<std::size_t>(c)])
                        eintraege.emplace_back(raender[static_cast<std::size_t>(a)],
                            raender[static_cast<std::size_t>(c)], 0.0);
                }
            }
        }
        Eigen::SparseMatrix<double> a(n_, n_);
        // Duplicates (a pair entered from two shared cells) add up to zero.
        a.setFromTriplets(eintraege.begin(), eintraege.end());
        eintraege = {};
        if (n_ == 0) {
            gelungen_ = false;
            return;
        }
        faktor_.compute(a);
        gelungen_ = faktor_.info() == Eigen::Success;
        if (gelungen_)
            w_ = faktor_.solve(b);
    }

    // Z = A^-1 on the pattern of L, in the factor's order: zDiag_ and zx_ beside L's values.
    //
    // Columns are taken in blocks J = j0 ... j1 in which each column's pattern is the next
    // column and that column's pattern (the factor's supernodes); they share the rows R below
    // the block. With L_JJ (unit lower), L_RJ and D_J of the block and H = L_RJ L_JJ^-1,
    //     Z(R,J) = -Z(R,R) H,   Z(J,J) = L_JJ^-T D_J^-1 L_JJ^-1 - H^T Z(R,J),
    // which is Takahashi's recurrence for all the block's columns at once. Z(R,R) lies on the
    // pattern again (every pair of rows of one column is coupled in the factor) and is known,
    // as R comes after the block; gathered into a dense matrix, the rest is dense products.
    void SelektiveInversion(const Wache& wache, double anteilVon, double anteilBis)
    {
        if (!gelungen_)
            return;
        const auto& l = faktor_.matrixL().nestedExpression();
        const auto& d = faktor_.vectorD();
        const int* lp = l.outerIndexPtr();
        const int* li = l.innerIndexPtr();
        const double* lx = l.valuePtr();
        zx_.assign(static_cast<std::size_t>(l.nonZeros()), 0.0);
        zDiag_.assign(static_cast<std::size_t>(n_), 0.0);
        const auto anzahl = [&](int j) { return lp[j + 1] - lp[j]; };

        // The blocks, first column each.
        std::vector<int> bloecke;
        for (int j = 0; j < n_;) {
            bloecke.push_back(j);
            int e = j;
            while (e + 1 < n_ && anzahl(e) == anzahl(e + 1) + 1 && li[lp[e]] == e + 1)
                ++e;
            j = e + 1;
        }

        using Matrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic>;
        Matrix zrr;
        Matrix ljj;
        Matrix h;
        Matrix zrj;
        Matrix zjj;
        int bisMelden = n_;
        for (std::size_t b = bloecke.size(); b-- > 0;) {
            const int j0 = bloecke[b];
            const int j1 = b + 1 < bloecke.size() ? bloecke[b + 1] - 1 : n_ - 1;
            if (j1 < bisMelden) {
                wache.Pruefen();
                wache.Melden(anteilBis - (anteilBis - anteilVon) * j1 / n_);
                bisMelden = j1 - 4096;
            }
            const int w = j1 - j0 + 1;
            const int* zeilen = li + lp[j1];
            const int r = anzahl(j1);

            // Z(R,R), lower half, from the columns of R.
            zrr.resize(r, r);
            for (int c = 0; c < r; ++c) {
                const int spalte = zeilen[c];
                zrr(c, c) = zDiag_[static_cast<std::size_t>(spalte)];
                int a = c + 1;
                for (int p = lp[spalte]; p < lp[spalte + 1] && a < r; ++p) {
                    if (li[p] == zeilen[a])
                        zrr(a++, c) = zx_[static_cast<std::size_t>(p)];
                }
                // Cannot happen with a factor's pattern; a gap would show, not pass unseen.
                for (; a < r; ++a)
                    zrr(a, c) = std::numeric_limits<double>::quiet_NaN();
            }

            // L_JJ and H = L_RJ L_JJ^-1; column j's pattern is j + 1 ... j1, then R.
            ljj.setIdentity(w, w);
            h.resize(r, w);
            for (int t = 0; t < w; ++t) {
                const double* x = lx + lp[j0 + t];
                for (int s = t + 1; s < w; ++s)
                    ljj(s, t) = x[s - t - 1];
                for (int c = 0; c < r; ++c)
                    h(c, t) = x[w - t - 1 + c];
            }
            // Eigen's products and solves divide by an empty dimension: the last block has no R.
            zrj.resize(r, w);
            if (r > 0) {
                ljj.triangularView<Eigen::UnitLower>().solveInPlace<Eigen::OnTheRight>(h);
                zrj.noalias() = -(zrr.selfadjointView<Eigen::Lower>() * h);
            }

            // L_JJ^-T D_J^-1 L_JJ^-1, then less H^T Z(R,J).
            Matrix linv = Matrix::Identity(w, w);
            ljj.triangularView<Eigen::UnitLower>().solveInPlace(linv);
            Matrix dl = linv;
            for (int t = 0; t < w; ++t)
                dl.row(t) /= d[j0 + t];
            zjj.resize(w, w);
            zjj.noalias() = linv.transpose() * dl;
            if (r > 0)
                zjj.noalias() -= h.transpose() * zrj;

            for (int t = 0; t < w; ++t) {
                const int j = j0 + t;
                zDiag_[static_cast<std::size_t>(j)] = zjj(t, t);
                double* z = zx_.data() + lp[j];
                for (int s = t + 1; s < w; ++s)
                    z[s - t - 1] = zjj(s, t);
                for (int c = 0; c < r; ++c)
                    z[w - t - 1 + c] = zrj(c, t);
            }
        }
    }

    // G(i,j) for unknown cells i, j whose pair lies on the factor's pattern.
    double G(int i, int j) const
    {
        const auto& perm = faktor_.permutationP().indices();
        const int pi = perm[spalte_[static_cast<std::size_t>(i)]];
        const int pj = perm[spalte_[static_cast<std::size_t>(j)]];
        if (pi == pj)
            return zDiag_[static_cast<std::size_t>(pi)];
        const int s = std::min(pi, pj);
        const int z = std::max(pi, pj);
        const auto& l = faktor_.matrixL().nestedExpression();
        const int* anfang = l.innerIndexPtr() + l.outerIndexPtr()[s];
        const int* ende = l.innerIndexPtr() + l.outerIndexPtr()[s + 1];
        const int* p = std::lower_bound(anfang, ende, z);
        if (p == ende || *p != z)
            return std::numeric_limits<double>::quiet_NaN();
        return zx_[static_cast<std::size_t>(p - l.innerIndexPtr())];
    }

    // Per candidate q: S and the sources r over it (see the comment at the top).
    void QuellenBestimmen()
    {
        quelleAb_.assign(1, 0);
        if (!gelungen_)
            return;
        const double leck = leckWert_;
        for (int q = 0; q < static_cast<int>(typ_.size()); ++q) {
            if (typ_[static_cast<std::size_t>(q)] != Frei)
                continue;
            std::array<int, 9> s {};
            int m = 0;
            s[static_cast<std::size_t>(m++)] = q;
            Nachbarn(q, [&](int e) {
                if (typ_[static_cast<std::size_t>(e)] == Rand)
                    s[static_cast<std::size_t>(m++)] = e;
            });
            // The small system K r = h, rows as derived above.
            std::array<std::array<double, 10>, 9> k {};
            for (int a = 0; a < m; ++a) {
                const int zelle = s[static_cast<std::size_t>(a)];
                const double wa = w_[spalte_[static_cast<std::size_t>(zelle)]];
                auto& zeile = k[static_cast<std::size_t>(a)];
                for (int c = 0; c < m; ++c)
                    zeile[static_cast<std::size_t>(c)] = G(zelle, s[static_cast<std::size_t>(c)]);
                if (a == 0) {
                    zeile[9] = leck - wa;
                } else if (diag_[static_cast<std::size_t>(zelle)] == 1) {
                    zeile[9] = werte_[static_cast<std::size_t>(zelle)] - wa;
                } else {
                    zeile[static_cast<std::size_t>(a)] -= 1.0;
                    zeile[9] = leck - wa;
                }
            }
            std::array<double, 9> r {};
            if (!KleinLoesen(k, m, r)) {
                ++abgeschnitten_;
                continue;
            }
            kandidaten_.push_back(q);
            for (int a = 0; a < m; ++a) {
                quelleSpalte_.push_back(
                    spalte_[static_cast<std::size_t>(s[static_cast<std::size_t>(a)])]);
                quelle_.push_back(r[static_cast<std::size_t>(a)]);
            }
            quelleAb_.push_back(static_cast<int>(quelle_.size()));
        }
    }

    // Gaussian elimination with partial pivoting; false when the matrix is singular in the
    // sense that a pivot vanishes against the matrix's scale.
    static bool KleinLoesen(
        std::array<std::array<double, 10>, 9>& k, int m, std::array<double, 9>& r)
    {
        double skala = 0;
        for (int a = 0; a < m; ++a)
            for (int c = 0; c < m; ++c)
                skala = std::max(
                    skala, std::abs(k[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)]));
        if (!(skala > 0) || !std::isfinite(skala))
            return false;
        for (int c = 0; c < m; ++c) {
            int beste = c;
            for (int a = c + 1; a < m; ++a) {
                if (std::abs(k[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)])
                    > std::abs(k[static_cast<std::size_t>(beste)][static_cast<std::size_t>(c)]))
                    beste = a;
            }
            std::swap(k[static_cast<std::size_t>(c)], k[static_cast<std::size_t>(beste)]);
            const double pivot = k[static_cast<std::size_t>(c)][static_cast<std::size_t>(c)];
            if (std::abs(pivot) <= 1e-10 * skala)
                return false;
            for (int a = c + 1; a < m; ++a) {
                const double f
                    = k[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)] / pivot;
                for (int t = c; t < 10; ++t)
                    k[static_cast<std::size_t>(a)][static_cast<std::size_t>(t)]
                        -= f * k[static_cast<std::size_t>(c)][static_cast<std::size_t>(t)];
            }
        }
        for (int a = m - 1; a >= 0; --a) {
            double s = k[static_cast<std::size_t>(a)][9];
            for (int c = a + 1; c < m; ++c)
                s -= k[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)]
                    * r[static_cast<std::size_t>(c)];
            r[static_cast<std::size_t>(a)]
                = s / k[static_cast<std::size_t>(a)][static_cast<std::size_t>(a)];
        }
        return true;
    }

    int nx_;
    int ny_;
    double leckWert_ = 0;
    std::vector<double> werte_;
    std::vector<std::uint8_t> arten_;
    std::vector<std::uint8_t> typ_;
    std::vector<std::uint8_t> diag_;
    std::vector<int> spalte_;
    std::vector<int> zelle_;
    int n_ = 0;
    Faktor faktor_;
    bool gelungen_ = false;
    Eigen::VectorXd w_;
    std::vector<double> zx_;
    std::vector<double> zDiag_;
    std::vector<int> kandidaten_;
    int abgeschnitten_ = 0;
    std::vector<int> quelleAb_;
    std::vector<int> quelleSpalte_;
    std::vector<double> quelle_;
};

// The readings checked against the roof, their probe points, and the candidates' log
// likelihood.
struct Auswertung
{
    LeckStatus Status = LeckStatus::Fertig;
    std::optional<std::size_t> UngueltigeMessung;
    std::vector<double> Wahrscheinlichkeit; // per candidate
};

bool DachBrauchbar(const TRaster& raster, const TDachParameter& dach, double sigma)
{
    return raster.AnzHor >= 3 && raster.AnzVer >= 3 && raster.AnzHor <= MaxRasterPunkte
        && raster.AnzVer <= MaxRasterPunkte && std::isfinite(dach.SizeHor) && dach.SizeHor > 0
        && std::isfinite(dach.SizeVer) && dach.SizeVer > 0 && std::isfinite(dach.APunkt)
        && std::isfinite(sigma) && sigma >= 0;
}

std::optional<std::size_t> UngueltigeMessung(
    std::span<const SondenMessung> messungen, const TDachParameter& dach)
{
    for (std::size_t m = 0; m < messungen.size(); ++m) {
        const SondenMessung& mess = messungen[m];
        if (!MessungAufDach(mess, dach.SizeHor, dach.SizeVer) || mess.Stufe < KleinsteStufe
            || mess.Stufe > GroessteStufe)
            return m;
    }
    return std::nullopt;
}

int ProbenZelle(double hor, double ver, const TRaster& raster, const TDachParameter& dach)
{
    return SondenPunkt(hor, dach.SizeHor, raster.AnzHor)
        + raster.AnzHor * SondenPunkt(ver, dach.SizeVer, raster.AnzVer);
}

// The predictions for the given cells, by cell. Each is one solve with the factor, independent
// of the others, so a second thread shares them out; cancellation and progress stay on this
// one, between two solves.
std::map<int, std::vector<double>> VorhersagenFuer(const LeckModell& modell,
    std::vector<int> zellen, const Wache& wache, double anteilVon, double anteilBis)
{
    std::sort(zellen.begin(), zellen.end());
    zellen.erase(std::unique(zellen.begin(), zellen.end()), zellen.end());
    std::vector<std::vector<double>> werte(zellen.size());
    std::atomic<std::size_t> naechste { 0 };
    std::atomic<bool> halt { false };
    std::exception_ptr fehler;
    std::thread helfer;
    if (zellen.size() > 1 && std::thread::hardware_concurrency() > 1) {
        try {
            helfer = std::thread([&] {
                try {
                    for (std::size_t t; !halt.load() && (t = naechste++) < zellen.size();)
                        werte[t] = modell.Vorhersage(zellen[t]);
                } catch (...) {
                    fehler = std::current_exception();
                    halt = true;
                }
            });
        } catch (const std::system_error&) {
            // No second thread: this one does all.
        }
    }
    try {
        for (std::size_t t; !halt.load();) {
            wache.Pruefen();
            if ((t = naechste++) >= zellen.size())
                break;
            wache.Melden(anteilVon + (anteilBis - anteilVon) * t / zellen.size());
            werte[t] = modell.Vorhersage(zellen[t]);
        }
    } catch (...) {
        halt = true;
        if (helfer.joinable())
            helfer.join();
        throw;
    }
    if (helfer.joinable())
        helfer.join();
    if (fehler)
        std::rethrow_exception(fehler);
    std::map<int, std::vector<double>> ergebnis;
    for (std::size_t t = 0; t < zellen.size(); ++t)
        ergebnis.emplace(zellen[t], std::move(werte[t]));
    return ergebnis;
}

// Probability per candidate, normalised; empty with NichtErklaert.
Auswertung Auswerten(LeckModell& modell, const TRaster& raster, const TDachParameter& dach,
    std::span<const SondenMessung> messungen, double sigma, const Wache& wache, double anteilVon,
    double anteilBis)
{
    Auswertung a;
    const std::size_t k = static_cast<std::size_t>(modell.Kandidaten());
    std::vector<double> logL(k, 0.0);
    std::vector<int> zellen;
    for (const SondenMessung& mess : messungen) {
        zellen.push_back(ProbenZelle(mess.RHor, mess.RVer, raster, dach));
        zellen.push_back(ProbenZelle(mess.GHor, mess.GVer, raster, dach));
    }
    const auto vorhersagen = VorhersagenFuer(modell, zellen, wache, anteilVon, anteilBis);
    for (std::size_t m = 0; m < messungen.size(); ++m) {
        const auto& ur = vorhersagen.at(zellen[2 * m]);
        const auto& ug = vorhersagen.at(zellen[2 * m + 1]);
        const SondenMessung& mess = messungen[m];
        for (std::size_t c = 0; c < k; ++c) {
            const double d = (ur[c] - ug[c]) / WertEinsProzent;
            logL[c] += std::log(StufenWahrscheinlichkeit(mess.Stufe, d, sigma));
        }
    }
    const double groesster = *std::max_element(logL.begin(), logL.end());
    if (!std::isfinite(groesster)) {
        a.Status = LeckStatus::NichtErklaert;
        return a;
    }
    a.Wahrscheinlichkeit.resize(k);
    double summe = 0;
    for (std::size_t c = 0; c < k; ++c) {
        a.Wahrscheinlichkeit[c] = std::exp(logL[c] - groesster);
        summe += a.Wahrscheinlichkeit[c];
    }
    for (double& p : a.Wahrscheinlichkeit)
        p /= summe;
    return a;
}

// Candidate indices of the smallest set holding the share anteil, most likely first (ties by
// grid order, so the set does not depend on the sort).
std::vector<std::size_t> KleinsteMenge(const std::vector<double>& p, double anteil)
{
    std::vector<std::size_t> ordnung(p.size());
    std::iota(ordnung.begin(), ordnung.end(), std::size_t { 0 });
    std::sort(ordnung.begin(), ordnung.end(),
        [&](std::size_t a, std::size_t b) { return p[a] > p[b] || (p[a] == p[b] && a < b); });
    double summe = 0;
    std::size_t n = 0;
    // A share reached but for the rounding of the sum counts as reached.
    while (n < ordnung.size() && summe < anteil * (1 - 1e-12)) {
        summe += p[ordnung[n]];
        ++n;
    }
    ordnung.resize(n);
    return ordnung;
}

double ZellFlaeche(const TRaster& raster, const TDachParameter& dach)
{
    return dach.SizeHor / raster.AnzHor * (dach.SizeVer / raster.AnzVer);
}

} // namespace

int StufeFuerDifferenz(double prozent)
{
    return StufeGanz(RundenGerade(prozent));
}

double StufenWahrscheinlichkeit(int stufe, double prozent, double sigma)
{
    if (stufe < KleinsteStufe || stufe > GroessteStufe || std::isnan(prozent))
        return 0;
    if (sigma == 0)
        return StufeFuerDifferenz(prozent) == stufe ? 1.0 : 0.0;
    const auto k = static_cast<std::size_t>(stufe - KleinsteStufe);
    return NormalMasse(
        (Grenzen().Unten[k] - prozent) / sigma, (Grenzen().Oben[k] - prozent) / sigma);
}

int SondenPunkt(double pos, double groesse, std::int32_t anzahl)
{
    if (!(groesse > 0) || anzahl <= 0 || std::isnan(pos))
        return 0;
    const double punkt = std::floor(pos * anzahl / groesse);
    return static_cast<int>(std::clamp(punkt, 0.0, static_cast<double>(anzahl - 1)));
}

LeckKarte LeckKarteBerechnen(const TRaster& raster, const TDachParameter& dach,
    std::span<const SondenMessung> messungen, double sigma, const LeckSteuerung& steuerung)
{
    LeckKarte karte;
    karte.AnzHor = raster.AnzHor;
    karte.AnzVer = raster.AnzVer;
    if (!DachBrauchbar(raster, dach, sigma))
        return karte;
    karte.UngueltigeMessung = UngueltigeMessung(messungen, dach);
    if (karte.UngueltigeMessung)
        return karte;
    const Wache wache(steuerung);
    try {
        wache.Pruefen();
        LeckModell modell(raster, dach, wache, 0.0, 0.7);
        karte.Kandidaten = modell.Kandidaten();
        karte.Abgeschnitten = modell.Abgeschnitten();
        if (!modell.Gelungen() || modell.Kandidaten() == 0)
            return karte;
        const Auswertung a = Auswerten(modell, raster, dach, messungen, sigma, wache, 0.7, 1.0);
        if (a.Status != LeckStatus::Fertig) {
            karte.Status = a.Status;
            return karte;
        }
        const auto& zellen = modell.KandidatZellen();
        karte.Wahrscheinlichkeit.assign(
            static_cast<std::size_t>(raster.AnzHor) * static_cast<std::size_t>(raster.AnzVer), 0.0);
        for (std::size_t c = 0; c < zellen.size(); ++c)
            karte.Wahrscheinlichkeit[static_cast<std::size_t>(zellen[c])] = a.Wahrscheinlichkeit[c];
        const auto menge = KleinsteMenge(a.Wahrscheinlichkeit, 0.9);
        for (const std::size_t c : menge)
            karte.Bereich90.push_back({ zellen[c] % raster.AnzHor, zellen[c] / raster.AnzHor });
        karte.Wahrscheinlichster = karte.Bereich90.front();
        karte.Flaeche90 = static_cast<double>(menge.size()) * ZellFlaeche(raster, dach);
        karte.Status = LeckStatus::Fertig;
        wache.Melden(1.0);
    } catch (const Abbruch&) {
        karte = LeckKarte {};
        karte.AnzHor = raster.AnzHor;
        karte.AnzVer = raster.AnzVer;
        karte.Status = LeckStatus::Abgebrochen;
    }
    return karte;
}

LeckVorhersage LeckVorhersagen(const TRaster& raster, const TDachParameter& dach,
    std::span<const RasterPunkt> punkte, const LeckSteuerung& steuerung)
{
    LeckVorhersage vorhersage;
    if (!DachBrauchbar(raster, dach, 0.0))
        return vorhersage;
    for (const RasterPunkt& p : punkte) {
        if (p.Spalte < 0 || p.Zeile < 0 || p.Spalte >= raster.AnzHor || p.Zeile >= raster.AnzVer)
            return vorhersage;
    }
    const Wache wache(steuerung);
    try {
        LeckModell modell(raster, dach, wache, 0.0, 0.8);
        if (!modell.Gelungen() || modell.Kandidaten() == 0)
            return vorhersage;
        for (const int z : modell.KandidatZellen())
            vorhersage.Kandidaten.push_back({ z % raster.AnzHor, z / raster.AnzHor });
        for (const RasterPunkt& p : punkte) {
            wache.Pruefen();
            auto werte = modell.Vorhersage(p.Spalte + raster.AnzHor * p.Zeile);
            for (double& w : werte)
                w /= WertEinsProzent;
            vorhersage.Werte.push_back(std::move(werte));
        }
        vorhersage.Status = LeckStatus::Fertig;
    } catch (const Abbruch&) {
        vorhersage = LeckVorhersage {};
        vorhersage.Status = LeckStatus::Abgebrochen;
    }
    return vorhersage;
}

MessVorschlag NaechsteMessung(const TRaster& raster, const TDachParameter& dach,
    std::span<const SondenMessung> messungen, double sigma, const VorschlagsRaster& gitter,
    const LeckSteuerung& steuerung)
{
    MessVorschlag vorschlag;
    if (!DachBrauchbar(raster, dach, sigma) || UngueltigeMessung(messungen, dach)
        || !(gitter.Abstand > 0) || gitter.MaxUrsprunge < 1 || gitter.MaxPunkte < 1)
        return vorschlag;
    const Wache wache(steuerung);
    try {
        LeckModell modell(raster, dach, wache, 0.0, 0.5);
        if (!modell.Gelungen() || modell.Kandidaten() == 0)
            return vorschlag;
        const Auswertung a = Auswerten(modell, raster, dach, messungen, sigma, wache, 0.5, 0.6);
        if (a.Status != LeckStatus::Fertig) {
            vorschlag.Status = a.Status;
            return vorschlag;
        }
        const double zelle = ZellFlaeche(raster, dach);
        vorschlag.Flaeche90Jetzt
            = static_cast<double>(KleinsteMenge(a.Wahrscheinlichkeit, 0.9).size()) * zelle;
        // The points the expectation looks at: the most likely ones, renormalised.
        auto punkte = KleinsteMenge(a.Wahrscheinlichkeit, 1.0);
        punkte.resize(std::min(punkte.size(), static_cast<std::size_t>(gitter.MaxPunkte)));
        std::vector<double> prior(punkte.size());
        double summe = 0;
        for (std::size_t t = 0; t < punkte.size(); ++t)
            summe += prior[t] = a.Wahrscheinlichkeit[punkte[t]];
        for (double& p : prior)
            p /= summe;

        // Pair origins on a lattice, as fine as the probe distance allows within
        // MaxUrsprunge; the partner one Abstand to the right or below.
        double schritt = gitter.Abstand;
        const auto anzahl = [&](double s) {
            return (static_cast<int>(std::floor(dach.SizeHor / s)) + 1)
                * (static_cast<int>(std::floor(dach.SizeVer / s)) + 1);
        };
        while (anzahl(schritt) > gitter.MaxUrsprunge)
            schritt *= 1.25;
        std::vector<SondenMessung> paare;
        for (double y = schritt / 2; y <= dach.SizeVer; y += schritt) {
            for (double x = schritt / 2; x <= dach.SizeHor; x += schritt) {
                if (x + gitter.Abstand <= dach.SizeHor)
                    paare.push_back({ x, y, x + gitter.Abstand, y, 0 });
                if (y + gitter.Abstand <= dach.SizeVer)
                    paare.push_back({ x, y, x, y + gitter.Abstand, 0 });
            }
        }
        std::map<int, std::vector<double>> vorhersagen;
        const auto vorhersage = [&](int zelleIndex) -> const std::vector<double>& {
            auto it = vorhersagen.find(zelleIndex);
            if (it == vorhersagen.end())
                it = vorhersagen.emplace(zelleIndex, modell.Vorhersage(zelleIndex)).first;
            return it->second;
        };
        double beste = std::numeric_limits<double>::infinity();
        std::vector<double> nachher(punkte.size());
        std::vector<double> stufenP(punkte.size() * 17);
        for (std::size_t n = 0; n < paare.size(); ++n) {
            wache.Pruefen();
            wache.Melden(0.6 + 0.4 * n / paare.size());
            const SondenMessung& paar = paare[n];
            const auto& ur = vorhersage(ProbenZelle(paar.RHor, paar.RVer, raster, dach));
            const auto& ug = vorhersage(ProbenZelle(paar.GHor, paar.GVer, raster, dach));
            for (std::size_t t = 0; t < punkte.size(); ++t) {
                const double d = (ur[punkte[t]] - ug[punkte[t]]) / WertEinsProzent;
                for (int s = KleinsteStufe; s <= GroessteStufe; ++s)
                    stufenP[t * 17 + static_cast<std::size_t>(s - KleinsteStufe)]
                        = StufenWahrscheinlichkeit(s, d, sigma);
            }
            double erwartet = 0;
            for (int s = 0; s < 17; ++s) {
                double ps = 0;
                for (std::size_t t = 0; t < punkte.size(); ++t)
                    ps += nachher[t] = prior[t] * stufenP[t * 17 + static_cast<std::size_t>(s)];
                if (!(ps > 0))
                    continue;
                for (double& p : nachher)
                    p /= ps;
                erwartet += ps * static_cast<double>(KleinsteMenge(nachher, 0.9).size()) * zelle;
            }
            if (erwartet < beste) {
                beste = erwartet;
                vorschlag.Paar = paar;
            }
        }
        vorschlag.GeprueftePaare = static_cast<std::int32_t>(paare.size());
        if (paare.empty())
            return vorschlag;
        vorschlag.ErwarteteFlaeche90 = beste;
        vorschlag.Status = LeckStatus::Fertig;
        wache.Melden(1.0);
    } catch (const Abbruch&) {
        vorschlag = MessVorschlag {};
        vorschlag.Status = LeckStatus::Abgebrochen;
    }
    return vorschlag;
}

} // namespace dachvis
