#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The header of a 16-bit PCM WAV file. A RIFF header holds its sizes in 32 bits, which limits the sample data
// to RiffDataLimit bytes (just under 4 GiB); beyond that the RF64 layout (EBU Tech 3306) takes over, whose
// ds64 chunk holds the sizes in 64 bits.
enum class WavLayout { Riff, Rf64 };

inline constexpr uint64_t RiffDataLimit = 0xFFFFFFFFu - 36;

// The layout that can hold dataBytes bytes of samples.
WavLayout WavLayoutFor(uint64_t dataBytes);

struct WavHeader {
    std::array<unsigned char, 80> bytes{};
    size_t size = 0;
};

WavHeader BuildWavHeader(WavLayout layout, uint32_t rate, uint16_t channels, uint64_t dataBytes);
