#include "CheckList.h"

#include "ConsoleOutput.h"
#include "DecodeConsole.h"
#include "OutputCheck.h"

#include <cerrno>
#include <string>
#include <unistd.h>

namespace {
constexpr int CannotTell = 2;

// Reads NUL-ended paths from a descriptor through a buffer.
class PathReader {
public:
    explicit PathReader(int fd) : fd_(fd) {}

    // The next path; false at the end of the input (or a read error), with a path begun but not ended
    // counting as the end. tooLong: the path ran past MaxPathBytes, of which only the start is kept.
    bool next(std::string &path, bool &tooLong) {
        path.clear();
        tooLong = false;
        for (;;) {
            if (at_ == fill_ && !refill())
                return false;
            const char byte = buffer_[at_++];
            if (byte == '\0')
                return true;
            if (path.size() < MaxPathBytes)
                path += byte;
            else
                tooLong = true;
        }
    }

private:
    bool refill() {
        for (;;) {
            const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
            if (got < 0 && errno == EINTR)
                continue;
            at_ = 0;
            fill_ = got > 0 ? static_cast<size_t>(got) : 0;
            return got > 0;
        }
    }

    int fd_;
    char buffer_[4096];
    size_t at_ = 0;
    size_t fill_ = 0;
};
} // namespace

int CheckList(const OutputOptions &options, SampleCoverage coverage) {
    PathReader reader(STDIN_FILENO);
    ConsoleOutput out(STDOUT_FILENO);
    std::string input;
    std::string output;
    bool inputTooLong = false;
    bool outputTooLong = false;
    while (reader.next(input, inputTooLong)) {
        if (!reader.next(output, outputTooLong))
            return CannotTell;
        std::string why;
        const int answer =
            inputTooLong || outputTooLong ? CannotTell : CheckOutput(input, output, options, coverage, why);
        if (inputTooLong || outputTooLong)
            why = "a path is longer than " + std::to_string(MaxPathBytes) + " bytes";
        out.write(std::to_string(answer) + " " + Printable(why) + "\n");
        out.flush();
    }
    return 0;
}
