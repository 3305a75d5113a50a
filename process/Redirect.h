#pragma once

#include "platform/ProcessSpawn.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TRedirector;
class TRedirectorThread;
struct TChildHandles;

// A block of the child's output: exactly the bytes it wrote, without a terminating zero. The block belongs to
// the runner and is valid only during the call.
using TRedirectorDataEvent = std::function<void(TRedirector *sender, const char *data, int size)>;
using TRedirectorNotifyEvent = std::function<void(TRedirector *sender)>;

// Runs one console program at a time with its standard input, output and error on pipes, watches it from a
// second thread and reports on the main thread every block of output and, last of all, its end. Lives on
// the main thread, while the application object exists; every method is called there and every event is
// raised there. Errors are thrown as AppError.
class TRedirector {
public:
    TRedirector();
    // An active child is ended first when TerminateOnDestroy is set, without OnTerminated; otherwise it
    // runs on with its pipes closed and is reaped when it ends.
    ~TRedirector();
    TRedirector(const TRedirector &) = delete;
    TRedirector &operator=(const TRedirector &) = delete;

    // The child's program path and arguments, quoted as QuoteArgument does and split back without any shell.
    const QString &CommandLine() const { return commandLine_; }
    // While active, only the same text (letter case aside) is accepted.
    void SetCommandLine(const QString &value);

    TProcessPriority InitialPriority() const { return initialPriority_; }
    void SetInitialPriority(TProcessPriority value);

    // Start the child with the system's default error mode. Has no meaning on POSIX; kept as a setting.
    bool DefaultErrorMode() const { return defaultErrorMode_; }
    void SetDefaultErrorMode(bool value);

    bool TerminateOnDestroy() const { return terminateOnDestroy_; }
    void SetTerminateOnDestroy(bool value) { terminateOnDestroy_ = value; }

    // True from a successful Execute until the end of the child has been reported and its handles closed.
    bool Active() const { return handles_ != nullptr; }

    // How the last child ended: valid from its OnTerminated (during the handler too) until the next Execute.
    const TChildExit &ChildExit() const { return childExit_; }

    // Starts the child and its watcher; everything else arrives through the events. Called on the main
    // thread: the child ends with the thread that started it (see SpawnProcess), never with its watcher.
    void Execute();

    // Ends the child at once and returns without waiting; the end is reported like any other. The child ends
    // through SIGKILL: POSIX has no way to give it exitCode, so ChildExit names the signal instead.
    void Terminate(uint32_t exitCode);

    // Empty means unassigned. Raised on the main thread, each output block before the end.
    TRedirectorDataEvent OnData;
    TRedirectorDataEvent OnErrorData;
    TRedirectorNotifyEvent OnTerminated;

private:
    friend class TRedirectorThread;

    // Steps the watcher hands over to the main thread.
    void ReadStdOut(int32_t pendingBytes);
    void ReadStdErr(int32_t pendingBytes);
    void ProcessTerminated();

    void ReadBlock(int readEnd, int32_t pendingBytes, const char *errorMessage,
                   const TRedirectorDataEvent &event);

    QString commandLine_;
    bool defaultErrorMode_ = false;
    bool terminateOnDestroy_ = false;
    TProcessPriority initialPriority_ = TProcessPriority::ppDefault;
    std::unique_ptr<TChildHandles> handles_; // present exactly while a child is active
    std::shared_ptr<TRedirectorThread> watcher_;
    TChildExit childExit_;
    bool *destroyed_ = nullptr; // set by a step that must know whether its handler destroyed the runner
};
