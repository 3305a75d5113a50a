/*
 * Lays out a WAV header in memory, field by field, and tells whether a file's sizes fit the RIFF
 * layout. BuildWavHeader takes the layout as given: the caller asks WavLayoutFor first, since a
 * size too big for 32 bits would lose its upper bytes in a RIFF header. Both count with
 * RiffHeaderBytes, so a change to the chunks written here must be matched in ChunkBytesBeforeData.
 */
#include "WavHeader.h"

#include <string_view>

namespace {
constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint32_t PcmFormatChunk = 16;
constexpr uint32_t FloatFormatChunk = 18; // with cbSize, which is 0
constexpr uint32_t FactChunk = 4;
constexpr uint32_t Ds64Chunk = 28;
constexpr uint64_t Unused32 = 0xFFFFFFFF; // a 32-bit size whose true value is in the ds64 chunk

class HeaderBuilder {
public:
    explicit HeaderBuilder(WavHeader &header) : header_(header) {}
    void tag(std::string_view fourLetters) {
        for (char letter : fourLetters)
            header_.bytes.push_back(static_cast<unsigned char>(letter));
    }
    // A little-endian number of the given size in bytes.
    void number(uint64_t value, int size) {
        // Lowest byte first; bytes of the value beyond size are dropped. number(44100, 4) appends
        // 44 AC 00 00 in hex.
        for (int i = 0; i < size; ++i)
            header_.bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
    void chunk(const std::vector<unsigned char> &bytes) {
        header_.bytes.insert(header_.bytes.end(), bytes.begin(), bytes.end());
    }

private:
    WavHeader &header_;
};

bool IsFloat(SampleFormat samples) {
    return samples == SampleFormat::Float32;
}

// The chunks after "WAVE" up to the data chunk's head, in a RIFF layout.
uint64_t ChunkBytesBeforeData(SampleFormat samples) {
    return IsFloat(samples) ? 8 + FloatFormatChunk + 8 + FactChunk + 8 : 8 + PcmFormatChunk + 8;
}
} // namespace

// The 4 is for "WAVE": 4 + 32 = 36 for PCM, 4 + 46 = 50 for floating point.
uint64_t RiffHeaderBytes(SampleFormat samples) {
    return 4 + ChunkBytesBeforeData(samples);
}

size_t FormatChunkAt(WavLayout layout) {
    return layout == WavLayout::Riff ? 12 : 12 + 8 + Ds64Chunk;
}

// A chunk before the data must be counted in trailingBytes, as nothing else here allows for it.
// PCM stays RIFF while dataBytes + trailingBytes is at most 4294967295 - 36 = 4294967259.
WavLayout WavLayoutFor(SampleFormat samples, uint64_t dataBytes, uint64_t trailingBytes) {
    return RiffHeaderBytes(samples) + dataBytes + trailingBytes <= RiffSizeLimit ? WavLayout::Riff
                                                                                 : WavLayout::Rf64;
}

WavHeader BuildWavHeader(WavLayout layout, const WavFormat &format, uint64_t dataBytes,
                         uint64_t trailingBytes, const std::vector<unsigned char> &chunkBeforeData) {
    const uint16_t blockAlign = format.blockAlign();
    // With no channels blockAlign is 0, which must not reach the division.
    const uint64_t sampleFrames = blockAlign > 0 ? dataBytes / blockAlign : 0;
    const bool isFloat = IsFloat(format.samples);
    const uint64_t riffSize =
        RiffHeaderBytes(format.samples) + chunkBeforeData.size() + dataBytes + trailingBytes;

    WavHeader header;
    HeaderBuilder out(header);
    if (layout == WavLayout::Riff) {
        out.tag("RIFF");
        out.number(riffSize, 4);
        out.tag("WAVE");
    } else {
        out.tag("RF64");
        out.number(Unused32, 4);
        out.tag("WAVE");
        out.tag("ds64");
        out.number(Ds64Chunk, 4);
        // riffSize leaves out the ds64 chunk, so its 8-byte head and 28 bytes are added here: 1036
        // becomes 1072.
        out.number(riffSize + 8 + Ds64Chunk, 8); // RIFF size
        out.number(dataBytes, 8);
        out.number(sampleFrames, 8);
        out.number(0, 4); // no table of other chunk sizes
    }
    out.tag("fmt ");
    out.number(isFloat ? FloatFormatChunk : PcmFormatChunk, 4);
    out.number(isFloat ? FormatFloat : FormatPcm, 2);
    out.number(format.channels, 2);
    out.number(format.rate, 4);
    out.number(uint64_t{format.rate} * blockAlign, 4);
    out.number(blockAlign, 2);
    out.number(8 * BytesPerSample(format.samples), 2);
    if (isFloat) {
        out.number(0, 2); // cbSize
        out.tag("fact");
        out.number(FactChunk, 4);
        out.number(layout == WavLayout::Riff ? sampleFrames : Unused32, 4);
    }
    // Copied as it is, being already counted in riffSize.
    out.chunk(chunkBeforeData);
    out.tag("data");
    out.number(layout == WavLayout::Riff ? dataBytes : Unused32, 4);
    header.size = header.bytes.size();
    return header;
}
