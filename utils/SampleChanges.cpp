#include "SampleChanges.h"

#include <algorithm>
#include <cstring>

SampleChanges::SampleChanges(uint32_t streamRate, int streamChannels, const OutputOptions &options)
    : inChannels_(streamChannels), mix_(options.channels == 1 && streamChannels == 2),
      duplicate_(options.channels == 2 && streamChannels == 1) {
    if (options.rate != 0 && options.rate != streamRate)
        resampler_ = std::make_unique<Resampler>(streamRate, options.rate, mix_ ? 1 : streamChannels);
}

const std::string &SampleChanges::problem() const {
    static const std::string none;
    return resampler_ != nullptr ? resampler_->problem() : none;
}

const unsigned char *SampleChanges::duplicated(const float *samples, size_t frames) {
    if (!duplicate_) {
        convertedBytes_ = frames * static_cast<size_t>(mix_ ? 1 : inChannels_) * sizeof(float);
        return reinterpret_cast<const unsigned char *>(samples);
    }
    duplicated_.resize(std::max(duplicated_.size(), 2 * frames));
    for (size_t i = 0; i < frames; ++i)
        duplicated_[2 * i] = duplicated_[2 * i + 1] = samples[i];
    convertedBytes_ = 2 * frames * sizeof(float);
    return reinterpret_cast<const unsigned char *>(duplicated_.data());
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
            for (size_t i = 0; i < frames; ++i)
                mixed_[i] = 0.5f * (mixed_[2 * i] + mixed_[2 * i + 1]);
        }
        if (resampler_ == nullptr)
            return duplicated(mixed_.data(), frames);
        input = reinterpret_cast<const unsigned char *>(mixed_.data());
    }
    size_t outFrames = 0;
    const float *resampled = resampler_->process(input, frames, outFrames);
    return duplicated(resampled, outFrames);
}

const unsigned char *SampleChanges::finish() {
    size_t outFrames = 0;
    const float *rest = resampler_ != nullptr ? resampler_->finish(outFrames) : mixed_.data();
    return duplicated(rest, outFrames);
}
