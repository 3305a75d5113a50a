#include "OutputCheck.h"

#include "BextChunk.h"
#include "FrameCount.h"
#include "InputFile.h"
#include "OutputShape.h"
#include "ReplayGainChoice.h"
#include "TagChunks.h"
#include "WavHeader.h"

#include <algorithm>
#include <cstring>
#include <vector>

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
    std::vector<unsigned char> bext; // with --bext: the chunk, without its loudness and reference
    std::string failure;             // why the decode fails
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

// Where the sample data of a WAV file whose header was found right starts, and where what follows it ends.
struct SampleData {
    uint64_t start = 0;
    uint64_t end = 0;
};

// Why the header and the length of the output are not those of the expected WAV file, or an empty text when
// they are; data then tells where its samples lie.
std::string HeaderMismatch(InputFile &output, const ExpectedOutput &expected, SampleData &data) {
    const auto fileBytes = static_cast<uint64_t>(output.size());
    const WavHeader riff =
        BuildWavHeader(WavLayout::Riff, expected.format, expected.dataBytes, 0, expected.bext);
    const WavHeader rf64 =
        BuildWavHeader(WavLayout::Rf64, expected.format, expected.dataBytes, 0, expected.bext);
    std::vector<unsigned char> start(rf64.size);
    const ssize_t got = output.readAt(0, start.data(), start.size());
    if (got < 12 || std::memcmp(start.data() + 8, "WAVE", 4) != 0 ||
        (std::memcmp(start.data(), "RIFF", 4) != 0 && std::memcmp(start.data(), "RF64", 4) != 0))
        return "it is no WAV file";
    const WavLayout layout = std::memcmp(start.data(), "RIFF", 4) == 0 ? WavLayout::Riff : WavLayout::Rf64;
    const WavHeader &shape = layout == WavLayout::Riff ? riff : rf64;
    const auto headerBytes = static_cast<uint64_t>(shape.size);
    // The parts of the header that do not depend on the sizes: the fmt chunk, and whether a bext chunk comes
    // before the data chunk.
    const size_t formatAt = FormatChunkAt(layout);
    if (static_cast<uint64_t>(got) < formatAt + 24 ||
        std::memcmp(start.data() + formatAt, shape.bytes.data() + formatAt, 24) != 0)
        return "it holds another sample format, sample rate or channel count";
    const size_t bextAt = shape.size - 8 - expected.bext.size();
    const size_t unaskedBextAt = shape.size - 8;
    if (!expected.bext.empty() && (static_cast<uint64_t>(got) < headerBytes ||
                                   std::memcmp(start.data() + bextAt, expected.bext.data(), 8) != 0))
        return "it holds no broadcast WAV chunk (bext) of the size the decode writes";
    if (expected.bext.empty() && static_cast<uint64_t>(got) >= unaskedBextAt + 4 &&
        std::memcmp(start.data() + unaskedBextAt, "bext", 4) == 0)
        return "it holds a broadcast WAV chunk (bext), which is not asked for";
    if (static_cast<uint64_t>(got) < headerBytes)
        return "it is shorter than its header";
    if (fileBytes < headerBytes + expected.dataBytes)
        return "it holds " + std::to_string(fileBytes - headerBytes) + " bytes of samples of the " +
               std::to_string(expected.dataBytes) + " the decode gives";
    // The reference and the loudness of the bext chunk are taken as written: the one is new with each file,
    // the other would take a whole decode to measure again.
    std::vector<unsigned char> bext = expected.bext;
    if (!bext.empty()) {
        const auto copy = [&](size_t at, size_t bytes) {
            std::copy_n(start.begin() + static_cast<std::ptrdiff_t>(bextAt + at), bytes,
                        bext.begin() + static_cast<std::ptrdiff_t>(at));
        };
        copy(BextReferenceAt, BextReferenceBytes);
        copy(BextLoudnessAt, BextLoudnessBytes);
        const std::string_view reference(reinterpret_cast<const char *>(bext.data() + BextReferenceAt),
                                         BextReferenceBytes);
        if (!IsOriginatorReference(reference))
            return "its broadcast WAV chunk (bext) holds no originator reference of the form the decode "
                   "writes";
    }
    const WavHeader complete = BuildWavHeader(layout, expected.format, expected.dataBytes,
                                              fileBytes - headerBytes - expected.dataBytes, bext);
    if (std::memcmp(start.data(), complete.bytes.data(), complete.size) != 0)
        return "its header does not state the " + std::to_string(expected.dataBytes) +
               " bytes of samples the decode gives and the file's length (a run that stopped, or other "
               "audio), or its broadcast WAV chunk (bext) is not the one the decode writes";
    data = {headerBytes, headerBytes + expected.dataBytes};
    return {};
}

bool IsChunkId(const unsigned char (&head)[8]) {
    return std::all_of(head, head + 4, [](unsigned char letter) { return letter >= 0x20 && letter <= 0x7e; });
}

// Why the bytes after the samples up to the end of the file are not chunks (with the pad byte after odd
// sample data), or an empty text when they are.
std::string TrailingMismatch(InputFile &output, uint64_t dataEnd) {
    const auto fileBytes = static_cast<uint64_t>(output.size());
    uint64_t at = dataEnd;
    if (dataEnd % 2 == 1 && at < fileBytes) {
        unsigned char pad = 1;
        if (output.readAt(static_cast<off_t>(at), &pad, 1) != 1 || pad != 0)
            return "the pad byte after its samples is not 0";
        ++at;
    }
    while (at < fileBytes) {
        unsigned char head[8]{};
        if (fileBytes - at < sizeof head ||
            output.readAt(static_cast<off_t>(at), head, sizeof head) != sizeof head || !IsChunkId(head))
            return "bytes that are no chunk follow its samples (at byte " + std::to_string(at) + ")";
        uint64_t size = 0;
        for (int i = 0; i < 4; ++i)
            size |= uint64_t{head[4 + i]} << (8 * i);
        at += sizeof head + size + (size & 1);
        if (at > fileBytes)
            return "a chunk after its samples runs past the end of the file";
    }
    return {};
}

// Whether the bytes of the output from the given position equal the given bytes.
bool HoldsBytes(InputFile &output, uint64_t at, const unsigned char *bytes, size_t size) {
    std::vector<unsigned char> stored(size);
    return output.readAt(static_cast<off_t>(at), stored.data(), size) == static_cast<ssize_t>(size) &&
           std::equal(stored.begin(), stored.end(), bytes);
}

// Why what follows the samples is not exactly the tag chunks the decode writes for the input, or an empty
// text when it is.
std::string TagsMismatch(InputFile &input, InputFile &output, uint64_t dataEnd) {
    const TagChunks tags = ReadTagChunks(input);
    const uint64_t start = dataEnd + dataEnd % 2;
    const unsigned char pad = 0;
    if (static_cast<uint64_t>(output.size()) != start + tags.bytes() ||
        (start > dataEnd && !HoldsBytes(output, dataEnd, &pad, 1)))
        return "it does not hold the input's tags as the decode copies them";
    if (!HoldsBytes(output, start, tags.info.data(), tags.info.size()))
        return "its tags are not the input's";
    uint64_t at = start + tags.info.size();
    if (tags.id3Bytes == 0)
        return {};
    constexpr size_t Piece = 64 * 1024;
    std::vector<unsigned char> piece(Piece);
    const auto size = static_cast<uint32_t>(tags.id3Bytes);
    const unsigned char head[8] = {'i',
                                   'd',
                                   '3',
                                   ' ',
                                   static_cast<unsigned char>(size),
                                   static_cast<unsigned char>(size >> 8),
                                   static_cast<unsigned char>(size >> 16),
                                   static_cast<unsigned char>(size >> 24)};
    if (!HoldsBytes(output, at, head, sizeof head))
        return "its ID3 tag is not the input's";
    at += sizeof head;
    for (long long done = 0; done < tags.id3Bytes;) {
        const auto want = static_cast<size_t>(std::min<long long>(Piece, tags.id3Bytes - done));
        if (input.readAt(static_cast<off_t>(tags.id3Position + done), piece.data(), want) !=
                static_cast<ssize_t>(want) ||
            !HoldsBytes(output, at + static_cast<uint64_t>(done), piece.data(), want))
            return "its ID3 tag is not the input's";
        done += static_cast<long long>(want);
    }
    return {};
}
} // namespace

int CheckOutput(const std::string &inputPath, const std::string &outputPath, const OutputOptions &asked,
                SampleCoverage coverage, std::string &why) {
    InputFile input;
    if (!input.open(inputPath)) {
        why = "Cannot check against input file " + Quoted(inputPath) + ": " + input.problem();
        return CannotTell;
    }
    const FrameCount count = CountFrames(input);
    if (!count.readable) {
        why = "Cannot check against input file " + Quoted(inputPath) + ": " + count.problem;
        return CannotTell;
    }
    // The decode applied the gain of the tags as they are now.
    const OutputOptions options = ResolveReplayGain(input, asked).options;
    ExpectedOutput expected = Expect(count, options);
    if (options.bext)
        expected.bext = BuildBextChunk(input, inputPath, count, expected.format, {});
    if (!expected.failure.empty()) {
        why = "Input file " + Quoted(inputPath) + " cannot be decoded completely: " + expected.failure;
        return Incomplete;
    }
    InputFile output;
    SampleData data;
    std::string problem = output.open(outputPath) ? HeaderMismatch(output, expected, data) : output.problem();
    if (problem.empty())
        problem = options.tags ? TagsMismatch(input, output, data.end) : TrailingMismatch(output, data.end);
    if (problem.empty())
        problem = CompareSamples(input, count, output, data.start, expected.format, options, coverage);
    if (problem.empty())
        return Complete;
    why = "Output file " + Quoted(outputPath) + " is not complete: " + problem;
    return Incomplete;
}
