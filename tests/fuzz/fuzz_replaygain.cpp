// Arbitrary bytes read as an MP3 file's ReplayGain tags: ID3v2 user text and RVA2 frames at its start, an
// APEv2 tag at its end. The reading ends, and every figure it gives is one a tag can hold: a gain within
// ±64 dB, a peak from 0 to 64 (RVA2 gains and peaks within what their bits can write).
#include "InputFile.h"
#include "ReplayGainTags.h"
#include "ScratchFolder.h"

#include <cmath>
#include <cstdlib>

namespace {

bool plausible(const std::optional<double> &value, double lowest, double highest) {
    return !value || (std::isfinite(*value) && *value >= lowest && *value <= highest);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = Scratch().write("input.mp3", data, size);
    InputFile input;
    if (!input.open(path)) {
        return 0;
    }
    const ReplayGainTags tags = ReadReplayGainTags(input);
    // RVA2 writes gains in 1/512 dB in 16 bits and peaks up to 2^32 / (2^31 - 1).
    if (!plausible(tags.TrackGain, -64, 64) || !plausible(tags.AlbumGain, -64, 64) ||
        !plausible(tags.TrackPeak, 0, 64) || !plausible(tags.AlbumPeak, 0, 64) ||
        (tags.From == ReplayGainTags::Source::None) != tags.empty()) {
        std::abort();
    }
    return 0;
}
