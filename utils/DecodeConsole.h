#pragma once

#include "StreamInfo.h"

#include <string>
#include <string_view>

class ConsoleOutput;

// The decoder's console output, in the forms LAME 3.100 prints in its decode mode:
//
//   \rinput:  NAME  (44.1 kHz, 2 channels, MPEG-1 Layer III)      (a NAME over 26 bytes is followed by \n\t)
//   output: NAME  (16 bit, Microsoft WAVE)                         (a NAME over 45 bytes is followed by \n\t)
//   skipping initial 1105 samples (encoder+decoder delay)
//   skipping final 551 samples (encoder padding-decoder delay)
//   \rFrame#     2/78     128 kbps  LMSR           \b\b\b\b\b\b\b\b   (one per frame, rewritten in place)
//   \n                                                             (after the last frame)
//
// Damage is reported on a line of its own beginning "bitstream problem:". Control characters in file names
// and messages are shown as '?', so no name can break a line and pose as a line of another form.
class DecodeConsole {
public:
    explicit DecodeConsole(ConsoleOutput &out) : out_(out) {}

    void describe(const std::string &inputPath, const std::string &outputPath, const StreamFormat &format);
    void progress(const FrameInfo &frame, long totalFrames);
    void endProgress();
    void bitstreamProblem(long long skippedBytes);
    // A message on a line of its own.
    void message(std::string_view text);
    void flush();

private:
    void startLine();

    ConsoleOutput &out_;
    bool progressShown_ = false; // a progress line waits for its line end
    int lastModeExtension_ = 0;
};

// The text with control characters replaced by '?'.
std::string Printable(std::string_view text);
