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
// call per byte. Parts of the file can be hidden from libmpg123 (tags around and between frames): read() and
// seek() pass over them, and the positions they tell count only the bytes not hidden.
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

    off_t size() const { return fileSize_; }
    // When the file was last modified, in seconds since the epoch.
    time_t modified() const { return modified_; }
    // Makes read() begin at the given file position, hiding what lies before it.
    void startAt(off_t origin);
    ssize_t read(void *destination, size_t size);
    off_t seek(off_t offset, int whence);
    // The file position read() goes on from, and the bytes hidden before it.
    off_t position() const { return bufferStart_ + static_cast<off_t>(bufferOffset_); }
    off_t hiddenBytes() const { return hidden_; }
    // Reads at the position of read() without moving it.
    ssize_t peek(void *destination, size_t size);
    // Moves the position of read() on by the given bytes, which are hidden.
    void hide(off_t bytes);
    // Reads at a file position, leaving the position of read() alone.
    ssize_t readAt(off_t position, void *destination, size_t size);

    // The system's reason for the last failed read, or an empty text.
    const std::string &readError() const { return readError_; }

private:
    bool fillBuffer();
    void moveTo(off_t position);

    int fd_ = -1;
    FileIdentity identity_;
    off_t fileSize_ = 0;
    time_t modified_ = 0;
    std::unique_ptr<unsigned char[]> buffer_;
    off_t bufferStart_ = 0; // file position of buffer_[0]
    size_t bufferFill_ = 0;
    size_t bufferOffset_ = 0; // read position inside the buffer
    off_t hidden_ = 0;
    std::string problem_;
    std::string readError_;
};
