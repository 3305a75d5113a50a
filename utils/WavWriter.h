#pragma once

#include "OutputFile.h"
#include "WavHeader.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes a WAV file: a header, the samples as they come, then chunks of other kinds after them. The header is
// written first with the sizes known so far and rewritten with the final sizes at the end, so a file cut off
// early still has a valid header. The layout (RIFF, or RF64 beyond 4 GiB) is chosen from the most data the
// stream can yield and the chunks that follow it; a header with wrapped sizes is never written.
class WavWriter {
public:
    bool open(const std::string &path, FileIdentity input) { return file_.open(path, input); }
    // Writes the first header. maxDataBytes: the most sample data that can follow; trailingBytes: the chunks
    // that follow the samples, which the caller writes in full between endSamples() and finish();
    // chunkBeforeData: a chunk (whole, with its head) that goes before the data chunk.
    bool begin(const WavFormat &format, uint64_t maxDataBytes, uint64_t trailingBytes = 0,
               const std::vector<unsigned char> &chunkBeforeData = {});
    // Changes the chunk before the data chunk for one of the same size, written with the final header.
    void replaceChunkBeforeData(const std::vector<unsigned char> &chunk) { before_ = chunk; }
    bool write(const unsigned char *samples, size_t bytes);
    // Brings the header up to date with the samples written so far.
    bool updateHeader();
    // Ends the sample data (with a pad byte when it is odd), after which the chunks may be written with
    // file(), and then finish() completes the file.
    bool endSamples();
    OutputFile &file() { return file_; }
    bool finish();
    std::string discard() { return file_.discard(); }
    const std::string &problem() const;

private:
    OutputFile file_;
    WavLayout layout_ = WavLayout::Riff;
    WavFormat format_;
    uint64_t dataBytes_ = 0;
    uint64_t trailingBytes_ = 0;
    std::vector<unsigned char> before_;
    bool samplesEnded_ = false;
    std::string problem_;
};
