#include "analyse/isolinien.h"

#include "analyse/raster_pixel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace dachvis {

namespace {

constexpr int ZeilenImFeld = RasterZellen / RasterStride;
constexpr std::int32_t KantenAnzahl = 2 * RasterZellen;
constexpr std::int32_t KeinFeld = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t KeineStufe = std::numeric_limits<std::int32_t>::max();

// A grid edge: the one to the right of point (x, y) is even, the one below it odd.
constexpr std::int32_t KanteRechts(int x, int y)
{
    return 2 * RasterIndex(x, y);
}
constexpr std::int32_t KanteUnten(int x, int y)
{
    return 2 * RasterIndex(x, y) + 1;
}

// The first byte in memory order of a word read from eight bytes that is not zero, and the
// mask of that byte in the word.
int ErstesByte(std::uint64_t acht)
{
    if constexpr (std::endian::native == std::endian::little)
        return std::countr_zero(acht) / 8;
    else
        return std::countl_zero(acht) / 8;
}

std::uint64_t ByteMaske(int byte)
{
    if constexpr (std::endian::native == std::endian::little)
        return std::uint64_t { 0xff } << (8 * byte);
    else
        return std::uint64_t { 0xff } << (56 - 8 * byte);
}

// Marks with 1 each of the n squares between two rows of levels whose corners do not all lie on
// one level. Without a branch, so the compiler takes several squares at once.
void UnebeneQuadrate(
    const std::int32_t* oben, const std::int32_t* unten, std::uint8_t* uneben, int n)
{
    for (int x = 0; x < n; ++x) {
        const std::int32_t anders
            = (oben[x] ^ oben[x + 1]) | (oben[x] ^ unten[x]) | (oben[x] ^ unten[x + 1]);
        uneben[x] = static_cast<std::uint8_t>(anders != 0);
    }
}

// A value's level is floor(v / (abstand * WertEinsProzent)): the whole percents first, by a
// shift, then those by the spacing.
constexpr int ProzentBits = 13;
static_assert(WertEinsProzent == 1 << ProzentBits);
// The whole percents of any value lie in -2^18 .. 2^18 - 1.
constexpr std::int32_t ProzentSpanne = std::int32_t { 1 } << (31 - ProzentBits);

constexpr std::int32_t GanzeProzent(RasterWert v)
{
    return v >> ProzentBits; // rounds down, also below 0
}

constexpr std::int32_t AbgerundetGeteilt(std::int32_t a, std::int32_t b)
{
    const std::int32_t q = a / b;
    return q * b > a ? q - 1 : q;
}

// The largest spacing the multiplication below divides by exactly.
constexpr int SchnellerAbstand = 4096;

// Divides whole percents by the spacing with a multiplication by ceil(2^32 / abstand). The
// percent is first moved above 0 by whole spacings (versatz = stufen * abstand >= 2^18), so it
// stays below 2^19 + abstand; there the reciprocal's rounding adds less than
// (2^19 + abstand) / 2^32 < 1 / abstand to the quotient, too little to reach the next whole
// number for abstand <= SchnellerAbstand.
class StufenTeiler
{
public:
    explicit StufenTeiler(std::int32_t abstand)
        : faktor_(((std::uint64_t { 1 } << 32) + static_cast<std::uint64_t>(abstand) - 1)
            / static_cast<std::uint64_t>(abstand))
        , stufen_((ProzentSpanne + abstand - 1) / abstand)
        , versatz_(stufen_ * abstand)
    { }

    std::int32_t Stufe(RasterWert v) const
    {
        const auto verschoben = static_cast<std::uint32_t>(GanzeProzent(v) + versatz_);
        return static_cast<std::int32_t>((verschoben * faktor_) >> 32) - stufen_;
    }

private:
    std::uint64_t faktor_;
    std::int32_t stufen_;
    std::int32_t versatz_;
};

} // namespace

std::vector<Isolinie> IsolinienRechner::Berechnen(
    const TRaster& raster, int abstand, int breite, int hoehe)
{
    std::vector<Isolinie> linien;
    werte_.reset();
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
    stufeVon_.resize(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny));
    std::int32_t tiefste = KeineStufe;
    std::int32_t hoechste = KeinFeld;
    // Every point of every picture passes here: the loop has no branch, so the compiler takes
    // several points at once.
    // What a fixed cell counts as among the values: nothing below, nothing above any.
    constexpr RasterWert KeinWertNach = std::numeric_limits<RasterWert>::max();
    constexpr RasterWert KeinWertVor = std::numeric_limits<RasterWert>::min();
    RasterWert kleinster = KeinWertNach;
    RasterWert groesster = KeinWertVor;
    const auto stufenSetzen = [&](auto stufeVon) {
        std::int32_t tief = KeineStufe;
        std::int32_t hoch = KeinFeld;
        RasterWert wenigster = kleinster;
        RasterWert meister = groesster;
        for (int y = 0; y < ny; ++y) {
            const RasterWert* wert = werte.data() + RasterIndex(0, y);
            const TPunktArt* art = arten.data() + RasterIndex(0, y);
            std::int32_t* stufe = stufeVon_.data() + static_cast<std::size_t>(y * nx);
            for (int x = 0; x < nx; ++x) {
                const std::int32_t q = stufeVon(wert[x]);
                // All ones on a fixed cell.
                const std::int32_t fest = -static_cast<std::int32_t>(art[x] == paKonstantWert);
                const std::int32_t k = (q & ~fest) | (KeinFeld & fest);
                stufe[x] = k;
                tief = std::min(tief, (q & ~fest) | (KeineStufe & fest));
                hoch = std::max(hoch, k);
                // The same for the values themselves, which the colour scale wants.
                wenigster = std::min(wenigster, (wert[x] & ~fest) | (KeinWertNach & fest));
                meister = std::max(meister, (wert[x] & ~fest) | (KeinWertVor & fest));
            }
        }
        tiefste = tief;
        hoechste = hoch;
        kleinster = wenigster;
        groesster = meister;
    };
    if (abstand <= SchnellerAbstand) {
        const StufenTeiler teiler(abstand);
        stufenSetzen([teiler](RasterWert v) { return teiler.Stufe(v); });
    } else {
        stufenSetzen(
            [abstand](RasterWert v) { return AbgerundetGeteilt(GanzeProzent(v), abstand); });
    }
    werte_ = FarbWerte { kleinster, groesster };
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
    // Whole words of eight squares, the last one filled up with zeros.
    uneben_.resize(static_cast<std::size_t>(nx + 7) / 8 * 8);
    for (int y = 0; y + 1 < ny; ++y) {
        const std::int32_t* oben = stufeVon_.data() + static_cast<std::size_t>(y * nx);
        const std::int32_t* unten = oben + nx;
        // Most squares have all four corners on one level and cross nothing. Which do not is
        // worked out for the whole row at once, and the rest skipped eight at a time.
        const int quadrate = nx - 1;
        UnebeneQuadrate(oben, unten, uneben_.data(), quadrate);
        std::fill(uneben_.begin() + quadrate, uneben_.end(), std::uint8_t { 0 });
        // The pieces of the levels square x of this row crosses.
        const auto zerlegen = [&](int x) {
            const std::int32_t klo = oben[x], kro = oben[x + 1], klu = unten[x], kru = unten[x + 1];
            const std::int32_t tief = std::min(std::min(klo, kro), std::min(klu, kru));
            const std::int32_t hoch = std::max(std::max(klo, kro), std::max(klu, kru));
            if (tief == KeinFeld)
                return;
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
        };
        for (int block = 0; block < quadrate; block += 8) {
            std::uint64_t acht;
            std::memcpy(&acht, uneben_.data() + block, sizeof acht);
            for (; acht != 0; acht &= ~ByteMaske(ErstesByte(acht)))
                zerlegen(block + ErstesByte(acht));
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
