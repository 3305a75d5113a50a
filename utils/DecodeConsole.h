#pragma once

#include "OutputOptions.h"
#include "StreamInfo.h"

#include <string>
#include <string_view>

class ConsoleOutput;

// The decoder's console output, in the forms LAME 3.100 prints in its decode mode:
//
//   \rinput:  NAME  (44.1 kHz, 2 channels, MPEG-1 Layer III)      (a NAME over 26 bytes is followed by \n\t)
//   output: NAME  (16 bit, Microsoft WAVE)                         (a NAME over 45 bytes is followed by \n\t;
//                                                                   "24 bit" or "32 bit float" for those)
//   skipping initial 1105 samples (encoder+decoder delay)
//   skipping final 551 samples (encoder padding-decoder delay)
//   \rFrame#     2/78     128 kbps  LMSR           \b\b\b\b\b\b\b\b   (rewritten in place; see ProgressStep)
//   \n                                                             (after the last frame)
//   clipped 1234 samples, peak +1.2 dBFS                          (integer output: after the last frame)
//
// Damage is reported on a line of its own beginning "bitstream problem:". Control characters in file names
// and messages are shown as '?', so no name can break a line and pose as a line of another form.
class DecodeConsole {
public:
    // LAME prints a progress line for every frame, thousands a second, each of which Tonewright reads and
    // parses for a gauge that moves by whole percents. This program prints the line of the first frame, of
    // every frame whose number is a multiple of ProgressStep, and of the last frame before any other line or
    // the end; the lines it prints are the ones LAME prints for the same frames.
    static constexpr long ProgressStep = 8;

    explicit DecodeConsole(ConsoleOutput &out) : out_(out) {}

    void describe(const std::string &inputPath, const std::string &outputPath, const StreamFormat &format,
                  SampleFormat samples = SampleFormat::Pcm16);
    void progress(const FrameInfo &frame, long totalFrames);
    void endProgress();
    void bitstreamProblem(long long skippedBytes);
    // How many sample values were clipped to the integer format's range, and the largest magnitude relative
    // to full scale (which may be above 1).
    void clipping(unsigned long long clippedSamples, double peak);
    // A message on a line of its own.
    void message(std::string_view text);
    void flush();

private:
    // Shows the progress line held back, if any, and ends the progress line shown.
    void startLine();

    ConsoleOutput &out_;
    bool progressShown_ = false; // a progress line waits for its line end
    std::string heldBack_;       // the last frame's progress line, when not shown yet
    int lastModeExtension_ = 0;
};

// The text with control characters replaced by '?'.
std::string Printable(std::string_view text);
