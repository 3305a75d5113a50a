#include "OutputShape.h"

WavFormat OutputFormat(long streamRate, int streamChannels, const OutputOptions &options) {
    return {options.rate != 0 ? options.rate : static_cast<uint32_t>(streamRate),
            options.channels != 0 ? options.channels : static_cast<uint16_t>(streamChannels),
            options.samples};
}

uint64_t ResampledFrames(uint64_t streamFrames, uint32_t inRate, uint32_t outRate) {
    if (inRate == outRate || inRate == 0)
        return streamFrames;
    // Whole seconds of the input and the rest apart, so that no product overflows.
    const uint64_t seconds = streamFrames / inRate;
    const uint64_t rest = streamFrames % inRate;
    return seconds * outRate + (rest * outRate * 2 + inRate) / (2 * uint64_t{inRate});
}
