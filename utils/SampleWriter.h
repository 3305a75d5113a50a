#pragma once

#include "OutputOptions.h"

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
// TPDF noise of one step's peak is added before the rounding: the sum of two independent uniform values,
// which makes the rounding error independent of the signal (no distortion, only a constant noise floor),
// without noise shaping. The noise comes from a generator with a fixed seed, so a decode is repeatable.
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
    uint64_t noiseState_ = 0x9E3779B97F4A7C15u;
    std::vector<unsigned char> converted_;
    size_t convertedBytes_ = 0;
    uint64_t clipped_ = 0;
    double peak_ = 0;
};
