#pragma once

#include "OutputOptions.h"
#include "WavHeader.h"

#include <cstdint>

// What the options make of a stream: the WAV file's format and its length. The decode and the check of an
// existing output both take them from here, so that they agree.

// The format of the WAV file for a stream of the given rate and channel count (the most any of its frames
// has).
WavFormat OutputFormat(long streamRate, int streamChannels, const OutputOptions &options);

// The sample frames of a stream of streamFrames at inRate resampled to outRate: streamFrames * outRate /
// inRate rounded to the nearest integer, halves up; streamFrames itself when the rates are equal.
uint64_t ResampledFrames(uint64_t streamFrames, uint32_t inRate, uint32_t outRate);
