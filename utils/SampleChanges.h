#pragma once

#include "OutputOptions.h"
#include "Resampler.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What the options change in the decoded samples (interleaved 32-bit floating-point values) before they are
// written: two channels mixed to one (their mean, which cannot exceed the louder of the two), the sample
// rate converted (see Resampler), a gain applied (a factor on every sample, in floating point), one channel
// put on both channels of a stereo file. Mixing comes first and the copy to two channels last, so that the
// resampler and the gain have as few channels to work on as they can.
class SampleChanges {
public:
    SampleChanges(uint32_t streamRate, int streamChannels, const OutputOptions &options);

    // Whether the options change the samples at all; without, they need not pass through here.
    bool changesAnything() const { return changesValues() || duplicate_; }
    // Whether the sample values change (mixed, resampled or gained), which calls for dither on integer
    // output; a copy to both channels changes none.
    bool changesValues() const { return mix_ || resampler_ != nullptr || factor_ != 1; }
    // False with the reason in problem() when the resampler cannot work.
    bool ready() const { return resampler_ == nullptr || resampler_->ready(); }
    const std::string &problem() const;

    // Changes the given bytes of samples; the result, of convertedBytes(), stays valid until the next call.
    const unsigned char *convert(const unsigned char *floats, size_t bytes);
    // Ends the samples: the resampler's last output, if any.
    const unsigned char *finish();
    size_t convertedBytes() const { return convertedBytes_; }

private:
    const unsigned char *shaped(const float *samples, size_t frames);

    int inChannels_;
    bool mix_;
    bool duplicate_;
    float factor_; // the gain as a factor
    std::unique_ptr<Resampler> resampler_;
    std::vector<float> mixed_;
    std::vector<float> shaped_;
    size_t convertedBytes_ = 0;
};
