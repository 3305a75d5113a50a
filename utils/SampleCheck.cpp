#include "SampleCheck.h"

#include "FrameCount.h"
#include "InputFile.h"
#include "MpegStream.h"
#include "SampleChanges.h"
#include "SampleWriter.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {
// Frames compared between the first and the last.
constexpr long long FramesBetween = 4;
// The most bytes a Layer III frame takes from the frames before it (its bit reservoir).
constexpr long long ReservoirBytes = 511;
// Frames passed without decoding come in runs of a multiple of this: libmpg123's synthesis filter works
// round a ring of 16 positions, one step per 32 samples, and gives the same floating-point values only from
// the same position (measured: shorter periods or fewer frames of warm-up give other values at some spots).
constexpr long long SkipPeriod = 16;

// The library numbers of the frames a spot check compares, in order.
std::vector<long long> SpotFrames(const FrameCount &count) {
    std::vector<long long> spots{count.firstLibraryFrame};
    const long long span = count.lastLibraryFrame - count.firstLibraryFrame;
    for (long long i = 1; i <= FramesBetween; ++i)
        spots.push_back(count.firstLibraryFrame + span * i / (FramesBetween + 1));
    spots.push_back(count.lastLibraryFrame);
    spots.erase(std::unique(spots.begin(), spots.end()), spots.end());
    return spots;
}

// Frames decoded before a spot so that the decoder's state there is the one a decode from the start has: the
// frames its bit reservoir reaches into, and a few more for the overlap with the frames before.
long long WarmUpFrames(const FrameCount &count) {
    return 4 + ReservoirBytes / std::max(1LL, count.smallestFrameBytes);
}

// Whether the frame is decoded for the spots: every frame up to the first spot (the decode's start), then
// each spot and the warm-up before it, the frames between passed in runs of a multiple of SkipPeriod.
bool NeededForSpots(const std::vector<long long> &spots, long long warmUp, long long frame) {
    const auto next = std::lower_bound(spots.begin(), spots.end(), frame);
    if (next == spots.end())
        return false;
    if (next == spots.begin())
        return true;
    const long long after = *std::prev(next) + 1;
    const long long skipped = std::max(0LL, *next - warmUp - after);
    return frame >= after + skipped / SkipPeriod * SkipPeriod;
}

// One pass over the stream, comparing the decoded frames with the WAV file's samples at their place.
class Comparison {
public:
    Comparison(InputFile &input, const FrameCount &count, InputFile &output, uint64_t dataStart,
               const WavFormat &format)
        : input_(input), count_(count), output_(output), dataStart_(dataStart), format_(format),
          writer_(format.samples) {}

    // Compares the given frames (all when spots is empty). Returns false at the first difference, which
    // difference() then describes.
    bool run(const std::vector<long long> &spots);
    const std::string &difference() const { return difference_; }

private:
    bool compareFrame(const MpegStream &stream, uint64_t sampleFrame, long long keptFrames);
    bool differs(const std::string &why);

    InputFile &input_;
    const FrameCount &count_;
    InputFile &output_;
    uint64_t dataStart_;
    WavFormat format_;
    SampleWriter writer_;
    std::vector<unsigned char> stored_;
    std::string difference_;
};

bool Comparison::differs(const std::string &why) {
    difference_ = why;
    return false;
}

bool Comparison::compareFrame(const MpegStream &stream, uint64_t sampleFrame, long long keptFrames) {
    const unsigned char *decoded = writer_.convert(stream.audio(), stream.audioBytes());
    const size_t bytes = writer_.convertedBytes();
    const std::string place = "at sample " + std::to_string(sampleFrame);
    if (bytes != static_cast<uint64_t>(keptFrames) * format_.blockAlign())
        return differs("the decode of its frame " + place + " has another length");
    stored_.resize(bytes);
    const ssize_t got = output_.readAt(static_cast<off_t>(dataStart_ + sampleFrame * format_.blockAlign()),
                                       stored_.data(), bytes);
    if (got != static_cast<ssize_t>(bytes))
        return differs("its samples " + place + " cannot be read");
    if (bytes > 0 && std::memcmp(decoded, stored_.data(), bytes) != 0)
        return differs("its samples " + place + " are not the input's decode");
    return true;
}

bool Comparison::run(const std::vector<long long> &spots) {
    MpegStream stream(input_);
    const long long warmUp = WarmUpFrames(count_);
    const bool whole = spots.empty();
    const bool opened = whole ? stream.openForDecoding(count_.channels)
                              : stream.openForSomeFrames(count_.channels, [&spots, warmUp](long long frame) {
                                    return NeededForSpots(spots, warmUp, frame);
                                });
    if (!opened)
        return differs("its input cannot be decoded again: " + stream.problem());
    uint64_t sampleFrame = 0;
    for (;;) {
        const MpegStream::Step step = stream.next();
        if (step == MpegStream::Step::End || step == MpegStream::Step::FormatChanged)
            return true;
        if (step == MpegStream::Step::Failed)
            return differs("its input cannot be decoded again: " + stream.problem());
        const long long kept = GaplessSamples(count_.format, stream.libraryFrame());
        const bool compared = whole || std::binary_search(spots.begin(), spots.end(), stream.libraryFrame());
        if (compared && !compareFrame(stream, sampleFrame, kept))
            return false;
        sampleFrame += static_cast<uint64_t>(kept);
        if (!whole && stream.libraryFrame() >= spots.back())
            return true;
    }
}
// The whole decode, changed as the options change it (mixed, copied to both channels, resampled, dithered as
// the decode dithers), compared with the samples in order. A resampled sample depends on the frames around
// it and the dither on every sample before it, so no part can be compared alone.
std::string CompareChangedSamples(InputFile &input, const FrameCount &count, InputFile &output,
                                  uint64_t dataStart, const WavFormat &format, const OutputOptions &options) {
    MpegStream stream(input);
    if (!stream.openForDecoding(count.channels))
        return "its input cannot be decoded again: " + stream.problem();
    MpegStream::Step step = stream.next();
    if (step != MpegStream::Step::Frame)
        return "its input cannot be decoded again: " + stream.problem();
    SampleChanges changes(static_cast<uint32_t>(stream.format().rate), stream.format().channels, options);
    if (!changes.ready())
        return "its input cannot be decoded again: " + changes.problem();
    SampleWriter writer(format.samples, options.dither && changes.changesValues());
    std::vector<unsigned char> stored;
    uint64_t at = 0;
    const auto matches = [&](const unsigned char *floats, size_t bytes) {
        const unsigned char *decoded = writer.convert(floats, bytes);
        stored.resize(writer.convertedBytes());
        const auto got = output.readAt(static_cast<off_t>(dataStart + at), stored.data(), stored.size());
        at += stored.size();
        return got == static_cast<ssize_t>(stored.size()) &&
               (stored.empty() || std::memcmp(decoded, stored.data(), stored.size()) == 0);
    };
    const auto differs = [&] {
        return "its samples before sample " + std::to_string(at / format.blockAlign()) +
               " are not the input's decode";
    };
    for (; step == MpegStream::Step::Frame; step = stream.next()) {
        const unsigned char *changed = changes.convert(stream.audio(), stream.audioBytes());
        if (!matches(changed, changes.convertedBytes()))
            return differs();
    }
    if (step == MpegStream::Step::Failed)
        return "its input cannot be decoded again: " + stream.problem();
    const unsigned char *rest = changes.finish();
    if (!changes.problem().empty())
        return "its input cannot be decoded again: " + changes.problem();
    return matches(rest, changes.convertedBytes()) ? std::string() : differs();
}

} // namespace

std::string CompareSamples(InputFile &input, const FrameCount &count, InputFile &output, uint64_t dataStart,
                           const WavFormat &format, const OutputOptions &options, SampleCoverage coverage) {
    if (SampleChanges(static_cast<uint32_t>(count.format.rate), count.channels, options).changesAnything())
        return CompareChangedSamples(input, count, output, dataStart, format, options);
    Comparison comparison(input, count, output, dataStart, format);
    if (coverage == SampleCoverage::Spots && comparison.run(SpotFrames(count)))
        return {};
    // A spot that differs is compared again in a decode from the start, which ends at the first difference.
    Comparison fromStart(input, count, output, dataStart, format);
    return fromStart.run({}) ? std::string() : fromStart.difference();
}
