// The parameter dialog of a disturbance: its box in metres of the roof, its resistance and
// its round flag, converted from the record and back.
#pragma once

#include <cstdint>

namespace dachvis {

class TStoerungsListe;
struct TStoerung;
struct Zeichenflaeche;

// What the dialog's fields hold.
struct ParamWerte
{
    bool Rund = false;
    double X1 = 0.0; // metres from the roof's left edge
    double Y1 = 0.0; // metres from the roof's top edge
    double X2 = 0.0;
    double Y2 = 0.0;
    double Widerstand = 0.0; // percent
};

// The roof and the paint area it is shown in: sizes in metres and pixels.
struct Massstab
{
    double SizeHor = 0.0;
    double SizeVer = 0.0;
    int W = 0;
    int H = 0;
};

// Pixels to metres by pixels * SizeHor / W (rows alike); any non-zero Rund counts as round.
ParamWerte ParamAusStoerung(const TStoerung& stoerung, const Massstab& massstab);

// The dialog's values after OK, written into the record: Rund 0 or 1; the resistance, where a
// negative value or NaN becomes 0; each coordinate brought onto the roof (below 0 to 0, then
// beyond the size to the size) and converted back to the nearest pixel, halves to even. Art
// and the reserved bytes stay, and the corners are not put in order.
void ParamUebernehmen(TStoerung& stoerung, const ParamWerte& werte, const Massstab& massstab);

// OK in the dialog for disturbance k: erases the old box, takes the values over and draws the
// disturbance with its frame.
void ParamDialogOk(TStoerungsListe& liste, int k, const ParamWerte& werte, const Massstab& massstab,
    const Zeichenflaeche& flaeche);

// Metres to a pixel: Round(meter * pixelZahl / size), halves to even. A NaN quotient (a size of
// 0) gives 0 and anything beyond the 32-bit range its nearest end.
std::int32_t PixelAusMeter(double meter, int pixelZahl, double size);

// The paint area a list's pixel boxes belong to; 0 x 0 when it is not known.
struct FlaechenGroesse
{
    int Breite = 0;
    int Hoehe = 0;

    bool Bekannt() const { return Breite > 0 && Hoehe > 0; }
    friend bool operator==(const FlaechenGroesse&, const FlaechenGroesse&) = default;
};

// The box for a paint area of another size: each corner keeps its place on the roof, at the
// nearest pixel (halves to even). The box stays as it is when either size is not known.
TStoerung AufFlaeche(const TStoerung& stoerung, FlaechenGroesse von, FlaechenGroesse nach);

} // namespace dachvis
