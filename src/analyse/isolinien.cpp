#include "analyse/isolinien.h"

#include "analyse/raster_pixel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dachvis {

namespace {

constexpr int ZeilenImFeld = RasterZellen / RasterStride;
constexpr std::int32_t KantenAnzahl = 2 * RasterZellen;

// A grid edge: the one to the right of point (x, y) is even, the one below it odd.
constexpr std::int32_t KanteRechts(int x, int y)
{
    return 2 * RasterIndex(x, y);
}
constexpr std::int32_t KanteUnten(int x, int y)
{
    return 2 * RasterIndex(x, y) + 1;
}

} // namespace

std::vector<Isolinie> IsolinienRechner::Berechnen(
    const TRaster& raster, int abstand, int breite, int hoehe)
{
    std::vector<Isolinie> linien;
    const int nx = std::min<int>(raster.AnzHor, RasterStride);
    const int ny = std::min<int>(raster.AnzVer, ZeilenImFeld);
    if (abstand <= 0 || nx < 2 || ny < 2 || breite <= 0 || hoehe <= 0)
        return linien;
    const auto& werte = raster.Werte;
    const auto& arten = raster.Arten;

    // Level k lies at k * abstand percent, and a point counts as above it when its value is at
    // least that: so each point gets the highest level it reaches, once, and a square crosses
    // exactly the levels above its lowest corner's up to its highest corner's.
    const std::int64_t schritt = std::int64_t { abstand } * WertEinsProzent;
    const double kehrwert = 1.0 / static_cast<double>(schritt);
    constexpr std::int32_t KeinFeld = std::numeric_limits<std::int32_t>::min();
    stufeVon_.resize(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny));
    std::int32_t tiefste = std::numeric_limits<std::int32_t>::max();
    std::int32_t hoechste = KeinFeld;
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            std::int32_t& k = stufeVon_[static_cast<std::size_t>(y * nx + x)];
            if (arten[RasterIndex(x, y)] == paKonstantWert) {
                k = KeinFeld;
                continue;
            }
            const std::int64_t v = werte[RasterIndex(x, y)];
            // A multiplication instead of a division per point, put right where it rounds off.
            // (Truncating is at most one too high for a negative value, as floor would be.)
            auto q = static_cast<std::int64_t>(static_cast<double>(v) * kehrwert);
            if ((q + 1) * schritt <= v)
                ++q;
            if (q * schritt > v)
                --q;
            k = static_cast<std::int32_t>(q);
            tiefste = std::min(tiefste, k);
            hoechste = std::max(hoechste, k);
        }
    if (hoechste == KeinFeld || hoechste == tiefste)
        return linien;
    const std::int32_t ersteStufe = tiefste + 1;
    const std::int32_t letzteStufe = std::min(hoechste, ersteStufe + MaxIsolinienStufen - 1);
    const int stufen = letzteStufe - ersteStufe + 1;
    // Block middles once per picture: the divisions they take would otherwise come twice for
    // every point of every line.
    mitteHor_.resize(static_cast<std::size_t>(nx));
    mitteVer_.resize(static_cast<std::size_t>(ny));
    for (int c = 0; c < nx; ++c)
        mitteHor_[static_cast<std::size_t>(c)] = BlockMitte(c, nx, breite);
    for (int r = 0; r < ny; ++r)
        mitteVer_[static_cast<std::size_t>(r)] = BlockMitte(r, ny, hoehe);
    const auto stufenWert = [&](int s) { return static_cast<double>((ersteStufe + s) * schritt); };

    // Each square reports the pieces of the levels it crosses.
    stuecke_.clear();
    for (int y = 0; y + 1 < ny; ++y) {
        const std::int32_t* oben = stufeVon_.data() + static_cast<std::size_t>(y * nx);
        const std::int32_t* unten = oben + nx;
        for (int x = 0; x + 1 < nx; ++x) {
            const std::int32_t klo = oben[x], kro = oben[x + 1], klu = unten[x], kru = unten[x + 1];
            const std::int32_t tief = std::min(std::min(klo, kro), std::min(klu, kru));
            const std::int32_t hoch = std::max(std::max(klo, kro), std::max(klu, kru));
            if (tief == hoch || tief == KeinFeld)
                continue;
            const int von = std::max(0, tief + 1 - ersteStufe);
            const int bis = std::min(stufen - 1, hoch - ersteStufe);
            const std::int32_t kanteOben = KanteRechts(x, y);
            const std::int32_t kanteUnten = KanteRechts(x, y + 1);
            const std::int32_t kanteLinks = KanteUnten(x, y);
            const std::int32_t kanteRechts = KanteUnten(x + 1, y);
            for (int s = von; s <= bis; ++s) {
                const std::int32_t k = ersteStufe + s;
                const int fall = (klo >= k ? 8 : 0) | (kro >= k ? 4 : 0) | (kru >= k ? 2 : 0)
                    | (klu >= k ? 1 : 0);
                const auto stueck = [&](std::int32_t a, std::int32_t b) {
                    stuecke_.push_back({ s, a, b });
                };
                // Where two opposite corners lie above, the mean of the square decides whether
                // they are joined through its middle.
                const auto mitteOben = [&] {
                    const std::int64_t summe = std::int64_t { werte[RasterIndex(x, y)] }
                        + werte[RasterIndex(x + 1, y)] + werte[RasterIndex(x, y + 1)]
                        + werte[RasterIndex(x + 1, y + 1)];
                    return summe >= 4 * k * schritt;
                };
                switch (fall) {
                case 1:
                case 14:
                    stueck(kanteLinks, kanteUnten);
                    break;
                case 2:
                case 13:
                    stueck(kanteUnten, kanteRechts);
                    break;
                case 3:
                case 12:
                    stueck(kanteLinks, kanteRechts);
                    break;
                case 4:
                case 11:
                    stueck(kanteOben, kanteRechts);
                    break;
                case 6:
                case 9:
                    stueck(kanteOben, kanteUnten);
                    break;
                case 7:
                case 8:
                    stueck(kanteLinks, kanteOben);
                    break;
                case 5:
                    if (mitteOben()) {
                        stueck(kanteLinks, kanteOben);
                        stueck(kanteUnten, kanteRechts);
                    } else {
                        stueck(kanteOben, kanteRechts);
                        stueck(kanteLinks, kanteUnten);
                    }
                    break;
                case 10:
                    if (mitteOben()) {
                        stueck(kanteOben, kanteRechts);
                        stueck(kanteLinks, kanteUnten);
                    } else {
                        stueck(kanteLinks, kanteOben);
                        stueck(kanteUnten, kanteRechts);
                    }
                    break;
                default:
                    break;
                }
            }
        }
    }
    if (stuecke_.empty())
        return linien;

    // The pieces by level, each level's pieces in the order the squares gave them.
    sortiert_.resize(stuecke_.size());
    std::vector<std::size_t> anfang(static_cast<std::size_t>(stufen) + 1, 0);
    for (const Stueck& st : stuecke_)
        ++anfang[static_cast<std::size_t>(st.Stufe) + 1];
    for (std::size_t s = 1; s < anfang.size(); ++s)
        anfang[s] += anfang[s - 1];
    {
        std::vector<std::size_t> stelle(anfang.begin(), anfang.end() - 1);
        for (const Stueck& st : stuecke_)
            sortiert_[stelle[static_cast<std::size_t>(st.Stufe)]++] = st;
    }
    if (erstes_.size() != static_cast<std::size_t>(KantenAnzahl)) {
        erstes_.assign(static_cast<std::size_t>(KantenAnzahl), -1);
        zweites_.assign(static_cast<std::size_t>(KantenAnzahl), -1);
    }
    benutzt_.assign(sortiert_.size(), 0);

    for (int s = 0; s < stufen; ++s) {
        const auto von = static_cast<std::int32_t>(anfang[static_cast<std::size_t>(s)]);
        const auto bis = static_cast<std::int32_t>(anfang[static_cast<std::size_t>(s) + 1]);
        if (von == bis)
            continue;
        const double stufe = stufenWert(s);
        // Every edge is shared by at most two squares, so it joins at most two pieces.
        for (std::int32_t i = von; i < bis; ++i)
            for (std::int32_t kante : { sortiert_[static_cast<std::size_t>(i)].KanteA,
                     sortiert_[static_cast<std::size_t>(i)].KanteB }) {
                auto& erstes = erstes_[static_cast<std::size_t>(kante)];
                if (erstes < 0)
                    erstes = i;
                else
                    zweites_[static_cast<std::size_t>(kante)] = i;
            }
        const auto nachbar = [&](std::int32_t kante, std::int32_t stueck) {
            const std::int32_t a = erstes_[static_cast<std::size_t>(kante)];
            return a == stueck ? zweites_[static_cast<std::size_t>(kante)] : a;
        };
        const auto punkt = [&](std::int32_t kante) {
            const int index = kante / 2;
            const int x = index % RasterStride;
            const int y = index / RasterStride;
            const bool waagrecht = kante % 2 == 0;
            const double a = werte[RasterIndex(x, y)];
            const double b = werte[waagrecht ? RasterIndex(x + 1, y) : RasterIndex(x, y + 1)];
            const double t = (stufe - a) / (b - a);
            const auto mx = static_cast<std::size_t>(x);
            const auto my = static_cast<std::size_t>(y);
            // Straight between the middles of the two points' blocks, as RasterZuPixel.
            if (waagrecht)
                return PunktF { mitteHor_[mx] + t * (mitteHor_[mx + 1] - mitteHor_[mx]),
                    mitteVer_[my] };
            return PunktF { mitteHor_[mx],
                mitteVer_[my] + t * (mitteVer_[my + 1] - mitteVer_[my]) };
        };
        // Follows the chain from a piece across one of its edges; the edges passed, in order.
        const auto folgen
            = [&](std::int32_t start, std::int32_t kante, std::vector<std::int32_t>& kanten) {
                  std::int32_t stueck = start;
                  for (;;) {
                      const std::int32_t weiter = nachbar(kante, stueck);
                      if (weiter < 0 || weiter == start)
                          return weiter == start;
                      benutzt_[static_cast<std::size_t>(weiter)] = 1;
                      const Stueck& st = sortiert_[static_cast<std::size_t>(weiter)];
                      kante = st.KanteA == kante ? st.KanteB : st.KanteA;
                      kanten.push_back(kante);
                      stueck = weiter;
                  }
              };
        std::vector<std::int32_t> vor;
        std::vector<std::int32_t> zurueck;
        for (std::int32_t i = von; i < bis; ++i) {
            if (benutzt_[static_cast<std::size_t>(i)])
                continue;
            benutzt_[static_cast<std::size_t>(i)] = 1;
            const Stueck& st = sortiert_[static_cast<std::size_t>(i)];
            vor.assign({ st.KanteA, st.KanteB });
            zurueck.clear();
            const bool geschlossen = folgen(i, st.KanteB, vor);
            if (!geschlossen)
                folgen(i, st.KanteA, zurueck);
            Isolinie linie;
            linie.Prozent = static_cast<double>(ersteStufe + s) * abstand;
            linie.Geschlossen = geschlossen;
            linie.Punkte.reserve(vor.size() + zurueck.size());
            for (auto k = zurueck.rbegin(); k != zurueck.rend(); ++k)
                linie.Punkte.push_back(punkt(*k));
            for (std::int32_t k : vor)
                linie.Punkte.push_back(punkt(k));
            linien.push_back(std::move(linie));
        }
        for (std::int32_t i = von; i < bis; ++i)
            for (std::int32_t kante : { sortiert_[static_cast<std::size_t>(i)].KanteA,
                     sortiert_[static_cast<std::size_t>(i)].KanteB }) {
                erstes_[static_cast<std::size_t>(kante)] = -1;
                zweites_[static_cast<std::size_t>(kante)] = -1;
            }
    }
    return linien;
}

} // namespace dachvis
