#include "OutputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr size_t BufferSize = 256 * 1024;
}

OutputFile::OutputFile() : buffer_(new unsigned char[BufferSize]) {}

OutputFile::~OutputFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool OutputFile::failWith(int error) {
    problem_ = std::strerror(error);
    return false;
}

bool OutputFile::open(const std::string &path, FileIdentity input) {
    path_ = path;
    // O_NONBLOCK keeps the open from waiting on a FIFO; only regular files pass the check below.
    constexpr int Flags = O_WRONLY | O_NONBLOCK | O_CLOEXEC;
    fd_ = ::open(path.c_str(), Flags | O_CREAT | O_EXCL, 0666);
    created_ = fd_ >= 0;
    if (fd_ < 0 && errno == EEXIST)
        fd_ = ::open(path.c_str(), Flags);
    if (fd_ < 0)
        return failWith(errno);
    if (!prepare(input)) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        if (created_)
            ::unlink(path.c_str());
        if (problem_.empty())
            failWith(error);
        return false;
    }
    return true;
}

// Checks the opened file and makes it ready for writing; sets problem() for a refused file, errno otherwise.
bool OutputFile::prepare(FileIdentity input) {
    struct stat facts {};
    if (::fstat(fd_, &facts) != 0)
        return false;
    if (!S_ISREG(facts.st_mode)) {
        problem_ = "it is not a regular file";
        return false;
    }
    if (facts.st_dev == input.device && facts.st_ino == input.inode) {
        problem_ = "it is the input file";
        return false;
    }
    if (!created_ && ::ftruncate(fd_, 0) != 0)
        return false;
    const int statusFlags = ::fcntl(fd_, F_GETFL);
    return statusFlags >= 0 && ::fcntl(fd_, F_SETFL, statusFlags & ~O_NONBLOCK) == 0;
}

bool OutputFile::writeAll(const unsigned char *data, size_t size, int64_t position) {
    while (size > 0) {
        const ssize_t done = ::pwrite(fd_, data, size, position);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return failWith(errno);
        if (done == 0)
            return failWith(ENOSPC);
        data += done;
        size -= static_cast<size_t>(done);
        position += done;
    }
    return true;
}

bool OutputFile::flush() {
    if (used_ == 0)
        return true;
    const bool written = writeAll(buffer_.get(), used_, static_cast<int64_t>(position_));
    position_ += used_;
    used_ = 0;
    return written;
}

bool OutputFile::write(const void *data, size_t size) {
    // A frame can decode to no samples and come without a buffer: memcpy must not see its null pointer.
    if (size == 0)
        return true;
    const auto *bytes = static_cast<const unsigned char *>(data);
    if (used_ + size > BufferSize && !flush())
        return false;
    if (size >= BufferSize) {
        const bool written = writeAll(bytes, size, static_cast<int64_t>(position_));
        position_ += size;
        return written;
    }
    std::memcpy(buffer_.get() + used_, bytes, size);
    used_ += size;
    return true;
}

bool OutputFile::writeAt(uint64_t position, const void *data, size_t size) {
    return flush() &&
           writeAll(static_cast<const unsigned char *>(data), size, static_cast<int64_t>(position));
}

bool OutputFile::close() {
    if (!flush())
        return false;
    // The file's data and size reach the disk before the program reports success, upon which Tonewright may
    // delete the source: a power cut then leaves the whole WAV file, never an empty one without its MP3 file.
    if (::fsync(fd_) != 0)
        return failWith(errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0)
        return failWith(errno);
    syncFolder();
    return true;
}

// The folder's entry for a new file is made durable too. A folder that cannot be opened or synced (some file
// systems refuse to sync folders: EINVAL) is no error: the file's own data are on the disk already.
void OutputFile::syncFolder() const {
    const size_t slash = path_.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::string OutputFile::discard() {
    bool emptied = false;
    if (!created_)
        emptied = fd_ >= 0 ? ::ftruncate(fd_, 0) == 0 : ::truncate(path_.c_str(), 0) == 0;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (created_)
        return ::unlink(path_.c_str()) == 0 ? "the incomplete output file was deleted"
                                            : "the incomplete output file could not be deleted";
    return emptied ? "the output file was emptied" : "the incomplete output file could not be emptied";
}
