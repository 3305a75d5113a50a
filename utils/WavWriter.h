#pragma once

#include "OutputFile.h"
#include "WavHeader.h"

#include <cstdint>
#include <string>

// Writes a 16-bit PCM WAV file: a header, then the samples as they come. The header is written first with the
// sizes known so far and rewritten with the final sizes at the end, so a file cut off early still has a valid
// header. The layout (RIFF, or RF64 beyond 4 GiB) is chosen from the most data the stream can yield; a header
// with wrapped sizes is never written.
class WavWriter {
public:
    bool open(const std::string &path, FileIdentity input) { return file_.open(path, input); }
    // Writes the first header. maxDataBytes: the most sample data that can follow.
    bool begin(long rate, int channels, uint64_t maxDataBytes);
    bool write(const unsigned char *samples, size_t bytes);
    // Brings the header up to date with the samples written so far.
    bool updateHeader();
    bool finish();
    std::string discard() { return file_.discard(); }
    const std::string &problem() const;

private:
    OutputFile file_;
    WavLayout layout_ = WavLayout::Riff;
    uint32_t rate_ = 0;
    uint16_t channels_ = 0;
    uint64_t dataBytes_ = 0;
    std::string problem_;
};
