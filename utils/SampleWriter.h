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
class SampleWriter {
public:
    explicit SampleWriter(SampleFormat format) : format_(format) {}

    // Converts the given samples; the result stays valid until the next call.
    const unsigned char *convert(const unsigned char *floats, size_t bytes);
    // Bytes the last conversion gave.
    size_t convertedBytes() const { return convertedBytes_; }
    // Bytes of output for the given bytes of floating-point samples.
    uint64_t outputBytes(uint64_t floatBytes) const { return floatBytes / 4 * BytesPerSample(format_); }

    uint64_t clippedSamples() const { return clipped_; }
    // The largest magnitude seen, relative to full scale (not kept for floating-point output).
    double peak() const { return peak_; }

private:
    template <int Bytes> void toInteger(const unsigned char *floats, size_t count);

    SampleFormat format_;
    std::vector<unsigned char> converted_;
    size_t convertedBytes_ = 0;
    uint64_t clipped_ = 0;
    double peak_ = 0;
};
