/*
 * Formats the report lines and hands them to a ConsoleOutput, where they wait until its buffer
 * must be emptied or flush() is called. progress() writes a frame's line or keeps it in heldBack_.
 * The methods that print other lines go through startLine() first, which brings out the line kept
 * back and ends it, since a progress line has no line end of its own.
 */
#include "DecodeConsole.h"

#include "ConsoleOutput.h"

#include <cmath>
#include <cstdio>
#include <mpg123.h>

namespace {
// Samples of delay libmpg123's Layer III decoder adds; its gapless mode cuts them off together with the
// encoder delay at the start, and keeps them back from the encoder padding at the end.
constexpr long DecoderDelay = 529;

const char *VersionName(int version) {
    switch (version) {
    case MPG123_1_0:
        return "1";
    case MPG123_2_0:
        return "2";
    case MPG123_2_5:
        return "2.5";
    default:
        return "?";
    }
}

const char *LayerName(int layer) {
    static const char *const Names[] = {"I", "II", "III"};
    return layer >= 1 && layer <= 3 ? Names[layer - 1] : "?";
}

const char *SampleDescription(SampleFormat samples) {
    switch (samples) {
    case SampleFormat::Pcm24:
        return "(24 bit, Microsoft WAVE)\n";
    case SampleFormat::Float32:
        return "(32 bit float, Microsoft WAVE)\n";
    case SampleFormat::Pcm16:
        break;
    }
    return "(16 bit, Microsoft WAVE)\n";
}

// The line break LAME puts between a long file name and its description.
const char *NameSeparator(const std::string &name, size_t longest) {
    return name.size() > longest ? "\n\t" : "  ";
}
} // namespace

std::string Printable(std::string_view text) {
    std::string shown(text);
    for (char &c : shown) {
        // Where plain char is signed, bytes from 0x80 up would be negative and pass for control
        // characters, spoiling UTF-8 names.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7f)
            c = '?';
    }
    return shown;
}

void DecodeConsole::describe(const std::string &inputPath, const std::string &outputPath,
                             const StreamFormat &format, SampleFormat samples) {
    char description[96];
    std::snprintf(description, sizeof description, "(%g kHz, %d channel%s, MPEG-%s Layer %s)\n",
                  static_cast<double>(format.rate) / 1e3, format.channels, format.channels != 1 ? "s" : "",
                  VersionName(format.version), LayerName(format.layer));
    startLine();
    out_.write("\rinput:  " + Printable(inputPath) + NameSeparator(inputPath, 26) + description);
    out_.write("output: " + Printable(outputPath) + NameSeparator(outputPath, 45) +
               SampleDescription(samples));
    // A negative delay leaves out both lines. A delay of 576 gives 576 + 529 = 1105; a padding of
    // 1080 gives 1080 - 529 = 551, and one of 529 or less prints no final line.
    if (format.encoderDelay >= 0) {
        char skipping[96];
        std::snprintf(skipping, sizeof skipping, "skipping initial %ld samples (encoder+decoder delay)\n",
                      format.encoderDelay + DecoderDelay);
        out_.write(skipping);
        if (format.encoderPadding - DecoderDelay > 0) {
            std::snprintf(skipping, sizeof skipping,
                          "skipping final %ld samples (encoder padding-decoder delay)\n",
                          format.encoderPadding - DecoderDelay);
            out_.write(skipping);
        }
    }
}

void DecodeConsole::progress(const FrameInfo &frame, long totalFrames) {
    char line[128];
    if (frame.mode == MPG123_M_JOINT) {
        // LAME marks the joint-stereo tools in use: M/S stereo, and intensity stereo, lower case where the
        // tool was switched on or off since the previous frame.
        const int current = frame.modeExtension;
        const int last = lastModeExtension_;
        // Going from 0 to 2 shows LMSR, staying at 2 shows MS, and going back to 0 shows LMSR once
        // more before L  R.
        const char *const midSide =
            (current & 2) ? ((last & 2) ? " MS " : "LMSR") : ((last & 2) ? "LMSR" : "L  R");
        const char intensity = (current & 1) ? ((last & 1) ? 'I' : 'i') : ((last & 1) ? 'i' : ' ');
        std::snprintf(line, sizeof line, "\rFrame#%6ld/%-6ld %3d kbps  %s  %c        \b\b\b\b\b\b\b\b",
                      frame.number, totalFrames, frame.bitrate, midSide, intensity);
        // Kept even when the line is held back, so the next frame is compared with its
        // predecessor, not with the last frame printed.
        lastModeExtension_ = current;
    } else {
        std::snprintf(line, sizeof line, "\rFrame#%6ld/%-6ld %3d kbps                 \b\b\b\b\b\b\b\b",
                      frame.number, totalFrames, frame.bitrate);
        lastModeExtension_ = 0;
    }
    // Of 78 frames, 1, 8, 16 and so on to 72 are written, then 78. After another line has ended
    // the progress line, the next frame is written at once, whatever its number.
    if (!progressShown_ || frame.number % ProgressStep == 0 || frame.number >= totalFrames) {
        heldBack_.clear();
        out_.write(line);
        progressShown_ = true;
    } else {
        // Replaces the line of an earlier frame, so at most one waits.
        heldBack_ = line;
    }
}

void DecodeConsole::endProgress() {
    startLine();
}

void DecodeConsole::bitstreamProblem(long long skippedBytes) {
    char line[96];
    std::snprintf(line, sizeof line, "bitstream problem: resyncing skipping %lld bytes...\n", skippedBytes);
    startLine();
    out_.write(line);
}

void DecodeConsole::clipping(unsigned long long clippedSamples, double peak) {
    char line[96];
    // The logarithm of 0 is minus infinity, hence the fixed text. A peak of 1.15 gives +1.2 dBFS.
    if (peak > 0)
        std::snprintf(line, sizeof line, "clipped %llu samples, peak %+.1f dBFS", clippedSamples,
                      20 * std::log10(peak));
    else
        std::snprintf(line, sizeof line, "clipped %llu samples, peak -inf dBFS", clippedSamples);
    message(line);
}

void DecodeConsole::message(std::string_view text) {
    startLine();
    // The line break is added after Printable(), which would turn it into '?'.
    out_.write(Printable(text) + "\n");
}

void DecodeConsole::flush() {
    out_.flush();
}

void DecodeConsole::startLine() {
    // The held line begins with \r and overwrites the one shown, so it has to go out before the
    // line end.
    if (!heldBack_.empty()) {
        out_.write(heldBack_);
        heldBack_.clear();
    }
    // Without an open progress line nothing is written, so repeated calls leave no blank lines.
    if (progressShown_)
        out_.write("\n");
    progressShown_ = false;
}
