#include "SampleWriter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

// The floats libmpg123 hands out (forced little-endian) and the samples of a WAV file are read and written in
// the machine's own order.
static_assert(std::endian::native == std::endian::little);

namespace {
// Adding and taking away 1.5 * 2^23 (in float) or 1.5 * 2^52 (in double) rounds a number of magnitude below
// 2^22 or 2^51 to an integer in the machine's rounding mode, nearest with ties to even, as libmpg123 rounds;
// larger ones (far beyond full scale) stay beyond the range and are clipped all the same. A call of nearbyint
// per sample would cost more than the conversion itself; this way the loop runs on vectors.
template <int Bytes> struct Rounding;
template <> struct Rounding<2> {
    using Real = float;
    static constexpr float Shift = 12582912.0f;
};
template <> struct Rounding<3> {
    using Real = double;
    static constexpr double Shift = 6755399441055744.0;
};

// What one conversion found.
struct Findings {
    uint32_t clipped = 0;
    uint32_t largest = 0; // the largest magnitude as a float's bits
};

// Merges the findings of consecutive parts.
Findings operator+(Findings a, Findings b) {
    return {a.clipped + b.clipped, std::max(a.largest, b.largest)};
}

// Converts count samples, adding noise[i] (in units of the integer step) to sample i when Dithered. The
// magnitudes compare as their bit patterns without the sign, which unlike floats the loop can compare on
// vectors.
template <int Bytes, bool Dithered>
inline Findings ToInteger(const unsigned char *floats, unsigned char *out, size_t count, const float *noise) {
    using Real = typename Rounding<Bytes>::Real;
    constexpr Real Shift = Rounding<Bytes>::Shift;
    constexpr Real Scale = Bytes == 2 ? 32768 : 8388608;
    constexpr Real Highest = Scale - 1;
    constexpr Real Lowest = -Scale;
    Findings findings;
    for (size_t i = 0; i < count; ++i) {
        float sample = 0;
        std::memcpy(&sample, floats + 4 * i, sizeof sample);
        findings.largest = std::max(findings.largest, std::bit_cast<uint32_t>(sample) & 0x7fffffffu);
        Real scaled = static_cast<Real>(sample) * Scale;
        if constexpr (Dithered)
            scaled += static_cast<Real>(noise[i]);
        const Real rounded = (scaled + Shift) - Shift;
        // In this order a value that is no number (never seen from libmpg123) becomes the lowest, as in
        // libmpg123's own 16-bit output, and counts as clipped.
        const Real limited = std::min(Highest, std::max(Lowest, rounded));
        findings.clipped += limited != rounded ? 1 : 0;
        const auto value = static_cast<int32_t>(limited);
        if constexpr (Bytes == 2) {
            const auto sample16 = static_cast<int16_t>(value);
            std::memcpy(out + 2 * i, &sample16, sizeof sample16);
        } else {
            out[3 * i] = static_cast<unsigned char>(value);
            out[3 * i + 1] = static_cast<unsigned char>(value >> 8);
            out[3 * i + 2] = static_cast<unsigned char>(value >> 16);
        }
    }
    return findings;
}

// The 16-bit conversions run on every decode; with AVX2, where the processor has it, they take a third of the
// time they take with the SSE2 every x86-64 processor has.
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
Findings
ToPcm16(const unsigned char *floats, unsigned char *out, size_t count) {
    return ToInteger<2, false>(floats, out, count, nullptr);
}

#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
Findings
ToDitheredPcm16(const unsigned char *floats, unsigned char *out, size_t count, const float *noise) {
    return ToInteger<2, true>(floats, out, count, noise);
}
} // namespace

TpdfNoise::TpdfNoise() {
    // Distinct seeds, none of them 0 (which xorshift never leaves).
    uint32_t seed = 0x9E3779B9u;
    for (uint32_t &lane : state_) {
        lane = seed;
        seed = seed * 1664525u + 1013904223u;
    }
}

const float *TpdfNoise::take(size_t &count) {
    if (used_ == values_.size())
        refill();
    const float *values = values_.data() + used_;
    count = std::min(count, values_.size() - used_);
    used_ += count;
    return values;
}

// Each lane steps its xorshift generator twice per value: the difference of two independent uniform values
// (24 bits each, which the vector units turn into floats exactly) has the triangular distribution.
void TpdfNoise::refill() {
    constexpr float Unit = 1.0f / 16777216.0f;
    for (size_t i = 0; i < values_.size(); i += Lanes) {
        for (size_t lane = 0; lane < Lanes; ++lane) {
            uint32_t x = state_[lane];
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            const auto first = static_cast<int32_t>(x >> 8);
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            const auto second = static_cast<int32_t>(x >> 8);
            state_[lane] = x;
            values_[i + lane] = static_cast<float>(first - second) * Unit;
        }
    }
    used_ = 0;
}

const unsigned char *SampleWriter::convert(const unsigned char *floats, size_t bytes) {
    if (format_ == SampleFormat::Float32) {
        convertedBytes_ = bytes;
        return floats;
    }
    const size_t count = bytes / 4;
    const size_t width = BytesPerSample(format_);
    convertedBytes_ = count * width;
    if (converted_.size() < convertedBytes_)
        converted_.resize(convertedBytes_);
    Findings findings;
    if (!dither_) {
        findings = format_ == SampleFormat::Pcm16
                       ? ToPcm16(floats, converted_.data(), count)
                       : ToInteger<3, false>(floats, converted_.data(), count, nullptr);
    }
    // With dither, a block of noise at a time: its values are taken in order whatever the parts handed in.
    for (size_t done = 0; dither_ && done < count;) {
        size_t part = count - done;
        const float *noise = noise_.take(part);
        const unsigned char *in = floats + 4 * done;
        unsigned char *out = converted_.data() + width * done;
        findings = findings + (format_ == SampleFormat::Pcm16 ? ToDitheredPcm16(in, out, part, noise)
                                                              : ToInteger<3, true>(in, out, part, noise));
        done += part;
    }
    clipped_ += findings.clipped;
    peak_ = std::max(peak_, static_cast<double>(std::bit_cast<float>(findings.largest)));
    return converted_.data();
}
