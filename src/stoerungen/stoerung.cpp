/*
 * Turns disturbance records into the 56 bytes of a file and back, and bounds resistances for use.
 * Reading and writing share one set of byte offsets, so the two directions mirror each other and
 * the reserved bytes survive the round trip. Nothing is checked while a record is read;
 * SichererWiderstand is a separate step for whoever needs a usable value.
 */
#include "stoerungen/stoerung.h"

#include "model/raster.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace dachvis {

namespace {

std::uint32_t LeseU32(std::span<const std::uint8_t, StoerungSatzGroesse> satz, std::size_t at)
{
    // The bytes are widened before the shift: as a promoted int, a top byte from 0x80 on would
    // reach the sign bit. 01 02 00 00 gives 1 + 2 * 256 = 513.
    return static_cast<std::uint32_t>(satz[at]) | (static_cast<std::uint32_t>(satz[at + 1]) << 8)
        | (static_cast<std::uint32_t>(satz[at + 2]) << 16)
        | (static_cast<std::uint32_t>(satz[at + 3]) << 24);
}

std::uint64_t LeseU64(std::span<const std::uint8_t, StoerungSatzGroesse> satz, std::size_t at)
{
    return static_cast<std::uint64_t>(LeseU32(satz, at))
        | (static_cast<std::uint64_t>(LeseU32(satz, at + 4)) << 32);
}

void SchreibeU32(StoerungSatz& satz, std::size_t at, std::uint32_t wert)
{
    for (std::size_t i = 0; i < 4; ++i)
        satz[at + i] = static_cast<std::uint8_t>(wert >> (8 * i));
}

void SchreibeU64(StoerungSatz& satz, std::size_t at, std::uint64_t wert)
{
    for (std::size_t i = 0; i < 8; ++i)
        satz[at + i] = static_cast<std::uint8_t>(wert >> (8 * i));
}

// Packed without padding: the four coordinates end at 2 + 4 * 4 = 18, the double at 26, the 30
// reserved bytes at 56. Moving one makes existing files unreadable.
constexpr std::size_t OffsetArt = 0;
constexpr std::size_t OffsetRund = 1;
constexpr std::size_t OffsetX1 = 2;
constexpr std::size_t OffsetY1 = 6;
constexpr std::size_t OffsetX2 = 10;
constexpr std::size_t OffsetY2 = 14;
constexpr std::size_t OffsetWiderstand = 18;
constexpr std::size_t OffsetReserviert = 26;

} // namespace

TStoerung StoerungAusSatz(std::span<const std::uint8_t, StoerungSatzGroesse> satz)
{
    TStoerung s;
    s.Art = satz[OffsetArt];
    s.Rund = satz[OffsetRund];
    // Two's complement on both sides, so the bit pattern carries the sign.
    s.X1 = std::bit_cast<std::int32_t>(LeseU32(satz, OffsetX1));
    s.Y1 = std::bit_cast<std::int32_t>(LeseU32(satz, OffsetY1));
    s.X2 = std::bit_cast<std::int32_t>(LeseU32(satz, OffsetX2));
    s.Y2 = std::bit_cast<std::int32_t>(LeseU32(satz, OffsetY2));
    s.Widerstand = std::bit_cast<double>(LeseU64(satz, OffsetWiderstand));
    std::copy_n(satz.begin() + OffsetReserviert, s.Reserviert.size(), s.Reserviert.begin());
    return s;
}

StoerungSatz SatzAusStoerung(const TStoerung& stoerung)
{
    StoerungSatz satz {};
    satz[OffsetArt] = stoerung.Art;
    satz[OffsetRund] = stoerung.Rund;
    SchreibeU32(satz, OffsetX1, std::bit_cast<std::uint32_t>(stoerung.X1));
    SchreibeU32(satz, OffsetY1, std::bit_cast<std::uint32_t>(stoerung.Y1));
    SchreibeU32(satz, OffsetX2, std::bit_cast<std::uint32_t>(stoerung.X2));
    SchreibeU32(satz, OffsetY2, std::bit_cast<std::uint32_t>(stoerung.Y2));
    SchreibeU64(satz, OffsetWiderstand, std::bit_cast<std::uint64_t>(stoerung.Widerstand));
    std::copy(
        stoerung.Reserviert.begin(), stoerung.Reserviert.end(), satz.begin() + OffsetReserviert);
    return satz;
}

double SichererWiderstand(double widerstand)
{
    // NaN has to be caught first, since its comparisons are all false and clamp would hand it
    // through. Infinities end at the limits.
    if (std::isnan(widerstand))
        return 0.0;
    return std::clamp(widerstand, -ProzentGrenze, ProzentGrenze);
}

} // namespace dachvis
