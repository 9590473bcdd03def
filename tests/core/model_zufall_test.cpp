/*
 * Checks the random generator for a repeatable sequence, for its range and for an even spread.
 * Default-constructed generators start from the same state, so the statistical checks see the same
 * draws on each run and do not fail by chance.
 */
#include "model/zufall.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace dachvis {
namespace {

// Takes the generator by reference, so its state moves on by the draws made here.
std::vector<std::int32_t> Ziehungen(Zufallsgenerator& zufall, std::int32_t n, int anzahl)
{
    std::vector<std::int32_t> werte;
    for (int k = 0; k < anzahl; ++k)
        werte.push_back(zufall.Random(n));
    return werte;
}

TEST(Zufallsgenerator, EveryStartDrawsTheSameSequence)
{
    Zufallsgenerator a;
    Zufallsgenerator b;
    const auto folge = Ziehungen(a, 1000, 200);
    EXPECT_EQ(folge, Ziehungen(b, 1000, 200));

    Zufallsgenerator anders(Zufallsgenerator::StartZustand + 1);
    EXPECT_NE(folge, Ziehungen(anders, 1000, 200));
}

TEST(Zufallsgenerator, StaysInRange)
{
    Zufallsgenerator zufall;
    for (const std::int32_t n : { 1, 2, 3, 497, std::numeric_limits<std::int32_t>::max() }) {
        for (int k = 0; k < 2000; ++k) {
            const std::int32_t r = zufall.Random(n);
            ASSERT_GE(r, 0) << n;
            ASSERT_LT(r, n) << n;
        }
    }
    // A range without any value gives 0 instead of failing.
    EXPECT_EQ(zufall.Random(0), 0);
    EXPECT_EQ(zufall.Random(-5), 0);
}

TEST(Zufallsgenerator, IsUniform)
{
    Zufallsgenerator zufall;
    std::array<int, 6> haeufigkeit {};
    for (int k = 0; k < 60000; ++k)
        ++haeufigkeit[static_cast<std::size_t>(zufall.Random(6))];
    // 10000 expected each, standard deviation about 91.
    for (const int h : haeufigkeit) {
        EXPECT_GT(h, 9500);
        EXPECT_LT(h, 10500);
    }

    // A plain modulo of 32 random bits by 1.5 * 2^30 would put three quarters of the draws
    // into the lower two thirds of the range.
    const std::int32_t n = 3 << 29;
    int unten = 0;
    for (int k = 0; k < 30000; ++k)
        unten += zufall.Random(n) < n / 3 * 2;
    // The standard deviation of this share is about 0.0027, so 0.015 leaves ample room, while the
    // 0.75 of a plain modulo would miss by 0.083.
    EXPECT_NEAR(unten / 30000.0, 2.0 / 3.0, 0.015);
}

} // namespace
} // namespace dachvis
