/*
 * Wraps the pipe system calls and turns a failure into its errno value. PeekPipe tells how much
 * waits, so that ReadPipe can be asked for no more than that and does not block.
 */
#include "platform/ProcessPipe.h"

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
constexpr int PipeCapacity = 1 << 20;
} // namespace

int CreatePipe(TPipeEnds &ends) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return errno;
    }
    ends.Read = fds[0];
    ends.Write = fds[1];
    // Room for a burst of output while the reader gathers it (best effort: the system may cap the size).
    ::fcntl(fds[0], F_SETPIPE_SZ, PipeCapacity);
    return 0;
}

void ClosePipe(TPipeEnds &ends) {
    for (int *end : {&ends.Read, &ends.Write}) {
        // An end already marked -1 is skipped, so a second call closes nothing.
        if (*end >= 0) {
            ::close(*end);
            *end = -1;
        }
    }
}

int PeekPipe(int readEnd, int &count) {
    count = 0;
    return ::ioctl(readEnd, FIONREAD, &count) == 0 ? 0 : errno;
}

int ReadPipe(int readEnd, char *buffer, int size, int &count) {
    ssize_t result;
    do {
        result = ::read(readEnd, buffer, static_cast<size_t>(size));
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        count = 0;
        return errno;
    }
    // At end of file this is 0, and the call still succeeds.
    count = static_cast<int>(result);
    return 0;
}
