#include "LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <ebur128.h>
#include <limits>
#include <span>
#include <utility>

namespace {
constexpr int Modes = EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK | EBUR128_MODE_HISTOGRAM;
constexpr unsigned long StepMilliseconds = 100;
constexpr double Silence = -std::numeric_limits<double>::infinity();
// The smallest rate libebur128 accepts; a finished meter is set to it with one channel, which frees its audio
// buffers and keeps its gating blocks.
constexpr unsigned long SmallestRate = 16;

double Decibels(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : Silence;
}

// libebur128 gives -HUGE_VAL for silence; the figures say -infinity, whichever way the library spells it.
double Loudness(double value) {
    return std::isfinite(value) ? value : Silence;
}

// BS.1770's loudness of a mean energy (the channels' weighted mean squares), and back.
constexpr double LoudnessOffset = -0.691;
double EnergyLoudness(double energy) {
    return energy > 0 ? LoudnessOffset + 10 * std::log10(energy) : Silence;
}
double LoudnessEnergy(double loudness) {
    return std::isfinite(loudness) ? std::pow(10.0, (loudness - LoudnessOffset) / 10) : 0;
}

// The mean of the last count of the energies in the ring, whose newest is at the given place.
double MeanEnergy(std::span<const double> ring, size_t newest, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += ring[(newest + ring.size() - i) % ring.size()];
    return sum / static_cast<double>(count);
}
} // namespace

LoudnessMeter::LoudnessMeter(int channels, long rate) : channels_(channels) {
    if (channels < 1 || rate < static_cast<long>(SmallestRate))
        return;
    state_ = ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(rate), Modes);
    // The frames libebur128 reads for a window of 100 ms (99.95 ms at 11025 Hz, where 100 ms is no whole
    // number of frames), so that the blocks tile the stream.
    framesPerStep_ = static_cast<size_t>(rate) * StepMilliseconds / 1000;
    truePeak_ = std::make_unique<TruePeak>(channels, rate);
    figures_.MaxMomentary = Silence;
    figures_.MaxShortTerm = Silence;
}

LoudnessMeter::~LoudnessMeter() {
    if (state_ != nullptr)
        ebur128_destroy(&state_);
}

LoudnessMeter::LoudnessMeter(LoudnessMeter &&other) noexcept
    : state_(std::exchange(other.state_, nullptr)), channels_(other.channels_),
      framesPerStep_(other.framesPerStep_), framesInStep_(other.framesInStep_), steps_(other.steps_),
      blockEnergies_(other.blockEnergies_), truePeak_(std::move(other.truePeak_)), finished_(other.finished_),
      range_(std::move(other.range_)), figures_(other.figures_) {}

LoudnessMeter &LoudnessMeter::operator=(LoudnessMeter &&other) noexcept {
    if (this != &other) {
        if (state_ != nullptr)
            ebur128_destroy(&state_);
        state_ = std::exchange(other.state_, nullptr);
        channels_ = other.channels_;
        framesPerStep_ = other.framesPerStep_;
        framesInStep_ = other.framesInStep_;
        steps_ = other.steps_;
        blockEnergies_ = other.blockEnergies_;
        truePeak_ = std::move(other.truePeak_);
        range_ = std::move(other.range_);
        finished_ = other.finished_;
        figures_ = other.figures_;
    }
    return *this;
}

// The frames go in pieces that end where a 100 ms step ends, where the momentary and short-term windows are
// read, as a meter shows them.
bool LoudnessMeter::add(const float *samples, size_t frames) {
    if (state_ == nullptr || finished_)
        return false;
    while (frames > 0) {
        const size_t piece = std::min(frames, framesPerStep_ - framesInStep_);
        if (!addAligned(samples, piece))
            return false;
        samples += piece * static_cast<size_t>(channels_);
        frames -= piece;
    }
    return true;
}

bool LoudnessMeter::addAligned(const float *samples, size_t frames) {
    if (ebur128_add_frames_float(state_, samples, frames) != EBUR128_SUCCESS)
        return false;
    truePeak_->add(samples, frames);
    framesInStep_ += frames;
    return framesInStep_ < framesPerStep_ || endStep();
}

// The windows that end with the step: before the first 400 ms and 3 s, the blocks not yet filled count as
// silence, as in libebur128's own windows.
bool LoudnessMeter::endStep() {
    framesInStep_ = 0;
    double block = Silence;
    if (ebur128_loudness_window(state_, StepMilliseconds, &block) != EBUR128_SUCCESS)
        return false;
    const size_t newest = steps_ % StepsPerShortTerm;
    blockEnergies_[newest] = LoudnessEnergy(block);
    const double momentary = EnergyLoudness(MeanEnergy(blockEnergies_, newest, StepsPerMomentary));
    const double shortTerm = EnergyLoudness(MeanEnergy(blockEnergies_, newest, StepsPerShortTerm));
    figures_.MaxMomentary = std::max(figures_.MaxMomentary, momentary);
    figures_.MaxShortTerm = std::max(figures_.MaxShortTerm, shortTerm);
    if (++steps_ >= StepsPerShortTerm)
        range_.add(shortTerm);
    return true;
}

bool LoudnessMeter::finish() {
    if (state_ == nullptr || finished_)
        return finished_;
    double integrated = Silence;
    if (ebur128_loudness_global(state_, &integrated) != EBUR128_SUCCESS)
        return false;
    double samplePeak = 0;
    for (unsigned channel = 0; channel < static_cast<unsigned>(channels_); ++channel) {
        double sample = 0;
        if (ebur128_sample_peak(state_, channel, &sample) != EBUR128_SUCCESS)
            return false;
        samplePeak = std::max(samplePeak, sample);
    }
    // As libebur128 gives it: never below the sample peak.
    const double truePeak = std::max(samplePeak, truePeak_->peak());
    truePeak_.reset();
    figures_.Integrated = Loudness(integrated);
    figures_.Range = range_.range();
    figures_.SamplePeak = Decibels(samplePeak);
    figures_.TruePeak = Decibels(truePeak);
    finished_ = true;
    if (ebur128_change_parameters(state_, 1, SmallestRate) == EBUR128_ERROR_NOMEM)
        ebur128_destroy(&state_);
    return true;
}

bool LoudnessMeter::Joint(const std::vector<const LoudnessMeter *> &meters, LoudnessFigures &joint) {
    std::vector<ebur128_state *> states;
    LoudnessRange range;
    joint = {};
    joint.SamplePeak = joint.TruePeak = joint.MaxMomentary = joint.MaxShortTerm = Silence;
    for (const LoudnessMeter *meter : meters) {
        if (meter->state_ == nullptr || !meter->finished_)
            return false;
        states.push_back(meter->state_);
        range.join(meter->range_);
        const LoudnessFigures &figures = meter->figures_;
        joint.SamplePeak = std::max(joint.SamplePeak, figures.SamplePeak);
        joint.TruePeak = std::max(joint.TruePeak, figures.TruePeak);
        joint.MaxMomentary = std::max(joint.MaxMomentary, figures.MaxMomentary);
        joint.MaxShortTerm = std::max(joint.MaxShortTerm, figures.MaxShortTerm);
    }
    double integrated = Silence;
    if (states.empty() ||
        ebur128_loudness_global_multiple(states.data(), states.size(), &integrated) != EBUR128_SUCCESS)
        return false;
    joint.Integrated = Loudness(integrated);
    joint.Range = range.range();
    return true;
}
