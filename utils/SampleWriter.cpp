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

// No noise: the plain rounding, bit-exact with libmpg123's.
struct NoDither {
    static constexpr bool Adds = false;
};

// TPDF noise in units of the integer step, from -1 to 1: two uniform values of 32 bits each, taken from one
// 64-bit number of an xorshift* generator, one subtracted from the other.
struct TpdfDither {
    static constexpr bool Adds = true;
    uint64_t state;
    template <typename Real> Real next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        const uint64_t bits = state * 0x2545F4914F6CDD1Du;
        const auto first = static_cast<int64_t>(bits >> 32);
        const auto second = static_cast<int64_t>(bits & 0xFFFFFFFFu);
        return static_cast<Real>(first - second) * static_cast<Real>(1.0 / 4294967296.0);
    }
};

// The magnitudes compare as their bit patterns without the sign, which unlike floats the loop can compare on
// vectors.
template <int Bytes, typename Noise>
inline Findings ToInteger(const unsigned char *floats, unsigned char *out, size_t count, Noise &noise) {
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
        if constexpr (Noise::Adds)
            scaled += noise.template next<Real>();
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

// The 16-bit conversion runs on every decode; with AVX2, where the processor has it, it takes a third of the
// time it takes with the SSE2 every x86-64 processor has.
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
Findings
ToPcm16(const unsigned char *floats, unsigned char *out, size_t count) {
    NoDither none;
    return ToInteger<2>(floats, out, count, none);
}
} // namespace

const unsigned char *SampleWriter::convert(const unsigned char *floats, size_t bytes) {
    if (format_ == SampleFormat::Float32) {
        convertedBytes_ = bytes;
        return floats;
    }
    const size_t count = bytes / 4;
    convertedBytes_ = count * BytesPerSample(format_);
    if (converted_.size() < convertedBytes_)
        converted_.resize(convertedBytes_);
    Findings findings;
    if (dither_) {
        TpdfDither noise{noiseState_};
        findings = format_ == SampleFormat::Pcm16 ? ToInteger<2>(floats, converted_.data(), count, noise)
                                                  : ToInteger<3>(floats, converted_.data(), count, noise);
        noiseState_ = noise.state;
    } else if (format_ == SampleFormat::Pcm16) {
        findings = ToPcm16(floats, converted_.data(), count);
    } else {
        NoDither none;
        findings = ToInteger<3>(floats, converted_.data(), count, none);
    }
    clipped_ += findings.clipped;
    peak_ = std::max(peak_, static_cast<double>(std::bit_cast<float>(findings.largest)));
    return converted_.data();
}
