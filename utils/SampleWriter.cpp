#include "SampleWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Adding and taking away 1.5 * 2^52 rounds a double of magnitude below 2^51 to an integer in the machine's
// rounding mode, nearest with ties to even, as libmpg123 rounds; a call of nearbyint per sample would cost
// more than the conversion itself.
constexpr double RoundingShift = 6755399441055744.0;
} // namespace

template <int Bytes> void SampleWriter::toInteger(const unsigned char *floats, size_t count) {
    constexpr double Scale = Bytes == 2 ? 32768.0 : 8388608.0;
    constexpr double Highest = Scale - 1;
    constexpr double Lowest = -Scale;
    unsigned char *out = converted_.data();
    uint64_t clipped = 0;
    float largest = 0;
    for (size_t i = 0; i < count; ++i) {
        float sample = 0;
        std::memcpy(&sample, floats + 4 * i, sizeof sample);
        largest = std::max(largest, std::fabs(sample));
        double rounded = (static_cast<double>(sample) * Scale + RoundingShift) - RoundingShift;
        // Written so that a value that is no number (never seen from libmpg123) becomes silence.
        if (!(rounded >= Lowest && rounded <= Highest)) {
            ++clipped;
            rounded = rounded > Highest ? Highest : rounded < Lowest ? Lowest : 0;
        }
        const auto value = static_cast<int32_t>(rounded);
        for (int byte = 0; byte < Bytes; ++byte)
            out[Bytes * i + static_cast<size_t>(byte)] = static_cast<unsigned char>(value >> (8 * byte));
    }
    clipped_ += clipped;
    peak_ = std::max(peak_, static_cast<double>(largest));
}

const unsigned char *SampleWriter::convert(const unsigned char *floats, size_t bytes) {
    if (format_ == SampleFormat::Float32) {
        convertedBytes_ = bytes;
        return floats;
    }
    const size_t count = bytes / 4;
    convertedBytes_ = count * BytesPerSample(format_);
    if (converted_.size() < convertedBytes_)
        converted_.resize(convertedBytes_);
    if (format_ == SampleFormat::Pcm16)
        toInteger<2>(floats, count);
    else
        toInteger<3>(floats, count);
    return converted_.data();
}
