// The 56-byte disturbance record: field offsets, byte order and the untouched reserved bytes.
#include "model/raster.h"
#include "stoerungen/stoerung.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace dachvis {
namespace {

// Values are picked so that a misplaced byte shows: Y1 has four different bytes, X1 and Y2 are
// negative, and the resistance has only two bytes that are not zero.
TStoerung Beispiel()
{
    TStoerung s;
    s.Art = 4;
    s.Rund = 1;
    s.X1 = -2;
    s.Y1 = 0x01020304;
    s.X2 = 100;
    s.Y2 = std::numeric_limits<std::int32_t>::min();
    s.Widerstand = 12.5; // 0x4029000000000000
    // Thirty different bytes from 0xA0 to 0xBD, so a shift within the reserved part is noticed
    // too.
    for (std::size_t i = 0; i < s.Reserviert.size(); ++i)
        s.Reserviert[i] = static_cast<std::uint8_t>(0xA0 + i);
    return s;
}

TEST(StoerungSatz, FelderLiegenAnIhrenOffsetsLittleEndian)
{
    const StoerungSatz satz = SatzAusStoerung(Beispiel());

    // The fields follow each other without padding: Art at 0, Rund at 1, X1 at 2, Y1 at 6, X2 at
    // 10, Y2 at 14, Widerstand at 18 and the reserved bytes from 26 to 55. X1 = -2 is FE FF FF FF
    // in two's complement.
    const StoerungSatz erwartet { 4, 1, //
        0xFE, 0xFF, 0xFF, 0xFF, //
        0x04, 0x03, 0x02, 0x01, //
        100, 0, 0, 0, //
        0x00, 0x00, 0x00, 0x80, //
        0, 0, 0, 0, 0, 0, 0x29, 0x40, //
        0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE,
        0xAF, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD };
    EXPECT_EQ(satz, erwartet);
}

TEST(StoerungSatz, LesenGibtJedesFeldZurueck)
{
    const TStoerung s = StoerungAusSatz(SatzAusStoerung(Beispiel()));
    const TStoerung b = Beispiel();
    EXPECT_EQ(s.Art, b.Art);
    EXPECT_EQ(s.Rund, b.Rund);
    EXPECT_EQ(s.X1, b.X1);
    EXPECT_EQ(s.Y1, b.Y1);
    EXPECT_EQ(s.X2, b.X2);
    EXPECT_EQ(s.Y2, b.Y2);
    EXPECT_EQ(s.Widerstand, b.Widerstand);
    EXPECT_EQ(s.Reserviert, b.Reserviert);
}

// Records from files are not checked, so any bytes, a NaN with a payload included, must
// survive reading and writing unchanged.
TEST(StoerungSatz, BeliebigeBytesKommenUnveraendertZurueck)
{
    StoerungSatz satz {};
    for (std::size_t i = 0; i < satz.size(); ++i)
        satz[i] = static_cast<std::uint8_t>(i * 37 + 11);
    // A quiet NaN with payload 0x123 as the resistance.
    const std::array<std::uint8_t, 8> nan { 0x23, 0x01, 0, 0, 0, 0, 0xF8, 0x7F };
    // Offset 18 is where the resistance starts; the bytes are 0x7FF8000000000123 with the lowest
    // first.
    std::copy(nan.begin(), nan.end(), satz.begin() + 18);

    const TStoerung s = StoerungAusSatz(satz);
    EXPECT_TRUE(std::isnan(s.Widerstand));
    // The bytes are compared, not the numbers, because a NaN is not equal to itself.
    EXPECT_EQ(SatzAusStoerung(s), satz);
}

TEST(StoerungSatz, SichererWiderstand)
{
    // Only NaN and values beyond the limit change: NaN becomes 0 and the rest are cut to the limit
    // with their sign. -3 passes as it is, so this does not clamp to 0..100.
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double ein;
        double aus;
    } faelle[] = {
        { 50.0, 50.0 },
        { -3.0, -3.0 },
        { std::numeric_limits<double>::quiet_NaN(), 0.0 },
        { inf, ProzentGrenze },
        { -inf, -ProzentGrenze },
        { 1e300, ProzentGrenze },
    };
    for (const auto& f : faelle)
        EXPECT_EQ(SichererWiderstand(f.ein), f.aus) << f.ein;
}

TEST(StoerungsListe, StartetLeerOhneAuswahlUndOhneZiehModus)
{
    // Slots count from 1, which leaves 0 free to mean no selection. The first and the last slot
    // stand for the range and must hold zero bytes.
    const TStoerungsListe liste;
    EXPECT_EQ(liste.Anzahl, 0);
    EXPECT_EQ(liste.Selektiert, 0);
    EXPECT_EQ(liste.ZiehModus, -1);
    EXPECT_EQ(liste.LetzteX, 0);
    EXPECT_EQ(liste.LetzteY, 0);
    EXPECT_EQ(SatzAusStoerung(liste.Stoerung(1)), StoerungSatz {});
    EXPECT_EQ(SatzAusStoerung(liste.Stoerung(MaxStoerungen)), StoerungSatz {});
}

} // namespace
} // namespace dachvis
