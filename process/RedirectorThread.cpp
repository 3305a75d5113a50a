#include "process/RedirectorThread.h"

#include "process/Redirect.h"

#include <fcntl.h>
#include <thread>
#include <utility>

namespace {

// How long a pass that found no output waits for the child's end. New output or the end cut the wait short;
// a stop request is noticed within this time.
constexpr int EndWaitMs = 100;

// How long output gathers in the pipes after a hand-over before the next pass: a decoder that writes a line
// per frame is then read in blocks of many lines, not in one hand-over per line. Each hand-over wakes the
// main thread, which then reads the block, sets the display and paints it; ten of them a second per child
// keep the progress moving smoothly at a fraction of the cost. The child's end cuts the wait short, and so
// does a pipe that has filled to half its size, looked at every GatherCheckMs: a child never waits for room
// in its pipe.
constexpr int GatherMs = 100;
constexpr int GatherCheckMs = 20;

// The size of the pipe behind readEnd, or the smallest a pipe has when the system does not tell.
int pipeSize(int readEnd) {
    const int size = ::fcntl(readEnd, F_GETPIPE_SZ);
    return size > 0 ? size : 4096;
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

// While output flows, passes follow each other after a short gathering pause; a pass that finds both pipes
// empty waits on the child's end or new output. All output written before the end is delivered before the end
// is reported.
void TRedirectorThread::Watch() {
    for (;;) {
        bool handedOver = false;
        if (!HandOverOutput(handedOver)) {
            return;
        }
        const bool idle = !handedOver;
        if (idle && WaitForProcessEnd(processFd_, EndWaitMs, {stdOutRead_, stdErrRead_})) {
            // Both pipes were empty before the end: deliver what the child wrote last, then report the end.
            bool lastOutput = false;
            if (HandOverOutput(lastOutput) && !stop_) {
                handOver_->Run([runner = runner_] { runner->ProcessTerminated(); });
            }
            return;
        }
        if (stop_ && idle) {
            return;
        }
        if (!idle) {
            GatherOutput();
        }
    }
}

void TRedirectorThread::GatherOutput() const {
    for (int waited = 0; waited < GatherMs; waited += GatherCheckMs) {
        if (WaitForProcessEnd(processFd_, GatherCheckMs) || PipeHalfFull(stdOutRead_, halfStdOut_) ||
            PipeHalfFull(stdErrRead_, halfStdErr_)) {
            return;
        }
    }
}

bool TRedirectorThread::PipeHalfFull(int readEnd, int half) {
    int pendingBytes = 0;
    return PeekPipe(readEnd, pendingBytes) == 0 && pendingBytes >= half;
}

bool TRedirectorThread::HandOverOutput(bool &handedOver) {
    const std::pair<TReadStep, int> pipes[] = {{&TRedirector::ReadStdOut, stdOutRead_},
                                               {&TRedirector::ReadStdErr, stdErrRead_}};
    for (const auto &[read, readEnd] : pipes) {
        int pendingBytes = 0;
        if (PeekPipe(readEnd, pendingBytes) != 0 || pendingBytes <= 0) {
            continue;
        }
        handedOver = true;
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
