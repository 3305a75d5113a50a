/*
 * Runs decoded floats through mixing, resampling, gain and channel doubling, in that order,
 * skipping the steps the options leave out. convert() handles one block and finish() drains the
 * resampler after the last one; both end in shaped(), which also sets convertedBytes_. The
 * returned pointer may lead into mixed_, shaped_ or the resampler's own buffer, so it must be used
 * before the next call.
 */
#include "SampleChanges.h"

#include <algorithm>
#include <cmath>
#include <cstring>

SampleChanges::SampleChanges(uint32_t streamRate, int streamChannels, const OutputOptions &options)
    : inChannels_(streamChannels), mix_(options.channels == 1 && streamChannels == 2),
      duplicate_(options.channels == 2 && streamChannels == 1),
      factor_(static_cast<float>(std::pow(10.0, options.gain / 20))) {
    // The resampler runs after the mix, so a mixed stream gives it one channel.
    if (options.rate != 0 && options.rate != streamRate)
        resampler_ = std::make_unique<Resampler>(streamRate, options.rate, mix_ ? 1 : streamChannels);
}

const std::string &SampleChanges::problem() const {
    static const std::string none;
    return resampler_ != nullptr ? resampler_->problem() : none;
}

// The last steps: the gain, and the copy of one channel to two.
const unsigned char *SampleChanges::shaped(const float *samples, size_t frames) {
    const size_t count = frames * static_cast<size_t>(mix_ ? 1 : inChannels_);
    // A gain of 0 gives a factor of exactly 1, so the samples can go back uncopied.
    if (!duplicate_ && factor_ == 1) {
        convertedBytes_ = count * sizeof(float);
        return reinterpret_cast<const unsigned char *>(samples);
    }
    const size_t copies = duplicate_ ? 2 : 1;
    shaped_.resize(std::max(shaped_.size(), copies * count));
    for (size_t i = 0; i < count; ++i) {
        const float value = samples[i] * factor_;
        // With one copy both writes hit the same element; with two, sample 3 goes to 6 and 7.
        shaped_[copies * i] = value;
        shaped_[copies * i + copies - 1] = value;
    }
    convertedBytes_ = copies * count * sizeof(float);
    return reinterpret_cast<const unsigned char *>(shaped_.data());
}

const unsigned char *SampleChanges::convert(const unsigned char *floats, size_t bytes) {
    const size_t frames = bytes / sizeof(float) / static_cast<size_t>(inChannels_);
    // The resampler takes the decoder's bytes as they are; to be mixed or copied here, they are copied into
    // floats first, as they may be read as floats only once they are.
    const unsigned char *input = floats;
    if (mix_ || resampler_ == nullptr) {
        mixed_.resize(std::max(mixed_.size(), frames * static_cast<size_t>(inChannels_)));
        std::memcpy(mixed_.data(), floats, frames * static_cast<size_t>(inChannels_) * sizeof(float));
        if (mix_) {
            // Mixing in place works because the write never overtakes the reads: frame 1 reads 2
            // and 3 and writes 1.
            for (size_t i = 0; i < frames; ++i)
                mixed_[i] = 0.5f * (mixed_[2 * i] + mixed_[2 * i + 1]);
        }
        if (resampler_ == nullptr)
            return shaped(mixed_.data(), frames);
        input = reinterpret_cast<const unsigned char *>(mixed_.data());
    }
    size_t outFrames = 0;
    const float *resampled = resampler_->process(input, frames, outFrames);
    return shaped(resampled, outFrames);
}

const unsigned char *SampleChanges::finish() {
    size_t outFrames = 0;
    // Without a resampler outFrames stays 0, so the result is empty.
    const float *rest = resampler_ != nullptr ? resampler_->finish(outFrames) : mixed_.data();
    return shaped(rest, outFrames);
}
