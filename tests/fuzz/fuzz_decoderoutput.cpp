// Arbitrary blocks of decoder console output through the parser, as TBatch::ParseDecoderOutput takes each
// block the runner reads and each line in it.
#include "decode/DecoderOutput.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QString buffer;
    const QStringView text = BlockText(reinterpret_cast<const char *>(data), static_cast<int>(size), buffer);
    TLineReader lines(text);
    while (const std::optional<QStringView> line = lines.Next()) {
        if (line->contains(u'\r') || line->contains(u'\n')) {
            std::abort();
        }
        if (IsBlankLine(*line)) {
            continue;
        }
        const std::optional<int> percent = ProgressPercent(ReadProgressNumbers(*line));
        if (percent && (*percent < 0 || *percent > 100)) {
            std::abort();
        }
    }
    return 0;
}
