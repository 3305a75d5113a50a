#include "platform/WavLength.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr int chunkHeaderSize = 8;
constexpr int formatFieldsSize = 16;
// Files put a few chunks (list, fact, cue) before the data; a header of many tiny chunks is not walked to
// its end.
constexpr int maxChunks = 64;

struct TChunkHeader {
    QByteArray id;
    uint32_t size = 0;
};

std::optional<TChunkHeader> readChunkHeader(QIODevice &file) {
    const QByteArray bytes = file.read(chunkHeaderSize);
    if (bytes.size() != chunkHeaderSize) {
        return std::nullopt;
    }
    return TChunkHeader{bytes.left(4), qFromLittleEndian<uint32_t>(bytes.constData() + 4)};
}

// Bytes of sound per second from the format chunk's channels, frame rate and sample width.
std::optional<int64_t> bytesPerSecond(QIODevice &file, uint32_t chunkSize) {
    if (chunkSize < formatFieldsSize) {
        return std::nullopt;
    }
    const QByteArray fields = file.read(formatFieldsSize);
    if (fields.size() != formatFieldsSize) {
        return std::nullopt;
    }
    const int64_t channels = qFromLittleEndian<uint16_t>(fields.constData() + 2);
    const int64_t frameRate = qFromLittleEndian<uint32_t>(fields.constData() + 4);
    const int64_t sampleBytes = (qFromLittleEndian<uint16_t>(fields.constData() + 14) + 7) / 8;
    const int64_t rate = channels * frameRate * sampleBytes;
    return rate > 0 ? std::optional(rate) : std::nullopt;
}

// The sound data's size as its header gives it, the bytes from its start to the end of the file, and its
// bytes per second.
struct TSoundData {
    int64_t declared = 0;
    int64_t available = 0;
    int64_t rate = 0;

    int64_t present() const { return std::min(declared, available); }
};

std::optional<TSoundData> findSoundData(QIODevice &file) {
    if (!file.seek(0)) {
        return std::nullopt;
    }
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8) != "WAVE") {
        return std::nullopt;
    }
    std::optional<int64_t> rate;
    for (int chunk = 0; chunk < maxChunks; ++chunk) {
        const std::optional<TChunkHeader> header = readChunkHeader(file);
        if (!header) {
            return std::nullopt;
        }
        const int64_t start = file.pos();
        if (header->id == "fmt ") {
            rate = bytesPerSecond(file, header->size);
            if (!rate) {
                return std::nullopt;
            }
        } else if (header->id == "data") {
            if (!rate) {
                return std::nullopt;
            }
            return TSoundData{header->size, file.size() - start, *rate};
        }
        // Chunks of odd size are followed by a pad byte.
        if (!file.seek(start + header->size + (header->size & 1))) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::chrono::milliseconds lengthOf(int64_t bytes, int64_t rate) {
    return std::chrono::milliseconds{bytes * 1000 / rate};
}

} // namespace

std::optional<std::chrono::milliseconds> WavSoundLength(QIODevice &file) {
    const std::optional<TSoundData> data = findSoundData(file);
    if (!data) {
        return std::nullopt;
    }
    // A writer that never finished its file leaves the data size 0 in the header: the bytes written count.
    return lengthOf(data->declared == 0 ? data->available : data->present(), data->rate);
}

std::optional<std::chrono::milliseconds> WavPlayingTime(QIODevice &file) {
    const std::optional<TSoundData> data = findSoundData(file);
    if (!data || data->present() > largestSoundBytes) {
        return std::nullopt;
    }
    return lengthOf(data->present(), data->rate);
}
