// Work handed to a second thread and collected: done once, done before it is collected, by
// whichever side gets to it first, and never still running once it is taken back.
#include "platform/neben_arbeit.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

using namespace dachvis;

namespace {

void WartenBis(const std::atomic<bool>& flagge)
{
    while (!flagge.load())
        std::this_thread::yield();
}

// Hands over work of 20 ms that sets fertig at its end, and returns once the thread is at it.
void LangeArbeitGeben(NebenArbeit& arbeit, std::atomic<bool>& fertig)
{
    std::atomic<bool> begonnen = false;
    arbeit.Geben([&] {
        begonnen = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        fertig = true;
    });
    WartenBis(begonnen);
}

} // namespace

TEST(NebenArbeit, EachPieceIsDoneOnceAndBeforeItIsCollected)
{
    NebenArbeit arbeit;
    int erledigt = 0; // written by whoever does the work, read after collecting it
    for (int i = 0; i < 2000; ++i) {
        arbeit.Geben([&] { ++erledigt; });
        // Now and then the caller has work of its own first, so that both sides get to it.
        if (i % 2 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        arbeit.Abschliessen();
        ASSERT_EQ(erledigt, i + 1);
    }
    // Collecting with nothing handed over returns at once.
    arbeit.Abschliessen();
    EXPECT_EQ(erledigt, 2000);
}

TEST(NebenArbeit, WhatTheWorkThrowsIsThrownWhereItIsCollectedAndOnlyThere)
{
    NebenArbeit arbeit;
    std::atomic<bool> begonnen = false;
    arbeit.Geben([&] {
        begonnen = true;
        throw std::runtime_error("kaputt");
    });
    WartenBis(begonnen); // the thread has it
    EXPECT_THROW(arbeit.Abschliessen(), std::runtime_error);
    // The next piece starts clean.
    bool zweite = false;
    arbeit.Geben([&] { zweite = true; });
    EXPECT_NO_THROW(arbeit.Abschliessen());
    EXPECT_TRUE(zweite);

    // Taken back, a failure is nobody's.
    begonnen = false;
    arbeit.Geben([&] {
        begonnen = true;
        throw std::runtime_error("kaputt");
    });
    WartenBis(begonnen);
    arbeit.Zuruecknehmen();
    EXPECT_NO_THROW(arbeit.Abschliessen());
}

TEST(NebenArbeit, TakenBackOrDestroyedItIsEitherNotBegunOrFinished)
{
    // Taken back while the thread is at it: waits for the end.
    {
        NebenArbeit arbeit;
        std::atomic<bool> fertig = false;
        LangeArbeitGeben(arbeit, fertig);
        arbeit.Zuruecknehmen();
        EXPECT_TRUE(fertig.load());
    }
    // Taken back at once: begun means finished, and nothing runs afterwards.
    for (int i = 0; i < 200; ++i) {
        NebenArbeit arbeit;
        auto begonnen = std::make_shared<std::atomic<int>>(0);
        auto fertig = std::make_shared<std::atomic<int>>(0);
        arbeit.Geben([begonnen, fertig] {
            ++*begonnen;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            ++*fertig;
        });
        arbeit.Zuruecknehmen();
        const int nachher = fertig->load();
        EXPECT_EQ(begonnen->load(), nachher);
        EXPECT_LE(nachher, 1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        EXPECT_EQ(begonnen->load(), nachher) << "work ran after it was taken back";
    }
    // Destroyed while the thread is at it: waits for the end.
    std::atomic<bool> fertig = false;
    {
        NebenArbeit arbeit;
        LangeArbeitGeben(arbeit, fertig);
    }
    EXPECT_TRUE(fertig.load());
}
