#include "analyse/ueberlagerung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace dachvis {

namespace {

// Distance of two colours with the channels weighted by how strongly the eye sees them (the
// weights move with the mean red, as they do on a screen).
double Abstand(Farbe a, Farbe b)
{
    const double rMittel = (RotAnteil(a) + RotAnteil(b)) / 2.0;
    const double dr = RotAnteil(a) - RotAnteil(b);
    const double dg = GruenAnteil(a) - GruenAnteil(b);
    const double db = BlauAnteil(a) - BlauAnteil(b);
    return std::sqrt(
        (2 + rMittel / 256) * dr * dr + 4 * dg * dg + (2 + (255 - rMittel) / 256) * db * db);
}

constexpr std::array<Farbe, 8> Kandidaten { Schwarz, Weiss, Rgb(255, 0, 0), Rgb(0, 200, 0),
    Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(0, 255, 255) };

// Colours nearer than this (in the distance above) count as near a candidate.
constexpr double NaheGrenze = 250;

// Lines shorter than this carry no value label; longer ones get one per LabelAbstand pixels,
// at most three.
constexpr double KuerzesteBeschriftet = 150;
constexpr double LabelAbstand = 300;

// The distance of two points of a line: pixel coordinates, far from where std::hypot's care
// about overflow would matter, and that care costs more than the rest of the labelling.
double Strecke(const PunktF& a, const PunktF& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool Ueberlappt(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string AbstandText(double prozent)
{
    // Level values are whole multiples of a whole spacing.
    return std::to_string(static_cast<long long>(std::lround(prozent))) + " %";
}

} // namespace

bool IsolinienAbstandErlaubt(int abstand)
{
    return std::find(std::begin(IsolinienAbstaende), std::end(IsolinienAbstaende), abstand)
        != std::end(IsolinienAbstaende);
}

Farbe UeberlagerungsFarbe(const TFarbTabelle& farben, int rang)
{
    // First how many field colours come near a candidate, then how near the nearest comes: a
    // colour close to a handful of entries still stands out on most pictures, one close to a
    // whole band of the scheme vanishes there.
    struct Wertung
    {
        int nahe = 0;
        double naechster = 0;
    };
    std::array<Wertung, Kandidaten.size()> wertung {};
    for (std::size_t k = 0; k < Kandidaten.size(); ++k) {
        Wertung& w = wertung[k];
        w.naechster = Abstand(Kandidaten[k], farben[0]);
        for (int i = 0; i <= 200; ++i) {
            const double d = Abstand(Kandidaten[k], farben[static_cast<std::size_t>(i)]);
            w.naechster = std::min(w.naechster, d);
            w.nahe += d < NaheGrenze ? 1 : 0;
        }
    }
    std::array<std::size_t, Kandidaten.size()> reihe {};
    for (std::size_t k = 0; k < reihe.size(); ++k)
        reihe[k] = k;
    // Ties keep the candidates' order, so the choice never depends on the sort.
    std::stable_sort(reihe.begin(), reihe.end(), [&](std::size_t a, std::size_t b) {
        if (wertung[a].nahe != wertung[b].nahe)
            return wertung[a].nahe < wertung[b].nahe;
        return wertung[a].naechster > wertung[b].naechster;
    });
    return Kandidaten[reihe[static_cast<std::size_t>(std::clamp(rang, 0, 1))]];
}

void Ueberlagerung::FarbenFuer(const TFarbTabelle& farben)
{
    if (farbenGueltig_ && farben == farbenVon_)
        return;
    farbenVon_ = farben;
    farbenGueltig_ = true;
    linienFarbe_ = UeberlagerungsFarbe(farben, 0);
    pfeilFarbe_ = UeberlagerungsFarbe(farben, 1);
}

namespace {

Rect Vereinigt(const Rect& a, const Rect& b)
{
    if (b.Width() <= 0 || b.Height() <= 0)
        return a;
    if (a.Width() <= 0 || a.Height() <= 0)
        return b;
    return { std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
        std::max(a.bottom, b.bottom) };
}

} // namespace

bool Ueberlagerung::SpurenMischen(Canvas& canvas, const SpurTeil& teil, Farbe farbe)
{
    if (!spurenDa_)
        return false;
    const LinienSpur spur {
        std::span<const std::uint32_t>(spurPixel_).subspan(teil.Von, teil.Anzahl),
        std::span<const std::uint8_t>(spurAnteile_).subspan(teil.Von, teil.Anzahl), teil.Umfang,
        breite_, hoehe_
    };
    return canvas.SpurMischen(spur, farbe);
}

void Ueberlagerung::NachZeilen(const SpurTeil& teil)
{
    // A stable counting sort by row: a pixel keeps its strokes' order, and the strokes' pixels
    // are then laid row by row through the picture instead of jumping along the lines.
    const std::size_t n = teil.Anzahl;
    if (n < 2)
        return;
    std::uint32_t* const pixel = spurPixel_.data() + teil.Von;
    std::uint8_t* const anteile = spurAnteile_.data() + teil.Von;
    zeilen_.resize(n);
    ab_.assign(static_cast<std::size_t>(hoehe_) + 1, 0);
    // Rows by a multiplication: a division per pixel would cost more than the rest. The
    // estimate from the reciprocal is off by at most one, which the check puts right.
    const double kehrwert = 1.0 / breite_;
    const auto breite = static_cast<std::uint64_t>(breite_);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t index = pixel[i];
        auto zeile = static_cast<std::uint64_t>(static_cast<double>(index) * kehrwert);
        zeile -= zeile * breite > index ? 1 : 0;
        zeile += (zeile + 1) * breite <= index ? 1 : 0;
        zeilen_[i] = static_cast<std::uint32_t>(zeile);
        ++ab_[zeile + 1];
    }
    for (std::size_t z = 1; z < ab_.size(); ++z)
        ab_[z] += ab_[z - 1];
    sortPixel_.resize(n);
    sortAnteile_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t platz = ab_[zeilen_[i]]++;
        sortPixel_[platz] = pixel[i];
        sortAnteile_[platz] = anteile[i];
    }
    std::copy(sortPixel_.begin(), sortPixel_.end(), pixel);
    std::copy(sortAnteile_.begin(), sortAnteile_.end(), anteile);
}

void Ueberlagerung::IsolinienZeichnen(Canvas& canvas, const Rect& frei)
{
    const std::vector<Isolinie>& linien = linien_;
    if (!SpurenMischen(canvas, linienSpur_, linienFarbe_))
        for (const Isolinie& linie : linien)
            canvas.GlatteLinie(linie.Punkte, linienFarbe_, UeberlagerungsLinienBreite);

    // A few values along the longer lines, on small opaque labels that keep clear of each
    // other and of the colour scale.
    const int textHoehe = canvas.TextHeight();
    if (textHoehe <= 0)
        return;
    std::vector<Rect> belegt;
    if (frei.Width() > 0)
        belegt.push_back(frei);
    canvas.SetBrushColor(Weiss);
    for (const Isolinie& linie : linien) {
        double laenge = 0;
        for (std::size_t i = 1; i < linie.Punkte.size(); ++i)
            laenge += Strecke(linie.Punkte[i - 1], linie.Punkte[i]);
        if (laenge < KuerzesteBeschriftet)
            continue;
        const int anzahl = std::clamp(static_cast<int>(laenge / LabelAbstand), 1, 3);
        const std::string text = AbstandText(linie.Prozent);
        const int textBreite = canvas.TextWidth(text);
        for (int k = 0; k < anzahl; ++k) {
            // The point at this share of the line's length.
            double rest = laenge * (k + 0.5) / anzahl;
            PunktF stelle = linie.Punkte.front();
            for (std::size_t i = 1; i < linie.Punkte.size(); ++i) {
                const PunktF& a = linie.Punkte[i - 1];
                const PunktF& b = linie.Punkte[i];
                const double stueck = Strecke(a, b);
                if (rest <= stueck && stueck > 0) {
                    stelle
                        = { a.x + (b.x - a.x) * rest / stueck, a.y + (b.y - a.y) * rest / stueck };
                    break;
                }
                rest -= stueck;
                stelle = b;
            }
            const int x = static_cast<int>(std::lround(stelle.x)) - textBreite / 2 - 1;
            const int y = static_cast<int>(std::lround(stelle.y)) - textHoehe / 2;
            const Rect feld { x, y, x + textBreite + 2, y + textHoehe };
            if (feld.left < 0 || feld.top < 0 || feld.right > canvas.Width()
                || feld.bottom > canvas.Height())
                continue;
            if (std::any_of(belegt.begin(), belegt.end(),
                    [&](const Rect& r) { return Ueberlappt(r, feld); }))
                continue;
            belegt.push_back(feld);
            canvas.FillRect(feld);
            canvas.TextOut(x + 1, y, text);
        }
    }
}

void Ueberlagerung::Zeichnen(Canvas& canvas, const TRaster& raster, const TFarbTabelle& farben,
    double sizeHor, double sizeVer, const UeberlagerungsWahl& wahl)
{
    if (!wahl.Irgendeine() || canvas.Width() <= 0 || canvas.Height() <= 0)
        return;
    // Drawn at once, the strokes need no covers kept for later.
    Vorbereiten(raster, farben, sizeHor, sizeVer, wahl, canvas.Width(), canvas.Height(), false);
    Auftragen(canvas, farben);
}

void Ueberlagerung::MitFeldZeichnen(Canvas& canvas, const std::function<void()>& feldZeichnen,
    const TRaster& raster, const TFarbTabelle& farben, double sizeHor, double sizeVer,
    const UeberlagerungsWahl& wahl)
{
    if (!wahl.Irgendeine() || canvas.Width() <= 0 || canvas.Height() <= 0) {
        feldZeichnen();
        return;
    }
    const int breite = canvas.Width();
    const int hoehe = canvas.Height();
    neben_.Geben([&, breite, hoehe] {
        Vorbereiten(raster, farben, sizeHor, sizeVer, wahl, breite, hoehe, true);
    });
    // Should the field's drawing throw, the thread is done with the grid before it goes.
    struct Zuruecknehmen
    {
        NebenArbeit& arbeit;
        ~Zuruecknehmen() { arbeit.Zuruecknehmen(); }
    };
    {
        const Zuruecknehmen sicher { neben_ };
        feldZeichnen();
        neben_.Abschliessen();
    }
    Auftragen(canvas, farben);
}

void Ueberlagerung::Vorbereiten(const TRaster& raster, const TFarbTabelle& farben, double sizeHor,
    double sizeVer, const UeberlagerungsWahl& wahl, int breite, int hoehe, bool mitSpuren)
{
    wahl_ = wahl;
    breite_ = std::max(breite, 0);
    hoehe_ = std::max(hoehe, 0);
    linien_.clear();
    pfeile_.clear();
    spurenDa_ = false;
    spurPixel_.clear();
    spurAnteile_.clear();
    mitLinien_ = false;
    if (!wahl.Irgendeine() || breite_ == 0 || hoehe_ == 0)
        return;
    FarbenFuer(farben);

    mitLinien_ = wahl.Isolinien && IsolinienAbstandErlaubt(wahl.IsolinienAbstand);
    if (mitLinien_)
        linien_ = isolinien_.Berechnen(raster, wahl.IsolinienAbstand, breite_, hoehe_);
    // The lines have been through the values already; the scale takes their range rather
    // than a pass of its own.
    if (wahl.Legende) {
        const std::optional<FarbWerte>& werte = isolinien_.Werte();
        skala_ = LegendenSkalaAus(mitLinien_ && werte ? *werte : FarbWerteAus(raster));
    }
    if (wahl.Stromrichtung) {
        const StromPfeilFeld feld = StromPfeileBerechnen(raster, sizeHor, sizeVer, breite_, hoehe_);
        pfeile_.reserve(feld.Pfeile.size());
        for (const StromPfeil& pfeil : feld.Pfeile)
            pfeile_.push_back(PfeilZuLinien(pfeil));
    }
    if (!mitSpuren)
        return;
    // The covers of all strokes of one colour, one stroke after the other.
    const auto decken = [&](std::span<const PunktF> punkte, SpurTeil& teil) {
        deckung_.Decken(punkte, UeberlagerungsLinienBreite, breite_, hoehe_);
        const LinienSpur spur = deckung_.Spur();
        spurPixel_.insert(spurPixel_.end(), spur.Pixel.begin(), spur.Pixel.end());
        spurAnteile_.insert(spurAnteile_.end(), spur.Anteile.begin(), spur.Anteile.end());
        teil.Anzahl += spur.Pixel.size();
        teil.Umfang = Vereinigt(teil.Umfang, spur.Umfang);
    };
    linienSpur_ = { spurPixel_.size(), 0, {} };
    for (const Isolinie& linie : linien_)
        decken(linie.Punkte, linienSpur_);
    pfeilSpur_ = { spurPixel_.size(), 0, {} };
    for (const PfeilLinien& pfeil : pfeile_) {
        decken(pfeil.Schaft, pfeilSpur_);
        decken(pfeil.Kopf, pfeilSpur_);
    }
    NachZeilen(linienSpur_);
    NachZeilen(pfeilSpur_);
    spurenDa_ = true;
}

const LegendenLage& Ueberlagerung::LegendeAnordnenFuer(const Canvas& canvas)
{
    const LegendenMerker merker { &canvas, canvas.Width(), canvas.Height(), canvas.TextStand(),
        skala_ };
    if (lageFuer_ != merker) {
        lage_ = LegendeAnordnen(skala_, canvas);
        lageFuer_ = merker;
    }
    return lage_;
}

void Ueberlagerung::LegendeAuftragen(
    Canvas& canvas, const TFarbTabelle& farben, const LegendenLage& lage)
{
    const LegendenMerker merker { &canvas, canvas.Width(), canvas.Height(), canvas.TextStand(),
        skala_ };
    if (tafelFuer_ == merker && tafelLage_ == lage && tafelFarben_ == farben
        && canvas.BereichSetzen(lage.Tafel, tafel_))
        return;
    LegendeZeichnen(canvas, farben, skala_, lage);
    tafel_ = canvas.BereichLesen(lage.Tafel);
    tafelFuer_ = merker;
    tafelLage_ = lage;
    tafelFarben_ = farben;
}

void Ueberlagerung::Auftragen(Canvas& canvas, const TFarbTabelle& farben)
{
    if (!wahl_.Irgendeine() || canvas.Width() != breite_ || canvas.Height() != hoehe_
        || breite_ == 0 || hoehe_ == 0)
        return;
    const Farbe stift = canvas.PenColor();
    const int stiftBreite = canvas.PenWidth();
    const Farbe pinsel = canvas.BrushColor();

    // Where the scale will stand, so that no line label lands under it.
    const LegendenLage keine;
    const LegendenLage& lage = wahl_.Legende ? LegendeAnordnenFuer(canvas) : keine;
    if (mitLinien_)
        IsolinienZeichnen(canvas, lage.Tafel);
    if (!SpurenMischen(canvas, pfeilSpur_, pfeilFarbe_))
        for (const PfeilLinien& pfeil : pfeile_) {
            canvas.GlatteLinie(pfeil.Schaft, pfeilFarbe_, UeberlagerungsLinienBreite);
            canvas.GlatteLinie(pfeil.Kopf, pfeilFarbe_, UeberlagerungsLinienBreite);
        }
    if (wahl_.Legende)
        LegendeAuftragen(canvas, farben, lage);

    canvas.SetPenColor(stift);
    canvas.SetPenWidth(stiftBreite);
    canvas.SetBrushColor(pinsel);
}

} // namespace dachvis
