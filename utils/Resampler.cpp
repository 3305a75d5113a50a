#include "Resampler.h"

#include "OutputShape.h"

#include <algorithm>
#include <soxr.h>

namespace {
// Output room for a call's input: the ratio of the rates, and the samples the filter may still hold.
size_t OutputRoom(size_t frames, uint32_t inRate, uint32_t outRate) {
    return static_cast<size_t>(static_cast<double>(frames) * outRate / inRate) + 1024;
}
} // namespace

Resampler::Resampler(uint32_t inRate, uint32_t outRate, int channels)
    : inRate_(inRate), outRate_(outRate), channels_(channels) {
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_VHQ | SOXR_LINEAR_PHASE, 0);
    // One thread: the batch runs several decoders at once where it wants more cores busy.
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    soxr_error_t error = nullptr;
    soxr_ = soxr_create(inRate, outRate, static_cast<unsigned>(channels), &error, &io, &quality, &runtime);
    if (soxr_ == nullptr)
        problem_ = std::string("the resampler cannot start: ") + (error != nullptr ? error : "unknown error");
}

Resampler::~Resampler() {
    soxr_delete(soxr_);
}

// Keeps the produced output up to the exact length of the input so far.
const float *Resampler::keep(size_t produced, size_t &outFrames) {
    const uint64_t allowed = ResampledFrames(inFrames_, inRate_, outRate_);
    outFrames = static_cast<size_t>(std::min<uint64_t>(produced, allowed - std::min(allowed, outFrames_)));
    outFrames_ += outFrames;
    return out_.data();
}

const float *Resampler::process(const unsigned char *samples, size_t frames, size_t &outFrames) {
    const auto channels = static_cast<size_t>(channels_);
    const size_t frameBytes = channels * sizeof(float);
    size_t taken = 0;
    size_t produced = 0;
    while (taken < frames) {
        const size_t room = OutputRoom(frames - taken, inRate_, outRate_);
        out_.resize(std::max(out_.size(), (produced + room) * channels));
        size_t used = 0;
        size_t got = 0;
        soxr_process(soxr_, samples + taken * frameBytes, frames - taken, &used,
                     out_.data() + produced * channels, room, &got);
        if (used == 0 && got == 0) {
            problem_ = "the resampler takes no more samples";
            break;
        }
        taken += used;
        produced += got;
    }
    inFrames_ += frames;
    return keep(produced, outFrames);
}

const float *Resampler::finish(size_t &outFrames) {
    const auto channels = static_cast<size_t>(channels_);
    const uint64_t total = ResampledFrames(inFrames_, inRate_, outRate_);
    const auto missing = static_cast<size_t>(total - std::min(total, outFrames_));
    // Should libsoxr hand out fewer than the exact length, the rest stays silent.
    out_.assign(std::max(out_.size(), missing * channels), 0.0f);
    size_t produced = 0;
    while (produced < missing) {
        size_t got = 0;
        soxr_process(soxr_, nullptr, 0, nullptr, out_.data() + produced * channels, missing - produced, &got);
        if (got == 0)
            break;
        produced += got;
    }
    outFrames = missing;
    outFrames_ += missing;
    return out_.data();
}
