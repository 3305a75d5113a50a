#pragma once

#include <cstdint>

// How the WAV file holds each sample: 16-bit or 24-bit integers (PCM, clipped to their range), or the
// decoder's own 32-bit floating-point values (never clipped).
enum class SampleFormat { Pcm16, Pcm24, Float32 };

constexpr uint16_t BytesPerSample(SampleFormat format) {
    return format == SampleFormat::Pcm16 ? 2 : format == SampleFormat::Pcm24 ? 3 : 4;
}

// The sample rates the WAV file may be given.
inline constexpr uint32_t LowestRate = 8000;
inline constexpr uint32_t HighestRate = 192000;

// The gains in dB the samples may be given.
inline constexpr double LowestGain = -96;
inline constexpr double HighestGain = 96;

// The ceilings in dBTP a ReplayGain gain may be lowered to.
inline constexpr double LowestCeiling = -96;
inline constexpr double HighestCeiling = 0;

// Which gain of the input's ReplayGain tags is applied: none, the track's, the album's (else the track's).
enum class ReplayGainMode { Off, Track, Album };

// What the command line chooses for the WAV file.
struct OutputOptions {
    SampleFormat samples = SampleFormat::Pcm16;
    bool tags = false;     // copy the input's tags into the WAV file
    uint32_t rate = 0;     // samples per second; 0: the stream's own
    uint16_t channels = 0; // 1: mono, 2: stereo; 0: as the stream
    bool dither = true;    // TPDF dither on integer samples that were changed (resampled, mixed, gained)
    double gain = 0;       // dB applied to the samples after resampling and mixing; 0: none
    ReplayGainMode replayGain = ReplayGainMode::Off; // with Track or Album, gain comes from the tags
    double ceiling = -1; // dBFS the tagged peak plus the ReplayGain gain may reach
    bool bext = false;   // write a broadcast WAV chunk (bext) with the loudness of the samples written
};
