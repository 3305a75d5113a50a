#pragma once

#include "OutputOptions.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The header of a WAV file, up to the start of its sample data. A RIFF header holds its sizes in 32 bits,
// which limits the file to RiffSizeLimit bytes after its first 8 (just under 4 GiB); beyond that the RF64
// layout (EBU Tech 3306) takes over, whose ds64 chunk holds the sizes in 64 bits.
//
// PCM files have the plain 44-byte header (RIFF, fmt, data). Floating-point files have an 18-byte fmt chunk
// (WAVE_FORMAT_IEEE_FLOAT, cbSize 0) and a fact chunk with the count of sample frames, which that format
// requires. A chunk of another kind (bext) may go between those and the data chunk.
enum class WavLayout { Riff, Rf64 };

inline constexpr uint64_t RiffSizeLimit = 0xFFFFFFFFu;

struct WavFormat {
    uint32_t rate = 0;
    uint16_t channels = 0;
    SampleFormat samples = SampleFormat::Pcm16;
    uint16_t blockAlign() const { return static_cast<uint16_t>(channels * BytesPerSample(samples)); }
};

struct WavHeader {
    std::vector<unsigned char> bytes;
    size_t size = 0; // of bytes
};

// The bytes of the RIFF header that hold the size of the file (after its first 8 bytes), without a chunk
// before the data chunk.
uint64_t RiffHeaderBytes(SampleFormat samples);

// Where the fmt chunk begins in a header of the layout.
size_t FormatChunkAt(WavLayout layout);

// The layout that can hold dataBytes bytes of samples followed by trailingBytes bytes (a pad byte after odd
// sample data, chunks of other kinds).
WavLayout WavLayoutFor(SampleFormat samples, uint64_t dataBytes, uint64_t trailingBytes);

// The header for dataBytes bytes of samples followed by trailingBytes bytes, with the given chunk (whole,
// with its head and pad byte) before the data chunk.
WavHeader BuildWavHeader(WavLayout layout, const WavFormat &format, uint64_t dataBytes,
                         uint64_t trailingBytes = 0, const std::vector<unsigned char> &chunkBeforeData = {});
