// Arbitrary bytes read as the tags of an MP3 file: an ID3v2 tag at its start, an ID3v1 tag at its end. The
// reading ends, and the INFO chunk made of what it found is well-formed: items of four letters, each a text
// ended by a zero byte and holding no other, padded to an even size, filling the chunk exactly. The same
// bytes read for their ReplayGain figures (ID3v2 user texts and RVA2, an APEv2 tag at the end) give only
// figures a tag can hold: gains within 64 dB, peaks from 0 to 64.
#include "Id3Frames.h"
#include "InfoChunk.h"
#include "InputFile.h"
#include "ReplayGainTags.h"
#include "ScratchFolder.h"
#include "TagChunks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

uint32_t littleEndian32(const std::vector<unsigned char> &bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

bool isWellFormedInfo(const std::vector<unsigned char> &chunk) {
    if (chunk.empty()) {
        return true;
    }
    if (chunk.size() < 12 || littleEndian32(chunk, 4) != chunk.size() - 8) {
        return false;
    }
    size_t at = 12;
    while (at + 8 <= chunk.size()) {
        const size_t size = littleEndian32(chunk, at + 4);
        const auto text = chunk.begin() + static_cast<std::ptrdiff_t>(at + 8);
        if (size < 2 || at + 8 + size > chunk.size() || text[static_cast<std::ptrdiff_t>(size - 1)] != 0 ||
            std::find(text, text + static_cast<std::ptrdiff_t>(size - 1), 0) !=
                text + static_cast<std::ptrdiff_t>(size - 1)) {
            return false;
        }
        at += 8 + size + (size & 1);
    }
    return at == chunk.size();
}

bool isPlausible(const std::optional<double> &value, double lowest, double highest) {
    return !value || (std::isfinite(*value) && *value >= lowest && *value <= highest);
}

bool isPlausible(const ReplayGainTags &tags) {
    return isPlausible(tags.TrackGain, -64, 64) && isPlausible(tags.AlbumGain, -64, 64) &&
           isPlausible(tags.TrackPeak, 0, 64) && isPlausible(tags.AlbumPeak, 0, 64) &&
           (tags.From == ReplayGainTags::Source::None) == tags.empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = Scratch().write("input.mp3", data, size);
    InputFile input;
    if (!input.open(path)) {
        return 0;
    }
    const TagChunks chunks = ReadTagChunks(input);
    if (!isWellFormedInfo(chunks.info) || chunks.id3Bytes < 0 ||
        chunks.id3Bytes > static_cast<long long>(size) || !isPlausible(ReadReplayGainTags(input))) {
        std::abort();
    }
    return 0;
}
