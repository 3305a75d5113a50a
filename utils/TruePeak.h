#pragma once

#include <cstddef>
#include <vector>

// The true peak of interleaved floating-point frames (ITU-R BS.1770-4, Annex 2): the largest magnitude of the
// signal oversampled 4 times below 96 kHz, 2 times below 192 kHz, not at all above. The interpolation filter
// is the one libebur128 builds (49 taps of a sinc windowed by a Hann window, split into one phase per output
// sample), so the figures are libebur128's; it is run here because libebur128 runs it a sample at a time
// through a ring buffer, which cost three times the decoding. Here each phase runs over a whole block of one
// channel, which the compiler turns into vector instructions.
class TruePeak {
public:
    TruePeak(int channels, long rate);

    void add(const float *samples, size_t frames);
    // The largest magnitude of the oversampled signal so far, over all channels (the last few input samples,
    // which the filter has not reached yet, are left out: the sample peak covers them).
    double peak() const { return largest_; }

private:
    struct Phase {
        std::vector<float> coefficients;
        std::vector<size_t> delays; // of the input sample each coefficient takes, in samples
    };

    int channels_;
    size_t history_ = 0; // the input samples before a block that the filter reaches back to
    std::vector<Phase> phases_;
    std::vector<std::vector<float>> lines_; // per channel: the history, then the block
    std::vector<float> sums_;
    float largest_ = 0;
};
