// A scripted stand-in for a console child. Each argument is one command, run in order:
//   out=TEXT  err=TEXT   write TEXT to standard output / error, unbuffered
//   outfill=N errfill=N  write N bytes of the counting pattern (byte i is i % 251) in 64 KiB writes
//   sleep=MS             pause
//   pid                  write the process id and a newline to standard output
//   fds                  write the open descriptors, space-separated, to standard output
//   sched                write the scheduling policy and the nice value, space-separated, to standard output
//   signals              write how many signals are blocked and how many ignored, space-separated, to
//                        standard output
//   args                 write every later argument, each followed by a NUL byte, to standard output; ends
//                        the script
//   exit=CODE            end with that exit code (the default is 0)
// Plain C++ and POSIX, so that it starts fast and behaves the same in every build.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

void writeAll(int fd, const char *data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            std::_Exit(100);
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void writeText(int fd, std::string_view text) {
    writeAll(fd, text.data(), text.size());
}

void fill(int fd, unsigned long long count) {
    std::vector<char> chunk(65536);
    unsigned long long position = 0;
    while (position < count) {
        const size_t size = static_cast<size_t>(std::min<unsigned long long>(chunk.size(), count - position));
        for (size_t i = 0; i < size; ++i) {
            chunk[i] = static_cast<char>((position + i) % 251);
        }
        writeAll(fd, chunk.data(), size);
        position += size;
    }
}

void pause(long milliseconds) {
    timespec duration{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (::nanosleep(&duration, &duration) != 0 && errno == EINTR) {
    }
}

std::string openDescriptors() {
    std::string list;
    DIR *folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) {
        return "?";
    }
    std::vector<int> fds;
    while (const dirent *entry = ::readdir(folder)) {
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != ::dirfd(folder)) {
            fds.push_back(std::atoi(entry->d_name));
        }
    }
    ::closedir(folder);
    std::sort(fds.begin(), fds.end());
    for (const int fd : fds) {
        if (!list.empty()) {
            list += ' ';
        }
        list += std::to_string(fd);
    }
    return list;
}

std::string signalDispositions() {
    sigset_t blocked;
    ::sigprocmask(SIG_BLOCK, nullptr, &blocked);
    int blockedCount = 0;
    int ignoredCount = 0;
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action {};
        blockedCount += sigismember(&blocked, signal) == 1 ? 1 : 0;
        ignoredCount += ::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN ? 1 : 0;
    }
    return std::to_string(blockedCount) + " " + std::to_string(ignoredCount);
}

} // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view command = argv[i];
        const size_t equals = command.find('=');
        const std::string_view name = command.substr(0, equals);
        const std::string value(equals == std::string_view::npos ? std::string_view()
                                                                 : command.substr(equals + 1));
        if (name == "out") {
            writeText(STDOUT_FILENO, value);
        } else if (name == "err") {
            writeText(STDERR_FILENO, value);
        } else if (name == "outfill") {
            fill(STDOUT_FILENO, std::strtoull(value.c_str(), nullptr, 10));
        } else if (name == "errfill") {
            fill(STDERR_FILENO, std::strtoull(value.c_str(), nullptr, 10));
        } else if (name == "sleep") {
            pause(std::atol(value.c_str()));
        } else if (name == "pid") {
            writeText(STDOUT_FILENO, std::to_string(::getpid()) + "\n");
        } else if (name == "fds") {
            writeText(STDOUT_FILENO, openDescriptors());
        } else if (name == "sched") {
            writeText(STDOUT_FILENO, std::to_string(::sched_getscheduler(0)) + " " +
                                         std::to_string(::getpriority(PRIO_PROCESS, 0)));
        } else if (name == "signals") {
            writeText(STDOUT_FILENO, signalDispositions());
        } else if (name == "args") {
            for (int j = i + 1; j < argc; ++j) {
                writeAll(STDOUT_FILENO, argv[j], std::strlen(argv[j]) + 1);
            }
            return 0;
        } else if (name == "exit") {
            return std::atoi(value.c_str());
        } else {
            writeText(STDERR_FILENO, "unknown command: " + std::string(command));
            return 99;
        }
    }
    return 0;
}
