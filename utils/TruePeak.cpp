#include "TruePeak.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace {
constexpr int Taps = 49;
// Coefficients this close to 0 (the sinc's zeros) are left out, as libebur128 leaves them out.
constexpr double AlmostZero = 0.000001;

int Oversampling(long rate) {
    return rate < 96000 ? 4 : rate < 192000 ? 2 : 1;
}

// The magnitudes compare as the bits of the floats without their sign: an integer maximum, which the compiler
// turns into vector instructions where a floating-point one (with its rules for NaN) stays a loop.
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
uint32_t
LargestMagnitude(const float *values, size_t count) {
    uint32_t largest = 0;
    for (size_t i = 0; i < count; ++i)
        largest = std::max(largest, std::bit_cast<uint32_t>(values[i]) & 0x7fffffffu);
    return largest;
}

// sums[n] = the sum over the coefficients of coefficient * line[end + n - delay], for n below count.
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void
Filter(const float *line, size_t end, const float *coefficients, const size_t *delays, size_t taps, float *sums,
       size_t count) {
    std::fill(sums, sums + count, 0.0f);
    for (size_t t = 0; t < taps; ++t) {
        const float coefficient = coefficients[t];
        const float *from = line + end - delays[t];
        for (size_t n = 0; n < count; ++n)
            sums[n] += coefficient * from[n];
    }
}
} // namespace

TruePeak::TruePeak(int channels, long rate) : channels_(std::max(channels, 0)) {
    const int factor = Oversampling(rate);
    if (factor > 1) {
        phases_.resize(static_cast<size_t>(factor));
        for (int j = 0; j < Taps; ++j) {
            const double m = j - (Taps - 1) / 2.0;
            const double x = m * std::numbers::pi / factor;
            double c = std::abs(m) > AlmostZero ? std::sin(x) / x : 1.0;
            c *= 0.5 * (1 - std::cos(2 * std::numbers::pi * j / (Taps - 1)));
            if (std::abs(c) <= AlmostZero)
                continue;
            Phase &phase = phases_[static_cast<size_t>(j % factor)];
            phase.coefficients.push_back(static_cast<float>(c));
            phase.delays.push_back(static_cast<size_t>(j / factor));
        }
        history_ = static_cast<size_t>((Taps + factor - 1) / factor - 1);
    }
    lines_.assign(static_cast<size_t>(channels_), std::vector<float>(history_, 0.0f));
}

void TruePeak::add(const float *samples, size_t frames) {
    const auto channels = static_cast<size_t>(channels_);
    sums_.resize(std::max(sums_.size(), frames));
    uint32_t largest = std::bit_cast<uint32_t>(largest_);
    for (size_t channel = 0; channel < channels; ++channel) {
        std::vector<float> &line = lines_[channel];
        line.resize(history_ + frames);
        for (size_t i = 0; i < frames; ++i)
            line[history_ + i] = samples[i * channels + channel];
        if (phases_.empty())
            largest = std::max(largest, LargestMagnitude(line.data() + history_, frames));
        for (const Phase &phase : phases_) {
            Filter(line.data(), history_, phase.coefficients.data(), phase.delays.data(),
                   phase.coefficients.size(), sums_.data(), frames);
            largest = std::max(largest, LargestMagnitude(sums_.data(), frames));
        }
        // The last samples stay for the next block.
        std::memmove(line.data(), line.data() + frames, history_ * sizeof(float));
    }
    largest_ = std::bit_cast<float>(largest);
}
