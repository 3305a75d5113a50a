#pragma once

#include "process/ChildHandles.h"
#include "process/HandOver.h"

#include <atomic>
#include <memory>
#include <mutex>

class TRedirector;

// Watches one child of a runner from a thread of its own. It only asks the output pipes how many bytes
// wait and waits for the child's end; reading the data, calling the events and closing handles are steps
// it hands over to the main thread, where they run on the runner. The thread keeps this object alive until
// it has ended, so the runner may let go of it at any time, also after the thread has ended.
class TRedirectorThread : public std::enable_shared_from_this<TRedirectorThread> {
public:
    // The descriptors stay the runner's; the watcher only queries them until the runner abandons it.
    TRedirectorThread(TRedirector *runner, int stdOutRead, int stdErrRead, int processFd);

    // Starts the thread. Throws std::system_error when it cannot be created.
    void Start();

    // Asks the watcher to leave its loop after its current pass.
    void SetStop() { stop_ = true; }

    // Main thread, when the runner goes away: stops the watcher, drops a hand-over still waiting and refuses
    // later ones. The watcher takes over the handles of a child that is still there: when it leaves, it
    // closes the pipes and reaps the child, waiting for its end if need be. handles may be empty. A watcher
    // only leaves before this once its child has ended; the handles are then released here at once.
    void Abandon(std::unique_ptr<TChildHandles> handles);

private:
    void Execute();
    void Watch();
    // Hands over what waits in the output pipes, standard output first, and raises fill to how full the
    // fullest of them was, in halves of its size (0: both empty). False when the watcher must leave.
    bool HandOverOutput(double &fill);
    void EndAfterFailure();
    void ReleaseAbandoned();
    // Closes the pipes and reaps the child, waiting for its end if need be.
    static void Release(std::unique_ptr<TChildHandles> handles);

    TRedirector *const runner_; // used only inside steps on the main thread
    const int stdOutRead_;
    const int stdErrRead_;
    const int processFd_;
    const int halfStdOut_; // half the size of each pipe, in bytes
    const int halfStdErr_;
    const std::shared_ptr<THandOver> handOver_;
    std::atomic<bool> stop_ = false;
    std::mutex abandonedMutex_;
    std::unique_ptr<TChildHandles> abandoned_;
    bool finished_ = false; // the watcher has left; guarded by abandonedMutex_
};
