#pragma once

#include <cstdint>

// How the WAV file holds each sample: 16-bit or 24-bit integers (PCM, clipped to their range), or the
// decoder's own 32-bit floating-point values (never clipped).
enum class SampleFormat { Pcm16, Pcm24, Float32 };

constexpr uint16_t BytesPerSample(SampleFormat format) {
    return format == SampleFormat::Pcm16 ? 2 : format == SampleFormat::Pcm24 ? 3 : 4;
}

// What the command line chooses for the WAV file.
struct OutputOptions {
    SampleFormat samples = SampleFormat::Pcm16;
    bool tags = false; // copy the input's tags into the WAV file
    // Report the clipping of integer samples after the progress. Off in LAME's own form of the command line,
    // whose console output stays exactly LAME's.
    bool clippingReport = false;
};
