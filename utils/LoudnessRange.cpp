/*
 * Counts loudness values in a fixed histogram and derives their spread from the counts. add() and
 * join() only raise counts, so the order of values and of joined histograms does not matter;
 * range() works out the gate and percentiles anew at each call.
 */
#include "LoudnessRange.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double AbsoluteGate = -70;
constexpr double Loudest = 30; // louder values count as this loud
constexpr double StepsPerLu = 100;
constexpr size_t Steps = static_cast<size_t>((Loudest - AbsoluteGate) * StepsPerLu);
constexpr double RelativeGate = -20;
constexpr double LowPercentile = 0.10;
constexpr double HighPercentile = 0.95;

// The middle of a step stands for all its values: step 0 is -69.995.
double StepLoudness(size_t step) {
    return AbsoluteGate + (static_cast<double>(step) + 0.5) / StepsPerLu;
}
} // namespace

void LoudnessRange::add(double shortTermLufs) {
    // Written as a negation so that NaN is dropped too, along with the -infinity of silence.
    if (!(shortTermLufs >= AbsoluteGate))
        return;
    if (counts_.empty())
        counts_.resize(Steps);
    const auto step = static_cast<size_t>((std::min(shortTermLufs, Loudest) - AbsoluteGate) * StepsPerLu);
    // A value of exactly 30 gives step 10000, one past the end, and counts in step 9999.
    ++counts_[std::min(step, Steps - 1)];
}

void LoudnessRange::join(const LoudnessRange &other) {
    if (other.counts_.empty())
        return;
    if (counts_.empty())
        counts_.resize(Steps);
    for (size_t step = 0; step < Steps; ++step)
        counts_[step] += other.counts_[step];
}

double LoudnessRange::range() const {
    double power = 0;
    double values = 0;
    for (size_t step = 0; step < counts_.size(); ++step) {
        power += counts_[step] * std::pow(10.0, StepLoudness(step) / 10);
        values += counts_[step];
    }
    // Without values the mean below would be 0 / 0.
    if (values == 0)
        return 0;
    const double gate = 10 * std::log10(power / values) + RelativeGate;
    // A mean of -30 LUFS puts the gate at -50, which is step 2000; a gate below -70 is clamped to
    // step 0.
    const auto first =
        static_cast<size_t>(std::clamp((gate - AbsoluteGate) * StepsPerLu, 0.0, static_cast<double>(Steps)));
    double gated = 0;
    for (size_t step = first; step < counts_.size(); ++step)
        gated += counts_[step];
    // The percentiles as the steps where the count of values up to them first reaches that share.
    const auto percentile = [&](double share) {
        double seen = 0;
        for (size_t step = first; step < counts_.size(); ++step) {
            seen += counts_[step];
            if (seen >= share * gated)
                return StepLoudness(step);
        }
        return StepLoudness(counts_.size() - 1);
    };
    return gated == 0 ? 0 : percentile(HighPercentile) - percentile(LowPercentile);
}
