#pragma once

#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// A synchronous call from a worker thread into the main thread: the worker hands a step over, the main thread
// runs it when it next processes events (in any event loop, modal ones included), and the worker waits until
// it has. An exception from the step is caught on the main thread and reported back as Failed, so none ever
// crosses the event loop. The main thread may close the channel at any time: a step still waiting is then
// dropped and every later one refused, so a worker never waits for a main thread that no longer listens.
// Create it on the main thread while the application object exists.
class THandOver : public std::enable_shared_from_this<THandOver> {
public:
    enum class TOutcome { Done, Failed, Dropped };

    THandOver();

    // Worker thread: has step run on the main thread and waits until it has run or been dropped.
    TOutcome Run(std::function<void()> step);

    // Main thread: drops a waiting step and refuses all later ones. A step already running finishes.
    void Close();
    bool Closed() const;

    // Main thread, on a wake-up: runs the waiting step, if any.
    void RunPending();

private:
    QObject *wakeTarget_;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::function<void()> pending_;
    std::optional<TOutcome> outcome_;
    bool closed_ = false;
};
