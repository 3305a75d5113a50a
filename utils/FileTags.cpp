#include "FileTags.h"

#include "InputFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {
constexpr size_t Id3v2HeaderBytes = 10;
constexpr size_t ApeHeaderBytes = 32;
constexpr long long Id3v1Bytes = 128;
constexpr std::string_view ApePreamble = "APETAGEX";
constexpr std::string_view LyricsBegin = "LYRICSBEGIN";
constexpr std::string_view Lyrics1End = "LYRICSEND";
constexpr std::string_view Lyrics2End = "LYRICS200";
constexpr size_t Lyrics1MostText = 5100;
constexpr size_t Lyrics2SizeDigits = 6;
constexpr long long Lyrics2MostBytes = 999999; // what six digits of size can tell
constexpr uint32_t ApeIsHeader = 1U << 29;
constexpr uint32_t ApeHasHeader = 1U << 31;
constexpr uint32_t ApeItemFlags = 7; // read-only and the kind of value; the other bits are zero
constexpr size_t ApeItemHead = 8;    // the value's size and the flags, before the key
constexpr size_t ApeLongestKey = 255;

bool StartsWith(const unsigned char *bytes, std::string_view text) {
    return std::memcmp(bytes, text.data(), text.size()) == 0;
}

uint32_t LittleEndian32(const unsigned char *bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// The number the decimal digits write, or -1 when one of them is no digit.
long long Decimal(const unsigned char *digits, size_t count) {
    long long number = 0;
    for (size_t i = 0; i < count; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return -1;
        number = number * 10 + (digits[i] - '0');
    }
    return number;
}

// An APEv2 header or footer: the preamble, version, size of the items and the footer, item count, flags.
struct ApeFrame {
    bool valid = false;
    long long size = 0;
    uint32_t items = 0;
    uint32_t flags = 0;
};

ApeFrame ReadApeFrame(const unsigned char *bytes) {
    const uint32_t version = LittleEndian32(bytes + 8);
    if (!StartsWith(bytes, ApePreamble) || (version != 1000 && version != 2000))
        return {};
    return {true, LittleEndian32(bytes + 12), LittleEndian32(bytes + 16), LittleEndian32(bytes + 20)};
}
} // namespace

ssize_t FileTags::read(long long at, void *destination, size_t size) {
    if (budget_ < static_cast<long long>(size))
        return -1;
    budget_ -= static_cast<long long>(size);
    return input_.readAt(at, destination, size);
}

bool FileTags::readExactly(long long at, void *destination, size_t size) {
    return read(at, destination, size) == static_cast<ssize_t>(size);
}

// "ID3", version 2 to 4, revision, flags, then the size after the header in four 7-bit bytes; a footer
// (version 4 only) repeats the header at the end.
long long FileTags::id3v2Bytes(long long at) {
    unsigned char header[Id3v2HeaderBytes];
    if (!readExactly(at, header, sizeof header) || !StartsWith(header, "ID3") || header[3] < 2 ||
        header[3] > 4 || header[4] == 0xff || ((header[6] | header[7] | header[8] | header[9]) & 0x80) != 0)
        return 0;
    const long long size = header[6] << 21 | header[7] << 14 | header[8] << 7 | header[9];
    const bool footer = header[3] == 4 && (header[5] & 0x10) != 0;
    return static_cast<long long>(Id3v2HeaderBytes) * (footer ? 2 : 1) + size;
}

// An APEv2 tag: a header, the items and a footer, or (as most taggers write it) the items and the footer
// alone.
long long FileTags::apeBytes(long long at) {
    unsigned char bytes[ApeHeaderBytes];
    if (!readExactly(at, bytes, sizeof bytes))
        return 0;
    const ApeFrame header = ReadApeFrame(bytes);
    if (!header.valid)
        return apeItemsBytes(at);
    const bool fits =
        (header.flags & ApeIsHeader) != 0 && header.size >= static_cast<long long>(ApeHeaderBytes);
    return fits ? static_cast<long long>(ApeHeaderBytes) + header.size : 0;
}

// Items without a header, which only the footer after them names: each item is its value's size, flags, a
// key of printable ASCII ended by a zero byte, and the value.
long long FileTags::apeItemsBytes(long long at) {
    unsigned char bytes[ApeItemHead + ApeLongestKey + 1];
    for (long long item = at, items = 0;; ++items) {
        const ssize_t got = read(item, bytes, sizeof bytes);
        if (got >= static_cast<ssize_t>(ApeHeaderBytes) && StartsWith(bytes, ApePreamble)) {
            const ApeFrame footer = ReadApeFrame(bytes);
            const bool fits = footer.size == item + static_cast<long long>(ApeHeaderBytes) - at &&
                              footer.items == items && (footer.flags & (ApeIsHeader | ApeHasHeader)) == 0;
            return footer.valid && fits && items > 0 ? footer.size : 0;
        }
        if (got < static_cast<ssize_t>(ApeItemHead) || (LittleEndian32(bytes + 4) & ~ApeItemFlags) != 0)
            return 0;
        const unsigned char *key = bytes + ApeItemHead;
        const unsigned char *filled = bytes + got;
        const unsigned char *keyEnd = std::find(key, filled, 0);
        const bool printable =
            std::all_of(key, keyEnd, [](unsigned char c) { return c >= 0x20 && c <= 0x7e; });
        if (keyEnd == filled || keyEnd - key < 2 || !printable)
            return 0;
        item += (keyEnd + 1 - bytes) + static_cast<long long>(LittleEndian32(bytes));
    }
}

// "LYRICSBEGIN", then in version 2 fields (a name of three capitals, five digits of size, the text) and the
// size of all that in six digits before "LYRICS200", in version 1 up to 5100 bytes of text before
// "LYRICSEND".
long long FileTags::lyricsBytes(long long at) {
    unsigned char begin[LyricsBegin.size()];
    if (!readExactly(at, begin, sizeof begin) || !StartsWith(begin, LyricsBegin))
        return 0;
    const long long most = std::min(
        Lyrics2MostBytes + static_cast<long long>(Lyrics2SizeDigits + Lyrics2End.size()), input_.size() - at);
    std::vector<unsigned char> bytes(static_cast<size_t>(most));
    const ssize_t got = read(at, bytes.data(), bytes.size());
    if (got <= 0)
        return 0;
    const auto *data = bytes.data();
    constexpr size_t FieldHead = 8;
    for (size_t field = LyricsBegin.size();
         field + Lyrics2SizeDigits + Lyrics2End.size() <= static_cast<size_t>(got);) {
        if (StartsWith(data + field + Lyrics2SizeDigits, Lyrics2End) &&
            Decimal(data + field, Lyrics2SizeDigits) == static_cast<long long>(field))
            return static_cast<long long>(field + Lyrics2SizeDigits + Lyrics2End.size());
        const long long size = Decimal(data + field + 3, 5);
        if (size < 0 || !std::all_of(data + field, data + field + 3,
                                     [](unsigned char c) { return c >= 'A' && c <= 'Z'; }))
            break;
        field += FieldHead + static_cast<size_t>(size);
    }
    const std::string_view text(
        reinterpret_cast<const char *>(data),
        std::min(static_cast<size_t>(got), LyricsBegin.size() + Lyrics1MostText + Lyrics1End.size()));
    const size_t end = text.find(Lyrics1End, LyricsBegin.size());
    return end == std::string_view::npos ? 0 : static_cast<long long>(end + Lyrics1End.size());
}

long long FileTags::id3v1Bytes(long long at) {
    unsigned char header[3];
    return readExactly(at, header, sizeof header) && StartsWith(header, "TAG") ? Id3v1Bytes : 0;
}

long long FileTags::end(long long position) {
    for (;;) {
        long long bytes = id3v2Bytes(position);
        if (bytes == 0)
            bytes = apeBytes(position);
        if (bytes == 0)
            bytes = lyricsBytes(position);
        if (bytes == 0)
            bytes = id3v1Bytes(position);
        if (bytes <= 0 || bytes > input_.size() - position)
            return position;
        position += bytes;
    }
}
