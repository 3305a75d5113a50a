/*
 * Measures each input in turn, writes its result lines, and then writes joint figures when there
 * was more than one input. A Measurement checks and decodes one file and feeds the decoded audio
 * to its loudness meter. Finished meters are moved out of it into a list that lasts until the
 * joint figures are made. A file that could be measured only in part still gets figures and a
 * place in the joint ones, but makes the exit code a failure.
 */
#include "MeasureJob.h"

#include "ConsoleOutput.h"
#include "DecodeConsole.h"
#include "FrameCount.h"
#include "InputFile.h"
#include "LoudnessMeter.h"
#include "MpegStream.h"
#include "ReplayGainTags.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {
constexpr int Success = 0;
constexpr int Failure = 1;

// Silence, held as -infinity, prints as "-inf", the same text PeakFigure() gives for a zero peak.
std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string Figure(const std::optional<double> &value) {
    return value ? Figure(*value) : "none";
}

// Tags hold the peak as an amplitude, printed here in decibels: 1 gives 0.00 and 0.5 gives -6.02.
// A missing peak is "none", which differs from a peak of zero.
std::string PeakFigure(const std::optional<double> &amplitude) {
    if (!amplitude)
        return "none";
    return *amplitude > 0 ? Figure(20 * std::log10(*amplitude)) : "-inf";
}

std::string LoudnessLine(const std::string &name, const LoudnessFigures &figures) {
    return "loudness " + name + " integrated=" + Figure(figures.Integrated) +
           " range=" + Figure(figures.Range) + " sample-peak=" + Figure(figures.SamplePeak) +
           " true-peak=" + Figure(figures.TruePeak) + " max-momentary=" + Figure(figures.MaxMomentary) +
           " max-short-term=" + Figure(figures.MaxShortTerm) + "\n";
}

const char *SourceName(ReplayGainTags::Source source) {
    switch (source) {
    case ReplayGainTags::Source::Id3v2Text:
        return "id3v2";
    case ReplayGainTags::Source::Id3v2Volume:
        return "rva2";
    case ReplayGainTags::Source::Ape:
        return "ape";
    case ReplayGainTags::Source::None:
        break;
    }
    return "none";
}

std::string ReplayGainLine(const std::string &name, const ReplayGainTags &tags) {
    return "replaygain " + name + " source=" + SourceName(tags.From) +
           " track-gain=" + Figure(tags.TrackGain) + " track-peak=" + PeakFigure(tags.TrackPeak) +
           " album-gain=" + Figure(tags.AlbumGain) + " album-peak=" + PeakFigure(tags.AlbumPeak) + "\n";
}

// Measures one input, whose meter it leaves finished; false after reporting why it could not be measured
// whole.
class Measurement {
public:
    Measurement(const std::string &path, DecodeConsole &console)
        : path_(path), stream_(input_), console_(console) {}

    // Opens the input as a decode does, refusing what a decode refuses.
    bool open();
    bool measure();
    LoudnessMeter &meter() { return meter_; }
    ReplayGainTags tags() { return ReadReplayGainTags(input_); }

private:
    // Returns false so that callers can report and leave in one statement.
    bool fail(const std::string &problem) {
        console_.message("Cannot measure '" + path_ + "': " + problem);
        return false;
    }

    // A reference, so the caller's string has to outlive the measurement.
    const std::string &path_;
    // Declared before stream_, which is built on it and so has to be destroyed first.
    InputFile input_;
    FrameCount count_;
    MpegStream stream_;
    DecodeConsole &console_;
    // Zero channels make an invalid meter, which marks that no audio has arrived yet; measure()
    // replaces it once the format is known.
    LoudnessMeter meter_{0, 0};
};

bool Measurement::open() {
    if (!input_.open(path_))
        return fail(input_.problem());
    // The count comes before decoding: it gives the channel count for the decoder, the total for
    // the progress display and the grounds for refusing a file.
    count_ = CountFrames(input_);
    if (!count_.readable)
        return fail(count_.problem);
    if (count_.frames == 0)
        return fail("no MPEG audio found in it");
    if (count_.junkBytes > count_.streamBytes)
        return fail("most of it is not MPEG audio");
    if (!stream_.openForDecoding(count_.channels))
        return fail(stream_.problem());
    return true;
}

bool Measurement::measure() {
    std::vector<float> samples;
    bool whole = true;
    for (MpegStream::Step step = stream_.next();; step = stream_.next()) {
        // Leaves the meter unfinished, so MeasureFiles() writes a failed line even if much of the
        // file was decoded.
        if (step == MpegStream::Step::Failed)
            return fail(stream_.problem());
        if (step == MpegStream::Step::End)
            break;
        if (step == MpegStream::Step::FormatChanged) {
            console_.message("Input file '" + path_ + "' changes its format midway; measured up to there");
            whole = false;
            // Leaves the loop but not the method: the audio up to here is still finished into
            // figures, while the result is false.
            break;
        }
        if (!meter_.valid()) {
            meter_ = LoudnessMeter(stream_.format().channels, stream_.format().rate);
            if (!meter_.valid())
                return fail("the loudness meter cannot take its format");
        }
        if (stream_.skippedBytes() > 0) {
            console_.message("Input file '" + path_ + "' is damaged: a damaged part was skipped");
            // The audio after the damage is still measured; only the result turns false.
            whole = false;
        }
        samples.resize(stream_.audioBytes() / sizeof(float));
        std::memcpy(samples.data(), stream_.audio(), samples.size() * sizeof(float));
        const size_t channels = static_cast<size_t>(stream_.format().channels);
        // The meter counts frames, not samples: 9216 bytes of stereo are 2304 floats and 1152
        // frames.
        if (!meter_.add(samples.data(), samples.size() / channels))
            return fail("the loudness meter ran out of memory");
        console_.progress(stream_.frameInfo(), count_.frames);
    }
    console_.endProgress();
    // The stream ended without giving any audio, so no meter was made.
    if (!meter_.valid())
        return fail("no MPEG audio found in it");
    return meter_.finish() ? whole : fail("the loudness meter failed");
}
} // namespace

int MeasureFiles(const std::vector<std::string> &inputPaths, DecodeConsole &console, ConsoleOutput &out) {
    int exitCode = Success;
    std::vector<LoudnessMeter> meters;
    for (size_t i = 0; i < inputPaths.size(); ++i) {
        const std::string name = std::to_string(i + 1);
        Measurement measurement(inputPaths[i], console);
        // When open() refuses the file, measure() is not run and the meter stays unfinished.
        const bool whole = measurement.open() && measurement.measure();
        exitCode = whole ? exitCode : Failure;
        LoudnessMeter &meter = measurement.meter();
        // Asks for a finished meter rather than a whole measurement, so that a partly measured
        // file keeps its figures.
        if (meter.finished()) {
            out.write(LoudnessLine(name, meter.figures()));
            out.write(ReplayGainLine(name, measurement.tags()));
            // The measurement ends with this pass of the loop, so its meter has to move out to
            // reach the joint figures.
            meters.push_back(std::move(meter));
        } else {
            out.write("loudness " + name + " failed\n");
        }
        console.flush();
        out.flush();
    }
    if (inputPaths.size() > 1) {
        // The pointers are taken only now that the list is complete, since a growing vector moves
        // its elements.
        std::vector<const LoudnessMeter *> joined;
        for (const LoudnessMeter &meter : meters)
            joined.push_back(&meter);
        LoudnessFigures album;
        // Covers the finished meters only: if one of three inputs failed, the album is made of the
        // other two and the exit code stays a failure. With no finished meter Joint() returns
        // false.
        if (LoudnessMeter::Joint(joined, album)) {
            out.write(LoudnessLine("album", album));
        } else {
            out.write("loudness album failed\n");
            exitCode = Failure;
        }
    }
    return exitCode;
}
