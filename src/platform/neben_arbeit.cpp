/*
 * Runs handed-over work on a thread started on demand, or in the caller that collects it. The
 * pending work, the running and end flags and the stored exception are shared under mutex_; one
 * condition variable wakes the loop for work or shutdown and the collector when work finishes.
 */
#include "platform/neben_arbeit.h"

#include <system_error>
#include <utility>

namespace dachvis {

NebenArbeit::~NebenArbeit()
{
    {
        std::lock_guard lock(mutex_);
        ende_ = true;
        offen_ = nullptr;
    }
    signal_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void NebenArbeit::Geben(std::function<void()> arbeit)
{
    {
        std::lock_guard lock(mutex_);
        offen_ = std::move(arbeit);
        fehler_ = nullptr;
    }
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { Schleife(); });
        } catch (const std::system_error&) {
            // No thread to be had: Abschliessen does the work.
            return;
        }
    }
    signal_.notify_all();
}

void NebenArbeit::Abschliessen()
{
    std::unique_lock lock(mutex_);
    if (offen_) {
        std::function<void()> arbeit = std::move(offen_);
        // A moved-from std::function has an unspecified state; this assignment ensures the thread
        // finds nothing left to take.
        offen_ = nullptr;
        lock.unlock();
        arbeit();
        return;
    }
    AufThreadWarten(lock);
    // The exchange clears the error, so a repeated call does not throw it again.
    if (fehler_)
        std::rethrow_exception(std::exchange(fehler_, nullptr));
}

void NebenArbeit::Zuruecknehmen() noexcept
{
    std::unique_lock lock(mutex_);
    offen_ = nullptr;
    AufThreadWarten(lock);
    fehler_ = nullptr;
}

void NebenArbeit::AufThreadWarten(std::unique_lock<std::mutex>& lock)
{
    signal_.wait(lock, [this] { return !laeuft_; });
}

void NebenArbeit::Schleife()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // Tested before sleeping, so work handed over before the thread got here is not missed.
        signal_.wait(lock, [this] { return ende_ || offen_; });
        if (ende_)
            return;
        std::function<void()> arbeit = std::move(offen_);
        offen_ = nullptr;
        // Set under the same lock that empties offen_, so a collector sees the work as waiting or
        // running, with no gap between.
        laeuft_ = true;
        lock.unlock();
        std::exception_ptr fehler;
        try {
            arbeit();
        } catch (...) {
            fehler = std::current_exception();
        }
        lock.lock();
        fehler_ = fehler;
        laeuft_ = false;
        signal_.notify_all();
    }
}

} // namespace dachvis
