#include "WavWriter.h"

bool WavWriter::begin(long rate, int channels, uint64_t maxDataBytes) {
    layout_ = WavLayoutFor(maxDataBytes);
    rate_ = static_cast<uint32_t>(rate);
    channels_ = static_cast<uint16_t>(channels);
    const auto header = BuildWavHeader(layout_, rate_, channels_, 0);
    return file_.write(header.bytes.data(), header.size);
}

bool WavWriter::write(const unsigned char *samples, size_t bytes) {
    if (layout_ == WavLayout::Riff && dataBytes_ + bytes > RiffDataLimit) {
        problem_ = "the audio is longer than the 4 GiB a WAV file can hold";
        return false;
    }
    dataBytes_ += bytes;
    return file_.write(samples, bytes);
}

bool WavWriter::updateHeader() {
    const auto header = BuildWavHeader(layout_, rate_, channels_, dataBytes_);
    return file_.writeAt(0, header.bytes.data(), header.size);
}

bool WavWriter::finish() {
    return updateHeader() && file_.close();
}

const std::string &WavWriter::problem() const {
    return problem_.empty() ? file_.problem() : problem_;
}
