#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <sys/types.h>

// Device and inode of a file, to recognise the same file under another name.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
};

// The file being decoded, opened once and checked to be a non-empty regular file (a folder, a pipe or a
// device could block or never end). libmpg123 reads it through read() and seek() with POSIX semantics; they
// go through a buffer, so that libmpg123's byte-by-byte search for the next frame after junk costs no system
// call per byte.
class InputFile {
public:
    InputFile();
    ~InputFile();
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    // Opens the file; on failure returns false and problem() says why in words.
    bool open(const std::string &path);
    const std::string &problem() const { return problem_; }
    FileIdentity identity() const { return identity_; }

    ssize_t read(void *destination, size_t size);
    off_t seek(off_t offset, int whence);

    // The system's reason for the last failed read, or an empty text.
    const std::string &readError() const { return readError_; }

private:
    bool fillBuffer();

    int fd_ = -1;
    FileIdentity identity_;
    off_t fileSize_ = 0;
    std::unique_ptr<unsigned char[]> buffer_;
    off_t bufferStart_ = 0; // file position of buffer_[0]
    size_t bufferFill_ = 0;
    size_t bufferOffset_ = 0; // read position inside the buffer
    std::string problem_;
    std::string readError_;
};
