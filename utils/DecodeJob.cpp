#include "DecodeJob.h"

#include "BextChunk.h"
#include "DecodeConsole.h"
#include "FrameCount.h"
#include "InputFile.h"
#include "LoudnessMeter.h"
#include "MpegStream.h"
#include "OutputShape.h"
#include "ReplayGainChoice.h"
#include "SampleChanges.h"
#include "SampleWriter.h"
#include "TagChunks.h"
#include "WavWriter.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int Success = 0;
constexpr int Failure = 1;

std::string Quoted(const std::string &path) {
    return "'" + path + "'";
}

std::string Count(long number, const char *unit) {
    return std::to_string(number) + " " + unit + (number != 1 ? "s" : "");
}

std::string FormatText(const StreamFormat &format) {
    char text[64];
    std::snprintf(text, sizeof text, "%g kHz, %s", static_cast<double>(format.rate) / 1e3,
                  Count(format.channels, "channel").c_str());
    return text;
}

// One decoding run, step by step. Each step returns false after reporting why the run cannot go on.
class DecodeRun {
public:
    DecodeRun(const std::string &inputPath, const std::string &outputPath, DecodeConsole &console,
              const OutputOptions &options)
        : inputPath_(inputPath), outputPath_(outputPath), console_(console), options_(options),
          stream_(input_) {}

    bool openInput();
    bool startOutput();
    bool decodeFrames();
    int reportInputFaults();

private:
    bool cannotDecode(const std::string &problem);
    bool readFailed(const std::string &problem);
    bool writeFailed();
    bool writeSamples(const unsigned char *floats, size_t bytes);
    bool measure(const unsigned char *floats, size_t bytes);

    const std::string &inputPath_;
    const std::string &outputPath_;
    DecodeConsole &console_;
    OutputOptions options_; // with --replaygain, the gain its tags give once the input is open
    std::string replayGainLine_;
    InputFile input_;
    FrameCount count_;
    MpegStream stream_;
    MpegStream::Step step_ = MpegStream::Step::End;
    std::unique_ptr<SampleChanges> changes_; // what the options change in the samples, if anything
    std::unique_ptr<SampleWriter> samples_;
    TagChunks tags_;
    std::vector<unsigned char> bext_;      // with --bext, its loudness filled in at the end
    std::unique_ptr<LoudnessMeter> meter_; // with --bext, of the samples written
    std::vector<float> measured_;
    size_t outChannels_ = 1;
    WavWriter wav_;
    long damagedParts_ = 0;
    bool formatChanged_ = false;
    uint64_t wholeFileBytes_ = 0; // the most the output can take: its header, the samples and the tags
};

bool DecodeRun::cannotDecode(const std::string &problem) {
    console_.message("Cannot decode " + Quoted(inputPath_) + ": " + problem);
    return false;
}

bool DecodeRun::readFailed(const std::string &problem) {
    const std::string cleanup = wav_.discard();
    console_.message("Error reading input file " + Quoted(inputPath_) + ": " + problem + "; " + cleanup);
    return false;
}

bool DecodeRun::writeFailed() {
    std::string problem = wav_.problem();
    // A full drive: Tonewright tells the user how much room the rest of the queue needs.
    if (problem == std::strerror(ENOSPC) && wholeFileBytes_ > 0)
        problem += "; the whole file needs " + std::to_string(wholeFileBytes_) + " bytes";
    const std::string cleanup = wav_.discard();
    console_.message("Error writing output file " + Quoted(outputPath_) + ": " + problem + "; " + cleanup);
    return false;
}

// Opens the input, counts its frames and reads the first one.
bool DecodeRun::openInput() {
    if (!input_.open(inputPath_))
        return cannotDecode(input_.problem());
    count_ = CountFrames(input_);
    if (!count_.readable)
        return cannotDecode(count_.problem);
    if (count_.frames == 0)
        return cannotDecode("no MPEG audio found in it");
    // Junk may hold a few frames in sync by chance: a stream reached only by skipping more junk than it holds
    // frames is not taken for audio. Tags are not junk, and junk after the stream is harmless.
    if (count_.junkBytes > count_.streamBytes) {
        const long long span = count_.junkBytes + count_.streamBytes;
        return cannotDecode("most of it is not MPEG audio: " + std::to_string(count_.junkBytes) + " of the " +
                            std::to_string(span) + " bytes up to its last frame were skipped");
    }
    ReplayGainOutcome replayGain = ResolveReplayGain(input_, options_);
    options_ = replayGain.options;
    replayGainLine_ = std::move(replayGain.line);
    if (!stream_.openForDecoding(count_.channels))
        return cannotDecode(stream_.problem());
    step_ = stream_.next();
    if (step_ == MpegStream::Step::Failed)
        return cannotDecode(stream_.problem());
    return step_ == MpegStream::Step::Frame || cannotDecode("no MPEG audio found in it");
}

bool DecodeRun::startOutput() {
    const StreamFormat &format = stream_.format();
    const auto streamRate = static_cast<uint32_t>(format.rate);
    changes_ = std::make_unique<SampleChanges>(streamRate, format.channels, options_);
    if (!changes_->ready())
        return cannotDecode(changes_->problem());
    samples_ = std::make_unique<SampleWriter>(options_.samples, options_.dither && changes_->changesValues());
    if (!wav_.open(outputPath_, input_.identity())) {
        console_.message("Cannot write output file " + Quoted(outputPath_) + ": " + wav_.problem());
        return false;
    }
    const WavFormat wavFormat = OutputFormat(format.rate, format.channels, options_);
    console_.describe(inputPath_, outputPath_, format, options_.samples);
    if (count_.channelsChange && wavFormat.channels == 2)
        console_.message("The channel layout changes within the input file: mono parts go to both channels");
    if (!replayGainLine_.empty())
        console_.message(replayGainLine_);
    console_.flush();
    const uint64_t maxFrames =
        ResampledFrames(static_cast<uint64_t>(count_.frames) * static_cast<uint64_t>(format.samplesPerFrame),
                        streamRate, wavFormat.rate);
    const uint64_t maxDataBytes = maxFrames * wavFormat.blockAlign();
    if (options_.tags)
        tags_ = ReadTagChunks(input_);
    if (options_.bext) {
        bext_ = BuildBextChunk(input_, inputPath_, count_, wavFormat, NewOriginatorReference());
        meter_ = std::make_unique<LoudnessMeter>(wavFormat.channels, wavFormat.rate);
        outChannels_ = wavFormat.channels;
    }
    wholeFileBytes_ = WavHeader{}.bytes.size() + bext_.size() + maxDataBytes + tags_.bytes();
    return wav_.begin(wavFormat, maxDataBytes, tags_.bytes(), bext_) || writeFailed();
}

bool DecodeRun::decodeFrames() {
    for (;; step_ = stream_.next()) {
        if (step_ == MpegStream::Step::End)
            break;
        if (step_ == MpegStream::Step::FormatChanged) {
            formatChanged_ = true;
            break;
        }
        if (step_ == MpegStream::Step::Failed)
            return readFailed(stream_.problem());
        if (stream_.skippedBytes() > 0) {
            ++damagedParts_;
            // Tonewright stops the decoder at this line: the header first, so the file it leaves is valid.
            if (!wav_.updateHeader())
                return writeFailed();
            console_.bitstreamProblem(stream_.skippedBytes());
            console_.flush();
        }
        const unsigned char *audio = stream_.audio();
        size_t bytes = stream_.audioBytes();
        if (changes_->changesAnything()) {
            audio = changes_->convert(audio, bytes);
            bytes = changes_->convertedBytes();
        }
        if (!writeSamples(audio, bytes))
            return false;
        console_.progress(stream_.frameInfo(), count_.frames);
    }
    if (changes_->changesAnything()) {
        const unsigned char *rest = changes_->finish();
        if (!changes_->problem().empty()) {
            const std::string cleanup = wav_.discard();
            return cannotDecode(changes_->problem() + "; " + cleanup);
        }
        if (!writeSamples(rest, changes_->convertedBytes()))
            return false;
    }
    console_.endProgress();
    if (options_.samples != SampleFormat::Float32)
        console_.clipping(samples_->clippedSamples(), samples_->peak());
    if (meter_ != nullptr) {
        if (!meter_->valid() || !meter_->finish())
            return cannotDecode("the loudness of the output could not be measured; " + wav_.discard());
        FillBextLoudness(bext_, meter_->figures());
        wav_.replaceChunkBeforeData(bext_);
    }
    std::string readProblem;
    if (!wav_.endSamples() || !WriteTagChunks(tags_, input_, wav_.file(), readProblem))
        return readProblem.empty() ? writeFailed() : readFailed(readProblem);
    return wav_.finish() || writeFailed();
}

// The floating-point samples as they go into the WAV file (before the rounding, which adds or takes less than
// a step) are measured for the bext chunk.
bool DecodeRun::measure(const unsigned char *floats, size_t bytes) {
    measured_.resize(bytes / sizeof(float));
    if (!measured_.empty())
        std::memcpy(measured_.data(), floats, measured_.size() * sizeof(float));
    return meter_->add(measured_.data(), measured_.size() / outChannels_) ||
           cannotDecode("the loudness meter ran out of memory; " + wav_.discard());
}

bool DecodeRun::writeSamples(const unsigned char *floats, size_t bytes) {
    if (meter_ != nullptr && !measure(floats, bytes))
        return false;
    const unsigned char *samples = samples_->convert(floats, bytes);
    return wav_.write(samples, samples_->convertedBytes()) || writeFailed();
}

// Tells what was wrong with an input that was nevertheless decoded, and returns the exit code.
int DecodeRun::reportInputFaults() {
    int exitCode = Success;
    const std::string kept = "; the output file holds the audio that could be decoded";
    if (damagedParts_ > 0) {
        console_.message("Input file " + Quoted(inputPath_) +
                         " is damaged: " + Count(damagedParts_, "damaged part") + " skipped" + kept);
        exitCode = Failure;
    }
    if (formatChanged_) {
        console_.message("Input file " + Quoted(inputPath_) + " changes to " + FormatText(stream_.format()) +
                         " after frame " + std::to_string(stream_.frameInfo().number) +
                         ", which cannot go into the same WAV file; decoding stopped there");
        exitCode = Failure;
    }
    // A cut-off last frame is common and harmless; missing frames beyond that are not (unless damage,
    // reported already, explains them).
    const long announced = stream_.format().announcedFrames;
    if (damagedParts_ == 0 && announced > 0 && count_.frames < announced - 1) {
        console_.message("Input file " + Quoted(inputPath_) + " is truncated: it holds " +
                         std::to_string(count_.frames) + " of the " + std::to_string(announced) +
                         " frames its LAME tag announces" + kept);
        exitCode = Failure;
    }
    return exitCode;
}
} // namespace

int DecodeFile(const std::string &inputPath, const std::string &outputPath, DecodeConsole &console,
               const OutputOptions &options) {
    DecodeRun run(inputPath, outputPath, console, options);
    if (!run.openInput() || !run.startOutput() || !run.decodeFrames())
        return Failure;
    return run.reportInputFaults();
}
