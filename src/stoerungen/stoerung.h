// One disturbance of the roof (a skylight, a paved area) and the list of them with its
// selection and drag state. A record is 56 bytes, the same in memory and in a PAR file.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace dachvis {

inline constexpr std::size_t StoerungSatzGroesse = 56;
using StoerungSatz = std::array<std::uint8_t, StoerungSatzGroesse>;

// Coordinates are pixels of the paint area the box was drawn in; they are never rescaled, so
// a file loaded into a paint area of another size stands for other roof positions.
struct TStoerung
{
    std::uint8_t Art = 0; // the cell kind the disturbance gives its cells: 1 constant, 4 flowing
    std::uint8_t Rund = 0; // 0 rectangle, otherwise round; drawing and dragging know only 1
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    double Widerstand = 0.0; // percent
    // Nothing reads these; a record loaded from a file hands them on to the next file saved.
    std::array<std::uint8_t, 30> Reserviert {};
};

// Field by field, little-endian, the double as its IEEE 754 bits: the layout of the file, not
// of whatever the compiler makes of the struct.
TStoerung StoerungAusSatz(std::span<const std::uint8_t, StoerungSatzGroesse> satz);
StoerungSatz SatzAusStoerung(const TStoerung& stoerung);

// A resistance as it may be drawn and burnt. Records come from files unchecked: NaN counts
// as 0, and everything is held within the range a cell value can carry.
double SichererWiderstand(double widerstand);

inline constexpr int MaxStoerungen = 100;

class TStoerungsListe
{
public:
    // Disturbance k, numbered from 1 as the user and the selection count them.
    TStoerung& Stoerung(int k)
    {
        assert(k >= 1 && k <= MaxStoerungen && "disturbances are numbered 1 to 100");
        return Stoerungen[static_cast<std::size_t>(k - 1)];
    }
    const TStoerung& Stoerung(int k) const
    {
        assert(k >= 1 && k <= MaxStoerungen && "disturbances are numbered 1 to 100");
        return Stoerungen[static_cast<std::size_t>(k - 1)];
    }

    // Slots 1 to Anzahl are in use, in drawing and burning order; higher slots mean nothing.
    std::uint8_t Anzahl = 0;
    // 0 = nothing selected.
    std::uint8_t Selektiert = 0;
    // What a drag with the left button changes: -1 nothing, 0 the whole box, 1 to 8 a handle.
    std::int32_t ZiehModus = -1;
    // Pointer position at the last drag step, paint-area pixels.
    std::int32_t LetzteX = 0;
    std::int32_t LetzteY = 0;

    // Anzahl, but never more than there are slots, whoever wrote it.
    int InGebrauch() const { return Anzahl < MaxStoerungen ? Anzahl : MaxStoerungen; }
    // True when k names a disturbance of the list.
    bool IstInListe(int k) const { return k >= 1 && k <= InGebrauch(); }

private:
    std::array<TStoerung, MaxStoerungen> Stoerungen {};
};

} // namespace dachvis
