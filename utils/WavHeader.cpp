#include "WavHeader.h"

#include <string_view>

namespace {
constexpr uint16_t BytesPerSample = 2;

class HeaderBuilder {
public:
    explicit HeaderBuilder(WavHeader &header) : header_(header) {}
    void tag(std::string_view fourLetters) {
        for (char letter : fourLetters)
            header_.bytes.at(header_.size++) = static_cast<unsigned char>(letter);
    }
    // A little-endian number of the given size in bytes.
    void number(uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            header_.bytes.at(header_.size++) = static_cast<unsigned char>(value >> (8 * i));
    }

private:
    WavHeader &header_;
};
} // namespace

WavLayout WavLayoutFor(uint64_t dataBytes) {
    return dataBytes <= RiffDataLimit ? WavLayout::Riff : WavLayout::Rf64;
}

WavHeader BuildWavHeader(WavLayout layout, uint32_t rate, uint16_t channels, uint64_t dataBytes) {
    constexpr uint32_t FormatChunkSize = 16;
    constexpr uint32_t Ds64ChunkSize = 28;
    constexpr uint64_t Unused32 = 0xFFFFFFFF; // a 32-bit size whose true value is in the ds64 chunk
    const uint16_t blockAlign = static_cast<uint16_t>(channels * BytesPerSample);

    WavHeader header;
    HeaderBuilder out(header);
    if (layout == WavLayout::Riff) {
        out.tag("RIFF");
        out.number(4 + 8 + FormatChunkSize + 8 + dataBytes, 4);
        out.tag("WAVE");
    } else {
        out.tag("RF64");
        out.number(Unused32, 4);
        out.tag("WAVE");
        out.tag("ds64");
        out.number(Ds64ChunkSize, 4);
        out.number(4 + 8 + Ds64ChunkSize + 8 + FormatChunkSize + 8 + dataBytes, 8); // RIFF size
        out.number(dataBytes, 8);
        out.number(dataBytes / blockAlign, 8); // sample frames
        out.number(0, 4);                      // no table of other chunk sizes
    }
    out.tag("fmt ");
    out.number(FormatChunkSize, 4);
    out.number(1, 2); // PCM
    out.number(channels, 2);
    out.number(rate, 4);
    out.number(uint64_t{rate} * blockAlign, 4);
    out.number(blockAlign, 2);
    out.number(8 * BytesPerSample, 2);
    out.tag("data");
    out.number(layout == WavLayout::Riff ? dataBytes : Unused32, 4);
    return header;
}
