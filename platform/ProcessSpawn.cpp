#include "platform/ProcessSpawn.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// Through syscall(): the glibc 2.36 wrappers are declared without C linkage for C++.
int openProcessFd(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

int sendSignal(int processFd, int signal) {
    return static_cast<int>(::syscall(SYS_pidfd_send_signal, processFd, signal, nullptr, 0));
}

bool isExecutableFile(const QByteArray &path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.constData(), X_OK) == 0;
}

// A bare name is looked up in PATH only: unlike Windows, never in the current folder, whose files nobody
// chose as programs.
int resolveProgram(const QByteArray &name, QByteArray &path) {
    if (name.isEmpty()) {
        return ENOENT;
    }
    if (name.contains('/')) {
        path = name;
        return 0;
    }
    const char *searchPath = ::getenv("PATH");
    const QByteArray folders = searchPath ? QByteArray(searchPath) : QByteArrayLiteral("/bin:/usr/bin");
    for (const QByteArray &folder : folders.split(':')) {
        const QByteArray candidate = folder + '/' + name;
        if (!folder.isEmpty() && isExecutableFile(candidate)) {
            path = candidate;
            return 0;
        }
    }
    return ENOENT;
}

// Lowers or raises the nice value of this process to target, or, where lowering that far is refused, as far
// as RLIMIT_NICE lets this user go (down to 20 - limit). Never raises it while aiming lower. Only system
// calls: it runs in the child between vfork and exec.
void setNiceNearest(int target) {
    if (::setpriority(PRIO_PROCESS, 0, target) == 0) {
        return;
    }
    rlimit limit{};
    if (::getrlimit(RLIMIT_NICE, &limit) != 0) {
        return;
    }
    const int lowest = 20 - static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 40));
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, 0);
    if (errno != 0) {
        return;
    }
    const int nearest = std::max(target, lowest);
    if (nearest < current) {
        ::setpriority(PRIO_PROCESS, 0, nearest);
    }
}

// The idle class where the system allows it, nice 19 otherwise.
void setPriority(TProcessPriority priority) {
    switch (priority) {
    case TProcessPriority::ppDefault:
        return;
    case TProcessPriority::ppIdle: {
        const sched_param param{};
        if (::sched_setscheduler(0, SCHED_IDLE, &param) != 0) {
            setNiceNearest(19);
        }
        return;
    }
    case TProcessPriority::ppNormal:
        setNiceNearest(0);
        return;
    case TProcessPriority::ppHigh:
        setNiceNearest(-10);
        return;
    case TProcessPriority::ppRealtime:
        setNiceNearest(-20);
        return;
    }
}

// Everything the child needs between vfork and exec, prepared before the vfork.
struct ChildSetup {
    const char *program = nullptr;
    char *const *argv = nullptr;
    int stdIo[3] = {-1, -1, -1}; // becomes the child's descriptors 0, 1 and 2
    TProcessPriority priority = TProcessPriority::ppDefault;
    pid_t parent = 0;
    int reportFd = -1; // close-on-exec: sees the error code of a failed step, or nothing once exec succeeds
};

[[noreturn]] void failInChild(int reportFd, int error) {
    while (::write(reportFd, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

// The child's side of the vfork. It runs in this program's memory while the thread that started it waits and
// other threads run on: only system calls here, no allocation, nothing written but its own stack and errno.
[[noreturn]] void runChild(const ChildSetup &setup) {
    // The child ends with this program, also when it is killed. The signal fires when the thread that started
    // it ends, so children are started on the main thread. A parent that died before the signal was set is no
    // longer the parent.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
        failInChild(setup.reportFd, errno);
    }
    if (::getppid() != setup.parent) {
        ::_exit(127);
    }
    // Signals this program ignores, handles or blocks must not stay so in the child.
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        ::sigaction(signal, &defaultAction, nullptr); // refused for SIGKILL, SIGSTOP and the C library's own
    }
    sigset_t noSignals;
    sigemptyset(&noSignals);
    ::sigprocmask(SIG_SETMASK, &noSignals, nullptr);

    // Moved above 2 first, so that no source is overwritten by an earlier target.
    int sources[3];
    for (int target = 0; target < 3; ++target) {
        sources[target] = ::fcntl(setup.stdIo[target], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (sources[target] < 0) {
            failInChild(setup.reportFd, errno);
        }
    }
    for (int target = 0; target < 3; ++target) {
        if (::dup2(sources[target], target) < 0) {
            failInChild(setup.reportFd, errno);
        }
    }
    // Descriptors that other code opened without close-on-exec must not leak into the child either.
    const auto reportFd = static_cast<unsigned>(setup.reportFd);
    if ((reportFd > STDERR_FILENO + 1 && ::close_range(STDERR_FILENO + 1, reportFd - 1, 0) != 0) ||
        ::close_range(reportFd + 1, ~0U, 0) != 0) {
        failInChild(setup.reportFd, errno);
    }
    setPriority(setup.priority);
    ::execve(setup.program, setup.argv, environ);
    failInChild(setup.reportFd, errno);
}

// Starts the child and learns whether its program runs: the report pipe closes without a word at a
// successful exec, and carries the error code of any step that failed.
int spawn(ChildSetup setup, pid_t &pid) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return errno;
    }
    // Its writing end must lie above the standard descriptors, which the child replaces.
    if (report[1] <= STDERR_FILENO) {
        const int moved = ::fcntl(report[1], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        const int error = errno;
        ::close(report[1]);
        if (moved < 0) {
            ::close(report[0]);
            return error;
        }
        report[1] = moved;
    }
    setup.reportFd = report[1];
    setup.parent = ::getpid();
    // vfork, not fork: the child borrows this program's memory until its exec, so no page tables are copied,
    // which for a program of this size costs milliseconds per start. Every signal stays blocked until the
    // child has set its handlers to default, so no handler of this program runs in the child.
    sigset_t allSignals;
    sigset_t signalMask;
    sigfillset(&allSignals);
    ::pthread_sigmask(SIG_SETMASK, &allSignals, &signalMask);
    const pid_t child = ::vfork();
    if (child == 0) {
        runChild(setup);
    }
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &signalMask, nullptr);
    ::close(report[1]);
    if (child < 0) {
        ::close(report[0]);
        return forkError;
    }
    int error = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == 0) {
        pid = child;
        return 0;
    }
    TProcessInfo failed{-1, child};
    ReapProcess(failed);
    return got == static_cast<ssize_t>(sizeof error) ? error : EIO;
}

} // namespace

int SpawnProcess(const QStringList &arguments, int stdIn, int stdOut, int stdErr, TProcessPriority priority,
                 TProcessInfo &process) {
    if (arguments.isEmpty()) {
        return ENOENT;
    }
    std::vector<QByteArray> encoded;
    encoded.reserve(arguments.size());
    for (const QString &arg : arguments) {
        encoded.push_back(QFile::encodeName(arg));
        // An argument vector cannot carry a NUL: the argument would arrive cut short.
        if (encoded.back().contains('\0')) {
            return EINVAL;
        }
    }
    QByteArray program;
    if (const int error = resolveProgram(encoded.front(), program)) {
        return error;
    }
    std::vector<char *> argv;
    for (QByteArray &arg : encoded) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    ChildSetup setup;
    setup.program = program.constData();
    setup.argv = argv.data();
    setup.stdIo[0] = stdIn;
    setup.stdIo[1] = stdOut;
    setup.stdIo[2] = stdErr;
    setup.priority = priority;
    pid_t pid = 0;
    if (const int error = spawn(setup, pid)) {
        return error;
    }
    const int processFd = openProcessFd(pid);
    if (processFd < 0) {
        const int error = errno;
        ::kill(pid, SIGKILL);
        TProcessInfo unwatched{-1, pid};
        ReapProcess(unwatched);
        return error;
    }
    process.ProcessFd = processFd;
    process.ProcessId = pid;
    return 0;
}

void SetUpChildOfThisProgram(TProcessPriority priority, pid_t parent) {
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) {
        ::_exit(127);
    }
    setPriority(priority);
}

bool WaitForProcessEnd(int processFd, int timeoutMs, std::initializer_list<int> wakeOnInput) {
    std::vector<pollfd> entries{{processFd, POLLIN, 0}};
    for (const int fd : wakeOnInput) {
        entries.push_back({fd, POLLIN, 0});
    }
    return ::poll(entries.data(), entries.size(), timeoutMs) > 0 && entries.front().revents != 0;
}

int KillProcess(int processFd) {
    return sendSignal(processFd, SIGKILL) == 0 ? 0 : errno;
}

TChildExit ReapProcess(TProcessInfo &process) {
    TChildExit result;
    if (process.ProcessId <= 0) {
        return result;
    }
    int status = 0;
    pid_t reaped;
    do {
        reaped = ::waitpid(process.ProcessId, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    process.ProcessId = 0;
    if (reaped < 0) {
        return result;
    }
    if (WIFEXITED(status)) {
        result.Exited = true;
        result.Code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.Signal = WTERMSIG(status);
    }
    return result;
}

void CloseProcess(TProcessInfo &process) {
    if (process.ProcessFd >= 0) {
        ::close(process.ProcessFd);
        process.ProcessFd = -1;
    }
}
