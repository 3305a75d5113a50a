/*
 * Collects pieces in one buffer and empties it before a piece that no longer fits, so text goes
 * out in order.
 */
#include "ConsoleOutput.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

void ConsoleOutput::write(std::string_view piece) {
    if (used_ + piece.size() > sizeof buffer_)
        flush();
    // The flush above has emptied the buffer, so this text cannot overtake earlier pieces.
    if (piece.size() > sizeof buffer_) {
        writeAll(piece.data(), piece.size());
        return;
    }
    std::memcpy(buffer_ + used_, piece.data(), piece.size());
    used_ += piece.size();
}

void ConsoleOutput::flush() {
    writeAll(buffer_, used_);
    used_ = 0;
}

void ConsoleOutput::writeAll(const char *data, size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(fd_, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        // The rest is dropped, not retried.
        if (done <= 0)
            return;
        data += done;
        size -= static_cast<size_t>(done);
    }
}
