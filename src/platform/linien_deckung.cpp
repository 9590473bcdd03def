#include "platform/linien_deckung.h"

#include "platform/strecke.h"

#include <algorithm>
#include <cmath>

namespace dachvis {

namespace {

// A coordinate held to a little beyond 0 .. grenze, where converting it to an integer is safe
// and the pixels it reaches are still the same.
double Begrenzt(double wert, std::int64_t grenze)
{
    return std::clamp(wert, -1.0, static_cast<double>(grenze));
}

// std::floor and std::ceil for values in the integers' range, without the library call they
// are on a processor without SSE 4.1.
std::int64_t Abrunden(double wert)
{
    const auto ganz = static_cast<std::int64_t>(wert);
    return static_cast<double>(ganz) > wert ? ganz - 1 : ganz;
}

std::int64_t Aufrunden(double wert)
{
    const auto ganz = static_cast<std::int64_t>(wert);
    return static_cast<double>(ganz) < wert ? ganz + 1 : ganz;
}

} // namespace

std::span<const std::uint32_t> LinienDeckung::Decken(
    std::span<const PunktF> punkte, double linienBreite, int breite, int hoehe)
{
    const std::size_t flaeche = static_cast<std::size_t>(std::max(breite, 0))
        * static_cast<std::size_t>(std::max(hoehe, 0));
    if (deckung_.size() != flaeche) {
        deckung_.assign(flaeche, 0);
    } else {
        for (std::size_t i = 0; i < anzahl_; ++i)
            deckung_[beruehrt_[i]] = 0;
    }
    anzahl_ = 0;
    umfang_ = {};
    breite_ = breite;
    hoehe_ = hoehe;
    if (punkte.size() < 2 || !std::isfinite(linienBreite) || linienBreite <= 0 || flaeche == 0)
        return {};
    std::uint8_t* const deckung = deckung_.data();
    // The columns and rows visited, along the x and the y axis.
    std::int64_t xVon = breite, xBis = -1, yVon = hoehe, yBis = -1;
    const double rand = linienBreite + 2;
    const Kasten box { -rand, -rand, breite + rand, hoehe + rand };
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        double x0 = punkte[i - 1].x, y0 = punkte[i - 1].y, x1 = punkte[i].x, y1 = punkte[i].y;
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
            continue;
        // Most segments lie on the area, and those the cut would leave as they are.
        const bool innen = std::min(x0, x1) >= box.links && std::max(x0, x1) <= box.rechts
            && std::min(y0, y1) >= box.oben && std::max(y0, y1) <= box.unten;
        if (!innen && !StreckeAbschneiden(x0, y0, x1, y1, box))
            continue;
        // Step along the longer axis from pixel centre to pixel centre. Across it the line is
        // a band of its width (wider by the slope), and each pixel takes the part of the band
        // that falls on it.
        const bool waagrecht = std::abs(x1 - x0) >= std::abs(y1 - y0);
        if (!waagrecht) {
            std::swap(x0, y0);
            std::swap(x1, y1);
        }
        if (x1 < x0) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        // Pixels off the area take nothing, so only the columns and rows on it are visited.
        const std::int64_t laengs = waagrecht ? breite : hoehe;
        const std::int64_t quer = waagrecht ? hoehe : breite;
        const std::int64_t schritt = waagrecht ? 1 : breite;
        const std::int64_t querSchritt = waagrecht ? breite : 1;
        const double steigung = x1 > x0 ? (y1 - y0) / (x1 - x0) : 0.0;
        const double halb = linienBreite / 2 * std::sqrt(1 + steigung * steigung);
        const std::int64_t erste = Aufrunden(Begrenzt(x0 - 0.5, laengs));
        const std::int64_t letzte = Aufrunden(Begrenzt(x1 - 0.5, laengs)) - 1;
        const std::int64_t von = std::max<std::int64_t>(erste, 0);
        const std::int64_t bis = std::min(std::max(letzte, erste), laengs - 1);
        if (von > bis)
            continue;
        // A band 2 * halb high falls on at most floor(2 * halb) + 2 pixels of a column. Every
        // column visits that many, from where the band starts or so far up that they stay on
        // the area: the ones it misses take a share of 0. A fixed count and no branch on the
        // shares keep the processor from guessing wrong at every column of a thin line.
        const std::int64_t zahl = std::min<std::int64_t>(
            Abrunden(std::min(2 * halb, static_cast<double>(quer))) + 2, quer);
        const auto neu = static_cast<std::size_t>((bis - von + 1) * zahl);
        if (beruehrt_.size() < anzahl_ + neu)
            beruehrt_.resize(std::max(anzahl_ + neu, 2 * beruehrt_.size()));
        std::uint32_t* const beruehrt = beruehrt_.data();
        std::size_t anzahl = anzahl_;
        for (std::int64_t k = von; k <= bis; ++k) {
            const double m = y0 + (static_cast<double>(k) + 0.5 - x0) * steigung;
            const double oben = m - halb;
            const double unten = m + halb;
            const std::int64_t start
                = std::clamp<std::int64_t>(Abrunden(Begrenzt(oben, quer)), 0, quer - zahl);
            // The pixel's row as a number and its place, both stepped rather than converted
            // and multiplied for every pixel. The share is at most 1: the pixel is 1 high.
            auto zeile = static_cast<double>(start);
            auto index = static_cast<std::uint32_t>(k * schritt + start * querSchritt);
            for (std::int64_t n = 0; n < zahl;
                 ++n, zeile += 1, index += static_cast<std::uint32_t>(querSchritt)) {
                const double anteil
                    = std::max(std::min(unten, zeile + 1) - std::max(oben, zeile), 0.0);
                const auto a = static_cast<std::uint8_t>(anteil * 255 + 0.5);
                const std::uint8_t alt = deckung[index];
                beruehrt[anzahl] = index;
                anzahl += ((alt == 0) & (a != 0)) ? 1 : 0;
                deckung[index] = std::max(alt, a);
            }
        }
        anzahl_ = anzahl;
        // Along the line columns von .. bis; across it every column's band starts within a
        // pixel of where it does at the segment's ends (a short segment's one column may lie
        // up to a pixel beyond its end).
        const std::int64_t querVon = std::clamp<std::int64_t>(
            Abrunden(Begrenzt(std::min(y0, y1) - halb - 1, quer)), 0, quer - zahl);
        const std::int64_t querBis
            = std::clamp<std::int64_t>(
                  Abrunden(Begrenzt(std::max(y0, y1) - halb + 1, quer)), 0, quer - zahl)
            + zahl - 1;
        if (waagrecht) {
            xVon = std::min(xVon, von);
            xBis = std::max(xBis, bis);
            yVon = std::min(yVon, querVon);
            yBis = std::max(yBis, querBis);
        } else {
            yVon = std::min(yVon, von);
            yBis = std::max(yBis, bis);
            xVon = std::min(xVon, querVon);
            xBis = std::max(xBis, querBis);
        }
    }
    if (anzahl_ > 0)
        umfang_ = { static_cast<int>(xVon), static_cast<int>(yVon), static_cast<int>(xBis + 1),
            static_cast<int>(yBis + 1) };
    return std::span<const std::uint32_t>(beruehrt_).first(anzahl_);
}

LinienSpur LinienDeckung::Spur()
{
    anteile_.resize(anzahl_);
    for (std::size_t i = 0; i < anzahl_; ++i)
        anteile_[i] = deckung_[beruehrt_[i]];
    return { std::span<const std::uint32_t>(beruehrt_).first(anzahl_), anteile_, umfang_, breite_,
        hoehe_ };
}

} // namespace dachvis
