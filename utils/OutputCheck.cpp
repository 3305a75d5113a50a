#include "OutputCheck.h"

#include "DecodeConsole.h"
#include "FrameCount.h"
#include "InputFile.h"
#include "OutputShape.h"
#include "WavHeader.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int Complete = 0;
constexpr int Incomplete = 1;
constexpr int CannotTell = 2;

std::string Quoted(const std::string &path) {
    return "'" + path + "'";
}

// What the decode of the input gives, or why it fails.
struct ExpectedOutput {
    WavFormat format;
    uint64_t dataBytes = 0;
    std::string failure; // why the decode fails
};

ExpectedOutput Expect(const FrameCount &count, const OutputOptions &options) {
    ExpectedOutput expected;
    const long announced = count.format.announcedFrames;
    if (count.frames == 0)
        expected.failure = "no MPEG audio found in it";
    else if (count.junkBytes > count.streamBytes)
        expected.failure = "most of it is not MPEG audio";
    else if (count.damagedParts > 0)
        expected.failure = "it is damaged";
    else if (count.formatChanged)
        expected.failure = "its format changes midway";
    else if (announced > 0 && count.frames < announced - 1)
        expected.failure = "it is truncated";
    // Only Layer III streams have a LAME tag; one before frames of another layer makes libmpg123 cut in ways
    // the count does not follow, so the file is decoded again rather than taken for complete.
    else if (count.format.encoderDelay >= 0 && count.format.layer != 3)
        expected.failure = "its LAME tag does not belong to its frames; only a new decode can tell";
    expected.format = OutputFormat(count.format.rate, count.channels, options);
    const uint64_t sampleFrames = ResampledFrames(
        static_cast<uint64_t>(count.samples), static_cast<uint32_t>(count.format.rate), expected.format.rate);
    expected.dataBytes = sampleFrames * expected.format.blockAlign();
    return expected;
}

// Why the output is not the expected WAV file, or an empty text when it is.
std::string Mismatch(InputFile &output, const ExpectedOutput &expected) {
    const auto fileBytes = static_cast<uint64_t>(output.size());
    const WavHeader riff = BuildWavHeader(WavLayout::Riff, expected.format, expected.dataBytes);
    const WavHeader rf64 = BuildWavHeader(WavLayout::Rf64, expected.format, expected.dataBytes);
    unsigned char start[sizeof WavHeader::bytes]{};
    const ssize_t got = output.readAt(0, start, sizeof start);
    if (got < 12 || std::memcmp(start + 8, "WAVE", 4) != 0 ||
        (std::memcmp(start, "RIFF", 4) != 0 && std::memcmp(start, "RF64", 4) != 0))
        return "it is no WAV file";
    const WavHeader &shape = std::memcmp(start, "RIFF", 4) == 0 ? riff : rf64;
    const auto headerBytes = static_cast<uint64_t>(shape.size);
    if (static_cast<uint64_t>(got) < headerBytes)
        return "it is shorter than its header";
    // The parts of the header that do not depend on the sizes.
    const size_t formatAt = shape.size - 8 - (expected.format.samples == SampleFormat::Float32 ? 38 : 24);
    if (std::memcmp(start + formatAt, shape.bytes.data() + formatAt, 24) != 0)
        return "it holds another sample format, sample rate or channel count";
    if (fileBytes < headerBytes + expected.dataBytes)
        return "it holds " + std::to_string(fileBytes - headerBytes) + " bytes of samples of the " +
               std::to_string(expected.dataBytes) + " the decode gives";
    const WavHeader complete =
        BuildWavHeader(shape.size == riff.size ? WavLayout::Riff : WavLayout::Rf64, expected.format,
                       expected.dataBytes, fileBytes - headerBytes - expected.dataBytes);
    if (std::memcmp(start, complete.bytes.data(), complete.size) != 0)
        return "its header does not state the " + std::to_string(expected.dataBytes) +
               " bytes of samples the decode gives and the file's length (a run that stopped, or other "
               "audio)";
    return {};
}
} // namespace

int CheckOutput(const std::string &inputPath, const std::string &outputPath, const OutputOptions &options,
                DecodeConsole &console) {
    InputFile input;
    if (!input.open(inputPath)) {
        console.message("Cannot check against input file " + Quoted(inputPath) + ": " + input.problem());
        return CannotTell;
    }
    const FrameCount count = CountFrames(input);
    if (!count.readable) {
        console.message("Cannot check against input file " + Quoted(inputPath) + ": " + count.problem);
        return CannotTell;
    }
    const ExpectedOutput expected = Expect(count, options);
    if (!expected.failure.empty()) {
        console.message("Input file " + Quoted(inputPath) +
                        " cannot be decoded completely: " + expected.failure);
        return Incomplete;
    }
    InputFile output;
    std::string problem = output.open(outputPath) ? Mismatch(output, expected) : output.problem();
    if (problem.empty())
        return Complete;
    console.message("Output file " + Quoted(outputPath) + " is not complete: " + problem);
    return Incomplete;
}
