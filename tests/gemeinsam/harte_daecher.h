// Roofs on which the direct solve is hard: corridors insulated by inner-edge walls, in which
// the error of an approximate solution grows with the square of the path's length. Shared by
// the core tests and the benchmarks.
#pragma once

#include "model/raster.h"
#include "model/solver.h"

namespace dachvis::test {

// n x n points (n >= 12): the border fixed at 100 %, every interior cell free at 50 %, then a
// serpentine corridor three cells wide between inner-edge walls two cells thick (the two
// layers do not count each other, so a wall insulates). The corridor is open to the top edge
// at its left end; the drain point (0 %) sits at its far end.
inline void SerpentinenDach(TRaster& r, int n)
{
    r.AnzHor = n;
    r.AnzVer = n;
    const auto setzen = [&](int x, int y, TPunktArt art, double prozent) {
        r.Arten[RasterIndex(x, y)] = art;
        r.Werte[RasterIndex(x, y)] = ProzentToWert(prozent);
    };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const bool rand = x == 0 || y == 0 || x == n - 1 || y == n - 1;
            setzen(x, y, rand ? paKonstantWert : paFrei, rand ? 100 : 50);
        }
    }
    // The ring of walls inside the border.
    for (int y = 1; y < n - 1; ++y) {
        for (int x = 1; x < n - 1; ++x) {
            if (x <= 2 || y <= 2 || x >= n - 3 || y >= n - 3)
                setzen(x, y, paInnenRand, 50);
        }
    }
    // Corridors of rows 3 + 5k ... 5 + 5k, walls on rows 6 + 5k and 7 + 5k with a gap at the
    // right end for even k, at the left end for odd k.
    int k = 0;
    int letzteZeile = 3;
    for (;; ++k) {
        const int wand = 6 + 5 * k;
        if (wand + 1 + 3 > n - 4)
            break;
        const bool rechts = k % 2 == 0;
        for (int x = 3; x <= n - 4; ++x) {
            const bool luecke = rechts ? x >= n - 6 : x <= 5;
            if (!luecke) {
                setzen(x, wand, paInnenRand, 50);
                setzen(x, wand + 1, paInnenRand, 50);
            }
        }
        letzteZeile = wand + 2;
    }
    // The opening to the top edge, and the drain point at the far end of the last corridor,
    // which is entered from the right for odd k and from the left for even k.
    for (int x = 3; x <= 5; ++x) {
        setzen(x, 1, paFrei, 50);
        setzen(x, 2, paFrei, 50);
    }
    const int entfernt = k % 2 == 1 ? 3 : n - 4;
    setzen(entfernt, letzteZeile + 1, paAbflussPunkt, 0);
}

} // namespace dachvis::test
