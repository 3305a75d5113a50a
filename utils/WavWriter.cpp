/*
 * Streams samples to a file and counts their bytes, from which each rewritten header gets its
 * sizes. begin() settles the layout for good: an RF64 header is 36 bytes longer than a RIFF one,
 * so changing over later would overwrite samples. write() calls come between begin() and
 * endSamples().
 */
#include "WavWriter.h"

namespace {
// Only 24-bit samples can add up to an odd size, after which a pad byte follows.
uint64_t MostPadBytes(const WavFormat &format) {
    return format.samples == SampleFormat::Pcm24 ? 1 : 0;
}
} // namespace

bool WavWriter::begin(const WavFormat &format, uint64_t maxDataBytes, uint64_t trailingBytes,
                      const std::vector<unsigned char> &chunkBeforeData) {
    format_ = format;
    trailingBytes_ = trailingBytes;
    before_ = chunkBeforeData;
    layout_ =
        WavLayoutFor(format.samples, maxDataBytes, MostPadBytes(format) + trailingBytes + before_.size());
    const auto header = BuildWavHeader(layout_, format_, 0, 0, before_);
    return file_.write(header.bytes.data(), header.size);
}

bool WavWriter::write(const unsigned char *samples, size_t bytes) {
    const uint64_t trailing = MostPadBytes(format_) + trailingBytes_ + before_.size();
    // Tested before anything is written, so a refused block leaves dataBytes_ and the file
    // unchanged.
    if (layout_ == WavLayout::Riff &&
        WavLayoutFor(format_.samples, dataBytes_ + bytes, trailing) != WavLayout::Riff) {
        problem_ = "the audio is longer than the 4 GiB a WAV file can hold";
        return false;
    }
    dataBytes_ += bytes;
    return file_.write(samples, bytes);
}

bool WavWriter::updateHeader() {
    // Before endSamples() the file has neither pad byte nor later chunks, so neither is counted.
    const uint64_t trailing = samplesEnded_ ? (dataBytes_ & 1) + trailingBytes_ : 0;
    const auto header = BuildWavHeader(layout_, format_, dataBytes_, trailing, before_);
    return file_.writeAt(0, header.bytes.data(), header.size);
}

bool WavWriter::endSamples() {
    samplesEnded_ = true;
    const unsigned char pad = 0;
    return (dataBytes_ & 1) == 0 || file_.write(&pad, 1);
}

bool WavWriter::finish() {
    // An earlier endSamples() is not repeated, as it would add a second pad byte after odd data.
    return (samplesEnded_ || endSamples()) && updateHeader() && file_.close();
}

const std::string &WavWriter::problem() const {
    return problem_.empty() ? file_.problem() : problem_;
}
