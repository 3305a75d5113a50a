#include "platform/ProcessSpawn.h"

#include <QByteArray>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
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

int spawn(const QByteArray &program, const std::vector<char *> &argv, int stdIn, int stdOut, int stdErr,
          bool idle, pid_t &pid) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (const int error = ::posix_spawn_file_actions_init(&actions)) {
        return error;
    }
    auto destroyActions = qScopeGuard([&] { ::posix_spawn_file_actions_destroy(&actions); });
    if (const int error = ::posix_spawnattr_init(&attributes)) {
        return error;
    }
    auto destroyAttributes = qScopeGuard([&] { ::posix_spawnattr_destroy(&attributes); });

    // Signals this program ignores or blocks must not stay ignored or blocked in the child.
    sigset_t allSignals;
    sigset_t noSignals;
    sigfillset(&allSignals);
    sigemptyset(&noSignals);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    int error = ::posix_spawnattr_setsigdefault(&attributes, &allSignals);
    error = error ? error : ::posix_spawnattr_setsigmask(&attributes, &noSignals);
    if (idle) {
        const sched_param param{};
        flags |= POSIX_SPAWN_SETSCHEDULER;
        error = error ? error : ::posix_spawnattr_setschedpolicy(&attributes, SCHED_IDLE);
        error = error ? error : ::posix_spawnattr_setschedparam(&attributes, &param);
    }
    error = error ? error : ::posix_spawnattr_setflags(&attributes, flags);
    error = error ? error : ::posix_spawn_file_actions_adddup2(&actions, stdIn, STDIN_FILENO);
    error = error ? error : ::posix_spawn_file_actions_adddup2(&actions, stdOut, STDOUT_FILENO);
    error = error ? error : ::posix_spawn_file_actions_adddup2(&actions, stdErr, STDERR_FILENO);
    // Descriptors that other code opened without close-on-exec must not leak into the child either.
    error = error ? error : ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    if (error) {
        return error;
    }
    // glibc reports a failed exec (a missing program, for one) as the result of this call.
    return ::posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environ);
}

// Lowers or raises the nice value to target, or, where lowering that far is refused, as far as RLIMIT_NICE
// lets this user go (down to 20 - limit). Never raises it while aiming lower.
void setNiceNearest(pid_t pid, int target) {
    const auto who = static_cast<id_t>(pid);
    if (::setpriority(PRIO_PROCESS, who, target) == 0) {
        return;
    }
    rlimit limit{};
    if (::getrlimit(RLIMIT_NICE, &limit) != 0) {
        return;
    }
    const int lowest = 20 - static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 40));
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, who);
    if (errno != 0) {
        return;
    }
    const int nearest = std::max(target, lowest);
    if (nearest < current) {
        ::setpriority(PRIO_PROCESS, who, nearest);
    }
}

void setNice(pid_t pid, TProcessPriority priority) {
    switch (priority) {
    case TProcessPriority::ppDefault:
        return;
    case TProcessPriority::ppIdle:
        setNiceNearest(pid, 19);
        return;
    case TProcessPriority::ppNormal:
        setNiceNearest(pid, 0);
        return;
    case TProcessPriority::ppHigh:
        setNiceNearest(pid, -10);
        return;
    case TProcessPriority::ppRealtime:
        setNiceNearest(pid, -20);
        return;
    }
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

    // The idle class is set in the child before its program starts; where SCHED_IDLE is refused the
    // child is started again without it (nothing ran yet) and gets nice 19 instead.
    bool idleApplied = priority == TProcessPriority::ppIdle;
    pid_t pid = 0;
    int error = spawn(program, argv, stdIn, stdOut, stdErr, idleApplied, pid);
    if (idleApplied && (error == EPERM || error == EINVAL)) {
        idleApplied = false;
        error = spawn(program, argv, stdIn, stdOut, stdErr, false, pid);
    }
    if (error) {
        return error;
    }
    const int processFd = openProcessFd(pid);
    if (processFd < 0) {
        error = errno;
        ::kill(pid, SIGKILL);
        TProcessInfo unwatched{-1, pid};
        ReapProcess(unwatched);
        return error;
    }
    // Linux has no spawn attribute for the nice value; it is set right after the start.
    if (!idleApplied) {
        setNice(pid, priority);
    }
    process.ProcessFd = processFd;
    process.ProcessId = pid;
    return 0;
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
