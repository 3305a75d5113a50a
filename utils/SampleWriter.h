#pragma once

#include "OutputOptions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Turns the decoder's 32-bit floating-point samples (little-endian, full scale at 1.0) into the samples of
// the WAV file. Integer samples are the floating-point value times 2^15 or 2^23, rounded to the nearest
// integer (ties to even) and clipped to the range: for 16 bits exactly what libmpg123's own 16-bit output
// holds. Counts the samples that had to be clipped and keeps the largest magnitude; floating-point samples
// pass unchanged.
//
// With dither (for samples whose values were changed, whose fractions of the integer step carry the signal),
// TPDF noise of one step's peak is added before the rounding: the difference of two independent uniform
// values, which makes the rounding error independent of the signal (no distortion, only a constant noise
// floor), without noise shaping. The noise comes from generators with fixed seeds, so a decode is repeatable.

// The dither's noise, in units of the integer step (-1 to 1): a fixed sequence of values, made a block at a
// time by several independent generators side by side, so that making it runs on vectors.
class TpdfNoise {
public:
    TpdfNoise();
    // The next values of the sequence, at most count of them; count becomes how many were given. They stay
    // valid until the next call.
    const float *take(size_t &count);

private:
    void refill();

    static constexpr size_t Lanes = 16;
    std::array<uint32_t, Lanes> state_;
    std::array<float, 64 * Lanes> values_;
    size_t used_ = values_.size();
};

class SampleWriter {
public:
    explicit SampleWriter(SampleFormat format, bool dither = false)
        : format_(format), dither_(dither && format != SampleFormat::Float32) {}

    // Converts the given samples; the result stays valid until the next call.
    const unsigned char *convert(const unsigned char *floats, size_t bytes);
    // Bytes the last conversion gave.
    size_t convertedBytes() const { return convertedBytes_; }

    uint64_t clippedSamples() const { return clipped_; }
    // The largest magnitude seen, relative to full scale (not kept for floating-point output).
    double peak() const { return peak_; }

private:
    SampleFormat format_;
    bool dither_;
    TpdfNoise noise_;
    std::vector<unsigned char> converted_;
    size_t convertedBytes_ = 0;
    uint64_t clipped_ = 0;
    double peak_ = 0;
};
