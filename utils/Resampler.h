#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct soxr;

// Converts interleaved 32-bit floating-point samples from one sample rate to another with libsoxr at its very
// high quality (28-bit precision, linear phase: no aliasing, a flat pass band, the same delay for every
// frequency). The output is aligned with the input (the filter's delay taken off) and its length exact: for
// n input sample frames, ResampledFrames(n, inRate, outRate), whatever libsoxr hands out, with its last
// samples flushed out of the filter at the end.
class Resampler {
public:
    Resampler(uint32_t inRate, uint32_t outRate, int channels);
    ~Resampler();
    Resampler(const Resampler &) = delete;
    Resampler &operator=(const Resampler &) = delete;

    // False when libsoxr could not be set up, see problem().
    bool ready() const { return soxr_ != nullptr; }
    const std::string &problem() const { return problem_; }

    // Takes the given sample frames (the bytes of interleaved floats, as the decoder hands them out; libsoxr
    // reads them as such) and returns the output they complete, valid until the next call.
    const float *process(const unsigned char *samples, size_t frames, size_t &outFrames);
    // Ends the input: returns the rest of the output, up to the exact length.
    const float *finish(size_t &outFrames);

private:
    const float *keep(size_t produced, size_t &outFrames);

    soxr *soxr_ = nullptr;
    uint32_t inRate_;
    uint32_t outRate_;
    int channels_;
    uint64_t inFrames_ = 0;
    uint64_t outFrames_ = 0;
    std::vector<float> out_;
    std::string problem_;
};
