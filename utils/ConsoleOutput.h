#pragma once

#include <climits>
#include <cstddef>
#include <string_view>

// Buffered writer for the console stream, which Tonewright reads through a pipe. Text goes out in whole
// pieces of at most PIPE_BUF bytes, which a pipe passes on in one piece, so the reader never sees a progress
// line cut in two; one system call carries dozens of progress lines. Write errors are ignored: the console is
// a report, the WAV file is the result.
class ConsoleOutput {
public:
    explicit ConsoleOutput(int fd) : fd_(fd) {}
    ~ConsoleOutput() { flush(); }
    ConsoleOutput(const ConsoleOutput &) = delete;
    ConsoleOutput &operator=(const ConsoleOutput &) = delete;

    // Adds a piece of text that is not split between two writes (unless it is longer than PIPE_BUF).
    void write(std::string_view piece);
    void flush();

private:
    void writeAll(const char *data, size_t size);

    int fd_;
    char buffer_[PIPE_BUF];
    size_t used_ = 0;
};
