/*
 * Builds the broadcast chunk of a WAV file as bytes in memory. BuildBextChunk lays out the fields
 * front to back through ChunkBuilder, with text from the input's tags, name and time and with
 * placeholders for the loudness; FillBextLoudness later overwrites those placeholders at a fixed
 * offset. The field widths here must therefore agree with the offsets in the header.
 * NewOriginatorReference makes a reference to pass in, and IsOriginatorReference tests a text for
 * the same form.
 */
#include "BextChunk.h"

#include "FrameCount.h"
#include "Id3Frames.h"
#include "InputFile.h"
#include "LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <mpg123.h>
#include <sys/random.h>
#include <unistd.h>

namespace {
constexpr size_t DescriptionBytes = 256;
constexpr size_t OriginatorBytes = 32;
constexpr size_t ReservedBytes = 180;
constexpr size_t UmidBytes = 64;
constexpr uint16_t Version = 2;
constexpr int16_t NotMeasured = 0x7FFF;

class ChunkBuilder {
public:
    // Appends exactly size bytes: a longer value is cut, a shorter one filled up with zeros, so an
    // empty value gives a blank field.
    void text(std::string_view value, size_t size) {
        const size_t kept = std::min(value.size(), size);
        bytes_.insert(bytes_.end(), value.begin(), value.begin() + static_cast<std::ptrdiff_t>(kept));
        bytes_.insert(bytes_.end(), size - kept, 0);
    }
    // Least significant byte first, as RIFF wants it: number(2, 2) appends 02 00.
    void number(uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes_.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
    std::vector<unsigned char> &bytes() { return bytes_; }

private:
    std::vector<unsigned char> bytes_;
};

// The text with its control characters (and commas, where a coding history holds it) as "_".
std::string Cleaned(std::string text, bool commas) {
    for (char &c : text) {
        // Unsigned, since the bytes of a UTF-8 sequence can be negative as char and would then
        // pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || (commas && c == ','))
            c = '_';
    }
    return text;
}

std::string FileName(const std::string &path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

// Text cut to at most size bytes, not within a UTF-8 sequence.
std::string_view CutUtf8(std::string_view text, size_t size) {
    if (text.size() <= size)
        return text;
    size_t end = size;
    // text[end] is the first byte dropped. If a three-byte character lies at 254 to 256 and size
    // is 256, end steps back to 254 and the character goes as a whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::string Description(InputFile &input, const std::string &inputPath) {
    TagFields fields = ReadId3v2Fields(input, FindId3v2(input, 0));
    if (fields.artist.empty() && fields.title.empty())
        fields = ReadId3v1Fields(input);
    std::string text = fields.artist.empty() || fields.title.empty() ? fields.artist + fields.title
                                                                     : fields.artist + " - " + fields.title;
    return Cleaned(text.empty() ? FileName(inputPath) : text, false);
}

std::string LocalTime(time_t time, const char *form) {
    std::tm parts{};
    // Stays empty when the time cannot be converted, which leaves the chunk's field zero-filled.
    char text[32] = {};
    if (localtime_r(&time, &parts) != nullptr)
        std::strftime(text, sizeof text, form, &parts);
    return text;
}

const char *ModeName(int mode) {
    switch (mode) {
    case MPG123_M_MONO:
        return "mono";
    case MPG123_M_DUAL:
        return "dual-mono";
    case MPG123_M_JOINT:
        return "joint-stereo";
    default:
        return "stereo";
    }
}

std::string CodingHistory(const std::string &inputPath, const FrameCount &count, const WavFormat &output) {
    const StreamFormat &format = count.format;
    const char *version = format.version == MPG123_1_0 ? "1" : format.version == MPG123_2_0 ? "2" : "2.5";
    // 1000 frames of 1152 samples at 44100 Hz last 26.12 s, and 418000 bytes over that time give
    // 128 kbit/s. No frames give 0 seconds and a bit rate of 0.
    const double seconds = static_cast<double>(count.frames) * format.samplesPerFrame /
                           static_cast<double>(std::max(format.rate, 1L));
    const long kbits =
        seconds > 0 ? std::lround(static_cast<double>(count.streamBytes) * 8 / seconds / 1000) : 0;
    char source[128];
    std::snprintf(source, sizeof source, "A=MPEG%sL%d,F=%ld,B=%ld,M=%s,T=", version, format.layer,
                  format.rate, kbits, ModeName(count.firstMode));
    char result[128];
    std::snprintf(result, sizeof result, "A=PCM,F=%u,W=%d,M=%s,T=Tonewright\r\n", output.rate,
                  8 * BytesPerSample(output.samples), output.channels == 1 ? "mono" : "stereo");
    // The name is joined outside the fixed buffer, so a long one is not cut. Its commas are
    // replaced because commas separate the fields.
    return source + Cleaned(FileName(inputPath), true) + "\r\n" + result;
}

int16_t Hundredths(double value) {
    if (!std::isfinite(value))
        return NotMeasured;
    // -14.27 becomes -1427. The upper limit is 32766, because 32767 is NotMeasured.
    return static_cast<int16_t>(std::clamp(std::lround(value * 100), -32768L, 32766L));
}
} // namespace

std::vector<unsigned char> BuildBextChunk(InputFile &input, const std::string &inputPath,
                                          const FrameCount &count, const WavFormat &output,
                                          std::string_view reference) {
    std::string history = CodingHistory(inputPath, count, output);
    if (history.size() % 2 == 1)
        history.push_back('\0'); // an even size, without a pad byte
    // 602 bytes of fixed fields plus the history; the eight bytes of name and size in front are
    // not counted. This sum has to change along with the calls below.
    const size_t size = DescriptionBytes + 2 * OriginatorBytes + 10 + 8 + 8 + 2 + UmidBytes +
                        BextLoudnessBytes + ReservedBytes + history.size();
    ChunkBuilder chunk;
    chunk.text("bext", 4);
    chunk.number(size, 4);
    chunk.text(CutUtf8(Description(input, inputPath), DescriptionBytes), DescriptionBytes);
    chunk.text("Tonewright", OriginatorBytes);
    chunk.text(reference, OriginatorBytes);
    chunk.text(LocalTime(input.modified(), "%Y-%m-%d"), 10);
    chunk.text(LocalTime(input.modified(), "%H:%M:%S"), 8);
    chunk.number(0, 8); // TimeReference, low and high
    chunk.number(Version, 2);
    chunk.text({}, UmidBytes);
    for (size_t i = 0; i < BextLoudnessBytes / 2; ++i)
        chunk.number(static_cast<uint16_t>(NotMeasured), 2);
    chunk.text({}, ReservedBytes);
    chunk.text(history, history.size());
    return std::move(chunk.bytes());
}

std::string NewOriginatorReference() {
    const time_t now = std::time(nullptr);
    std::tm parts{};
    char time[16] = {};
    if (gmtime_r(&now, &parts) != nullptr)
        std::strftime(time, sizeof time, "%Y%m%d%H%M%S", &parts);
    uint64_t random = 0;
    // On a failed or short read the time and the process id take the place of the random number.
    if (getrandom(&random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
        random = static_cast<uint64_t>(now) * 0x9E3779B97F4A7C15u ^ static_cast<uint64_t>(::getpid());
    char reference[40];
    std::snprintf(reference, sizeof reference, "TW%s%016llx", time, static_cast<unsigned long long>(random));
    return reference;
}

bool IsOriginatorReference(std::string_view text) {
    const auto digits = [&](size_t from, size_t to, const char *allowed) {
        return std::all_of(
            text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(to),
            [allowed](char c) { return std::string_view(allowed).find(c) != std::string_view::npos; });
    };
    // The length is tested first, so the ranges below stay inside the text. Hexadecimal digits
    // must be lower case, as NewOriginatorReference prints them.
    return text.size() == 32 && text.substr(0, 2) == "TW" && digits(2, 16, "0123456789") &&
           digits(16, 32, "0123456789abcdef");
}

void FillBextLoudness(std::vector<unsigned char> &chunk, const LoudnessFigures &figures) {
    const double values[] = {figures.Integrated, figures.Range, figures.TruePeak, figures.MaxMomentary,
                             figures.MaxShortTerm};
    // The figures follow the field order of the chunk, low byte first: -14.27 is 0xFA6D, stored as
    // 6D FA. at() throws if the chunk is too short to hold them.
    size_t at = BextLoudnessAt;
    for (double value : values) {
        const auto bits = static_cast<uint16_t>(Hundredths(value));
        chunk.at(at++) = static_cast<unsigned char>(bits);
        chunk.at(at++) = static_cast<unsigned char>(bits >> 8);
    }
}
