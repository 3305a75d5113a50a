#include "process/RedirectorThread.h"

#include "process/Redirect.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <tuple>
#include <utility>

namespace {

// How long a pass that found no output waits for the child's end. New output or the end cut the wait short;
// a stop request is noticed within this time.
constexpr int EndWaitMs = 100;

// How long output gathers in the pipes after a hand-over before the next pass: a decoder that writes a line
// per frame is then read in blocks of many lines, not in one hand-over per line. Each hand-over wakes the
// main thread, which then reads the block, sets the display and paints it; ten of them a second per child
// keep the progress moving smoothly at a fraction of the cost. The child's end cuts the wait short; output
// that comes so fast that a pipe would fill to half its size sooner shortens it, so that a child never waits
// for room.
constexpr int GatherMs = 100;

// The size of the pipe behind readEnd, or the smallest a pipe has when the system does not tell.
int pipeSize(int readEnd) {
    const int size = ::fcntl(readEnd, F_GETPIPE_SZ);
    return size > 0 ? size : 4096;
}

// The wait before the next pass, when the fullest pipe was fill times half its size after elapsedMs.
int gatherTime(double fill, double elapsedMs) {
    return static_cast<int>(std::clamp(elapsedMs / fill, 1.0, static_cast<double>(GatherMs)));
}

using TReadStep = void (TRedirector::*)(int32_t);

} // namespace

TRedirectorThread::TRedirectorThread(TRedirector *runner, int stdOutRead, int stdErrRead, int processFd)
    : runner_(runner), stdOutRead_(stdOutRead), stdErrRead_(stdErrRead), processFd_(processFd),
      halfStdOut_(pipeSize(stdOutRead) / 2), halfStdErr_(pipeSize(stdErrRead) / 2),
      handOver_(std::make_shared<THandOver>()) {}

void TRedirectorThread::Start() {
    std::thread([self = shared_from_this()] { self->Execute(); }).detach();
}

void TRedirectorThread::Abandon(std::unique_ptr<TChildHandles> handles) {
    {
        // Whichever comes last, this or the watcher's end, releases the handles.
        std::lock_guard lock(abandonedMutex_);
        if (!finished_) {
            abandoned_ = std::move(handles);
        }
    }
    Release(std::move(handles));
    stop_ = true;
    handOver_->Close();
}

void TRedirectorThread::Execute() {
    Watch();
    ReleaseAbandoned();
}

// While output flows, passes follow each other after a gathering pause; a pass that finds both pipes empty
// waits on the child's end or new output. All output written before the end is delivered before the end is
// reported.
void TRedirectorThread::Watch() {
    using Clock = std::chrono::steady_clock;
    // When both pipes were last found empty or emptied.
    Clock::time_point emptySince = Clock::now();
    for (;;) {
        const Clock::time_point looked = Clock::now();
        double fill = 0;
        if (!HandOverOutput(fill)) {
            return;
        }
        if (fill > 0) {
            const double elapsedMs = std::chrono::duration<double, std::milli>(looked - emptySince).count();
            emptySince = Clock::now();
            WaitForProcessEnd(processFd_, gatherTime(fill, elapsedMs));
            continue;
        }
        if (WaitForProcessEnd(processFd_, EndWaitMs, {stdOutRead_, stdErrRead_})) {
            // Both pipes were empty before the end: deliver what the child wrote last, then report the end.
            double lastFill = 0;
            if (HandOverOutput(lastFill) && !stop_) {
                handOver_->Run([runner = runner_] { runner->ProcessTerminated(); });
            }
            return;
        }
        if (stop_) {
            return;
        }
        emptySince = Clock::now();
    }
}

bool TRedirectorThread::HandOverOutput(double &fill) {
    const std::tuple<TReadStep, int, int> pipes[] = {{&TRedirector::ReadStdOut, stdOutRead_, halfStdOut_},
                                                     {&TRedirector::ReadStdErr, stdErrRead_, halfStdErr_}};
    for (const auto &[read, readEnd, half] : pipes) {
        int pendingBytes = 0;
        if (PeekPipe(readEnd, pendingBytes) != 0 || pendingBytes <= 0) {
            continue;
        }
        fill = std::max(fill, static_cast<double>(pendingBytes) / half);
        switch (handOver_->Run(
            [runner = runner_, read = read, pendingBytes] { (runner->*read)(pendingBytes); })) {
        case THandOver::TOutcome::Done:
            break;
        case THandOver::TOutcome::Failed:
            EndAfterFailure();
            return false;
        case THandOver::TOutcome::Dropped:
            return false;
        }
    }
    return true;
}

// A failed step leaves this child's output incomplete: end the child, wait for its end and report it all the
// same, so that the runner releases its handles and becomes idle instead of waiting for an end never
// reported.
void TRedirectorThread::EndAfterFailure() {
    KillProcess(processFd_);
    while (!WaitForProcessEnd(processFd_, EndWaitMs)) {
        if (handOver_->Closed()) {
            return;
        }
    }
    handOver_->Run([runner = runner_] { runner->ProcessTerminated(); });
}

void TRedirectorThread::ReleaseAbandoned() {
    std::unique_ptr<TChildHandles> handles;
    {
        std::lock_guard lock(abandonedMutex_);
        finished_ = true;
        handles = std::move(abandoned_);
    }
    Release(std::move(handles));
}

void TRedirectorThread::Release(std::unique_ptr<TChildHandles> handles) {
    if (handles) {
        handles->ClosePipes();
        handles->CloseProcess();
    }
}
