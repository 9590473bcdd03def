// A second thread for a piece of work that can run beside the caller's own: handed over, then
// collected. Whoever comes to it first does it, the thread or the caller collecting it, so a
// machine that has no core free for the thread just then costs no waiting.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace dachvis {

class NebenArbeit
{
public:
    NebenArbeit() = default;
    NebenArbeit(const NebenArbeit&) = delete;
    NebenArbeit& operator=(const NebenArbeit&) = delete;
    // Waits for work the thread is doing; work it has not taken is dropped.
    ~NebenArbeit();

    // Hands arbeit to the thread (started at the first call). Work handed over before must
    // have been collected or taken back.
    void Geben(std::function<void()> arbeit);
    // Returns once the work handed over is done: by the thread, or here when the thread has
    // not taken it yet. What the work threw is thrown here.
    void Abschliessen();
    // Returns once the thread no longer touches the work handed over: drops it when not
    // taken, waits for it otherwise. What it threw is dropped.
    void Zuruecknehmen() noexcept;

private:
    void Schleife();
    // Waits, with lock held, until the thread has finished the work it took.
    void AufThreadWarten(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable signal_;
    std::function<void()> offen_; // handed over, not taken yet
    bool laeuft_ = false; // the thread is doing work it took
    bool ende_ = false;
    std::exception_ptr fehler_;
    std::thread thread_;
};

} // namespace dachvis
