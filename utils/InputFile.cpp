/*
 * Gives buffered reads and seeks over one file descriptor, with the hidden bytes taken off the
 * positions it reports. The read position is bufferStart_ plus bufferOffset_, and read(), seek(),
 * startAt() and hide() move it by changing the buffer's state alone. Bytes come in through pread
 * at explicit positions, so the descriptor's own offset plays no part, and peek() and readAt()
 * leave read() undisturbed. A successful open() has to come first.
 */
#include "InputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr size_t BufferSize = 64 * 1024;
}

InputFile::InputFile() : buffer_(new unsigned char[BufferSize]) {}

InputFile::~InputFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool InputFile::open(const std::string &path) {
    // O_NONBLOCK keeps the open itself from waiting on a FIFO; only regular files pass the check below.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = std::strerror(errno);
        return false;
    }
    struct stat facts {};
    // From here on a refusal leaves the descriptor open; the destructor closes it.
    if (::fstat(fd_, &facts) != 0) {
        problem_ = std::strerror(errno);
        return false;
    }
    if (S_ISDIR(facts.st_mode)) {
        problem_ = "it is a folder, not a file";
        return false;
    }
    if (!S_ISREG(facts.st_mode)) {
        problem_ = "it is not a regular file";
        return false;
    }
    if (facts.st_size == 0) {
        problem_ = "the file is empty";
        return false;
    }
    identity_ = {facts.st_dev, facts.st_ino};
    fileSize_ = facts.st_size;
    modified_ = facts.st_mtime;
    return true;
}

void InputFile::startAt(off_t origin) {
    hidden_ = origin;
    moveTo(origin);
}

// The hidden count and the position grow together, so the position the reader is told stays the
// same: at 1000 with 100 hidden, hiding 50 gives 1050 and 150, still 900.
void InputFile::hide(off_t bytes) {
    hidden_ += bytes;
    moveTo(position() + bytes);
}

// Keeps the buffer when the position lies in it.
void InputFile::moveTo(off_t target) {
    // The end of the buffer counts as inside: the offset then equals the fill, and the next read()
    // refills from there.
    if (target >= bufferStart_ && target <= bufferStart_ + static_cast<off_t>(bufferFill_)) {
        bufferOffset_ = static_cast<size_t>(target - bufferStart_);
    } else {
        bufferStart_ = target;
        bufferFill_ = 0;
        bufferOffset_ = 0;
    }
}

ssize_t InputFile::peek(void *destination, size_t size) {
    if (bufferFill_ - bufferOffset_ >= size) {
        std::memcpy(destination, buffer_.get() + bufferOffset_, size);
        return static_cast<ssize_t>(size);
    }
    // Goes past the buffer without refilling it, which would move the read position; near the end
    // of the file fewer bytes than asked may come back.
    return readAt(position(), destination, size);
}

ssize_t InputFile::readAt(off_t position, void *destination, size_t size) {
    for (;;) {
        const ssize_t got = ::pread(fd_, destination, size, position);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool InputFile::fillBuffer() {
    // Needs a used-up buffer: the new start is then the old read position, and a failed read
    // leaves an empty buffer at that same place.
    bufferStart_ += static_cast<off_t>(bufferFill_);
    bufferFill_ = 0;
    bufferOffset_ = 0;
    const ssize_t got = readAt(bufferStart_, buffer_.get(), BufferSize);
    if (got < 0) {
        readError_ = std::strerror(errno);
        return false;
    }
    bufferFill_ = static_cast<size_t>(got);
    return true;
}

ssize_t InputFile::read(void *destination, size_t size) {
    auto *out = static_cast<unsigned char *>(destination);
    // libmpg123 searches for the next frame byte by byte.
    if (size == 1 && bufferOffset_ < bufferFill_) {
        *out = buffer_[bufferOffset_++];
        return 1;
    }
    size_t done = 0;
    while (done < size) {
        if (bufferOffset_ == bufferFill_) {
            if (!fillBuffer())
                return -1;
            if (bufferFill_ == 0)
                break; // end of file
        }
        const size_t piece = std::min(size - done, bufferFill_ - bufferOffset_);
        std::memcpy(out + done, buffer_.get() + bufferOffset_, piece);
        bufferOffset_ += piece;
        done += piece;
    }
    return static_cast<ssize_t>(done);
}

off_t InputFile::seek(off_t offset, int whence) {
    off_t target = 0;
    switch (whence) {
    case SEEK_SET:
        target = hidden_ + offset;
        break;
    case SEEK_CUR:
        target = position() + offset;
        break;
    case SEEK_END:
        target = fileSize_ + offset;
        break;
    default:
        errno = EINVAL;
        return -1;
    }
    // With 100 bytes hidden, SEEK_SET 0 goes to file position 100 and returns 0, while a target of
    // 99 is refused and the position stays.
    if (target < hidden_) {
        errno = EINVAL;
        return -1;
    }
    moveTo(target);
    return target - hidden_;
}
