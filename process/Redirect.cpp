#include "process/Redirect.h"

#include "platform/AppError.h"
#include "platform/BlankText.h"
#include "platform/CommandLine.h"
#include "process/ChildHandles.h"
#include "process/RedirectorThread.h"

#include <QLocale>
#include <QScopeGuard>

#include <algorithm>
#include <system_error>

namespace {

// The failed call's system error code after the message, in decimal.
[[noreturn]] void RaiseLastError(const char *message, int code) {
    throw AppError(QString::fromLatin1(message) + QString::number(code));
}

bool sameTextIgnoringCase(const QString &a, const QString &b) {
    const QLocale locale = QLocale::system();
    return locale.toLower(a) == locale.toLower(b);
}

void createPipe(TPipeEnds &ends, const char *errorMessage) {
    if (const int error = CreatePipe(ends)) {
        RaiseLastError(errorMessage, error);
    }
}

} // namespace

TRedirector::TRedirector() = default;

TRedirector::~TRedirector() {
    if (destroyed_) {
        *destroyed_ = true;
    }
    if (Active() && terminateOnDestroy_) {
        OnTerminated = nullptr;
        Terminate(0);
    }
    // Stops the watcher. It may be waiting in a hand-over or about to start one: it never runs one against
    // this runner again, and it releases the handles of a child that is still there.
    if (watcher_) {
        watcher_->Abandon(std::move(handles_));
    }
}

void TRedirector::SetCommandLine(const QString &value) {
    if (Active() && !sameTextIgnoringCase(value, commandLine_)) {
        throw AppError(QStringLiteral("Cannot change Commandline while process is active"));
    }
    commandLine_ = value;
}

void TRedirector::SetInitialPriority(TProcessPriority value) {
    if (Active() && value != initialPriority_) {
        throw AppError(QStringLiteral("Cannot change InititalPriority while process is active"));
    }
    initialPriority_ = value;
}

void TRedirector::SetDefaultErrorMode(bool value) {
    if (Active() && value != defaultErrorMode_) {
        throw AppError(QStringLiteral("Cannot change DefaultErrorMode while process is active"));
    }
    defaultErrorMode_ = value;
}

void TRedirector::Execute() {
    if (Active()) {
        throw AppError(QStringLiteral("Process is already active"));
    }
    if (IsBlankText(commandLine_)) {
        throw AppError(QStringLiteral("No commandline to run"));
    }
    childExit_ = {};
    auto handles = std::make_unique<TChildHandles>();
    // Whatever fails below, nothing created so far survives it: a started child is ended and reaped.
    auto release = qScopeGuard([&handles] {
        if (handles->ProcessInfo.ProcessFd >= 0) {
            KillProcess(handles->ProcessInfo.ProcessFd);
        }
        handles->ClosePipes();
        handles->CloseProcess();
    });
    createPipe(handles->StdIn, "Error on STDIN pipe creation : ");
    createPipe(handles->StdOut, "Error on STDOUT pipe creation : ");
    createPipe(handles->StdErr, "Error on STDERR pipe creation : ");
    if (const int error =
            SpawnProcess(SplitCommandLine(commandLine_), handles->StdIn.Read, handles->StdOut.Write,
                         handles->StdErr.Write, initialPriority_, handles->ProcessInfo)) {
        RaiseLastError("Error creating process : ", error);
    }
    auto watcher = std::make_shared<TRedirectorThread>(this, handles->StdOut.Read, handles->StdErr.Read,
                                                       handles->ProcessInfo.ProcessFd);
    try {
        watcher->Start();
    } catch (const std::system_error &error) {
        throw AppError(QStringLiteral("Thread creation error: ") +
                       QString::fromStdString(error.code().message()));
    }
    release.dismiss();
    // Hand-overs run only when the main thread next processes events, so the watcher cannot reach the
    // runner before these are set.
    handles_ = std::move(handles);
    watcher_ = std::move(watcher);
}

void TRedirector::Terminate(uint32_t exitCode) {
    Q_UNUSED(exitCode)
    if (!Active()) {
        throw AppError(QStringLiteral("Cannot Terminate an inactive process"));
    }
    // The signal goes through the process descriptor, which stays valid until the handles are closed, so
    // it never reaches another process, also after the child has been reaped.
    KillProcess(handles_->ProcessInfo.ProcessFd);
}

void TRedirector::ReadStdOut(int32_t pendingBytes) {
    ReadBlock(handles_->StdOut.Read, pendingBytes, "Error reading STDOUT pipe : ", OnData);
}

void TRedirector::ReadStdErr(int32_t pendingBytes) {
    ReadBlock(handles_->StdErr.Read, pendingBytes, "Error reading STDERR pipe : ", OnErrorData);
}

void TRedirector::ReadBlock(int readEnd, int32_t pendingBytes, const char *errorMessage,
                            const TRedirectorDataEvent &event) {
    const auto block = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(pendingBytes));
    int count = 0;
    if (const int error = ReadPipe(readEnd, block.get(), pendingBytes, count)) {
        watcher_->SetStop();
        RaiseLastError(errorMessage, error);
    }
    if (event) {
        // A copy: the handler may reassign the event, or destroy the runner, while it runs.
        const TRedirectorDataEvent handler = event;
        handler(this, block.get(), count);
    }
}

void TRedirector::ProcessTerminated() {
    watcher_->SetStop();
    // The child has ended: its status is collected now, so that OnTerminated can read it.
    childExit_ = ReapProcess(handles_->ProcessInfo);
    bool destroyed = false;
    destroyed_ = &destroyed;
    // The handles are closed also when the handler fails, so the runner always becomes idle; not when the
    // handler destroyed the runner, whose watcher has taken them over.
    auto release = qScopeGuard([this, &destroyed] {
        if (destroyed) {
            return;
        }
        destroyed_ = nullptr;
        handles_->ClosePipes();
        handles_->CloseProcess();
        handles_.reset();
    });
    if (OnTerminated) {
        const TRedirectorNotifyEvent handler = OnTerminated;
        handler(this);
    }
}
