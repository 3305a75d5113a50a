#pragma once

#include "OutputOptions.h"
#include "WavHeader.h"

#include <cstdint>
#include <string>

class InputFile;
struct FrameCount;

// How much of the decode a check compares with the samples of the WAV file.
enum class SampleCoverage {
    Spots, // the first and the last frame and a few spread between them
    Whole, // every frame
};

// Whether the sample data of the WAV file (starting at dataStart in output, in the given format) holds the
// input's decode, byte for byte, where the coverage says: the frames are decoded afresh and compared with
// the samples at their place. The count is the input's (CountFrames), whose sample total the WAV file is
// known to hold. A difference found at a spot is confirmed by comparing the whole decode up to it, so that
// a spot is never judged wrong for a decoder state that only a decode from the start gives. Returns an
// empty text when the samples are the decode, otherwise why not. Samples the options change (mixed, copied to
// both channels, resampled) are compared whole, whatever the coverage.
std::string CompareSamples(InputFile &input, const FrameCount &count, InputFile &output, uint64_t dataStart,
                           const WavFormat &format, const OutputOptions &options, SampleCoverage coverage);
