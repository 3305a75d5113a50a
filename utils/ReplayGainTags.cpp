/*
 * Collects ReplayGain figures from up to three places in a file, asking the next place only when
 * the one before gave no figure at all. Text values, from ID3v2 user text or APEv2 items, find
 * their slot through FieldNamed and are parsed and range-checked through Take and
 * ReadReplayGainValue; RVA2 values are binary and decoded directly. Each reader fills a fresh
 * ReplayGainTags, so figures of different places are never mixed. Sizes read from the file are
 * checked against the bytes available before they move a position.
 */
#include "ReplayGainTags.h"

#include "Id3Frames.h"
#include "InputFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {
constexpr double MostGain = 64;
constexpr double MostPeak = 64;
constexpr size_t ApeFooterBytes = 32;
constexpr long long Id3v1Bytes = 128;
constexpr uint32_t ApeVersion1 = 1000;
constexpr uint32_t ApeVersion2 = 2000;
constexpr uint32_t ApeIsHeader = 1U << 29;
constexpr uint32_t ApeValueKind = 6; // bits 1 and 2: 0 is UTF-8 text
constexpr size_t ApeItemHead = 8;    // the value's size and the flags, before the key
constexpr size_t ApeLongestKey = 255;
constexpr size_t ApeMostItems = 1024; // more than any tag has; a bound for lying counts
constexpr size_t LongestValue = 64;   // a number and its unit; longer values are none

enum class Field { None, TrackGain, TrackPeak, AlbumGain, AlbumPeak };

// Folds only the ASCII letters, so the result does not depend on the locale. The sizes are
// compared first because std::equal reads as many characters of b as a has.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

Field FieldNamed(std::string_view name) {
    struct Name {
        std::string_view text;
        Field field;
    };
    static constexpr Name Names[] = {{"REPLAYGAIN_TRACK_GAIN", Field::TrackGain},
                                     {"REPLAYGAIN_TRACK_PEAK", Field::TrackPeak},
                                     {"REPLAYGAIN_ALBUM_GAIN", Field::AlbumGain},
                                     {"REPLAYGAIN_ALBUM_PEAK", Field::AlbumPeak}};
    for (const Name &known : Names) {
        if (SameLetters(name, known.text))
            return known.field;
    }
    return Field::None;
}

// Sets a field from its text, unless it is set already (the first of two frames counts).
void Take(ReplayGainTags &tags, Field field, std::string_view text) {
    const bool isGain = field == Field::TrackGain || field == Field::AlbumGain;
    // The last branch takes whatever is left, so callers must filter out Field::None or it would
    // land in the album's peak.
    std::optional<double> &slot = field == Field::TrackGain   ? tags.TrackGain
                                  : field == Field::TrackPeak ? tags.TrackPeak
                                  : field == Field::AlbumGain ? tags.AlbumGain
                                                              : tags.AlbumPeak;
    // A text that does not parse leaves the slot empty, so a later frame of the same name can
    // still fill it.
    if (!slot)
        slot = ReadReplayGainValue(text, isGain);
}

ReplayGainTags FromId3v2Text(InputFile &input, const Id3v2Place &tag) {
    ReplayGainTags tags;
    // ID3v2.2 names its frames with three letters, later versions with four.
    const auto wanted = [](std::string_view id) { return id == "TXXX" || id == "TXX"; };
    ReadId3v2Frames(input, tag, wanted, [&](std::string_view, std::string_view data) {
        const UserText text = ReadUserTextFrame(data);
        const Field field = FieldNamed(text.description);
        if (field != Field::None)
            Take(tags, field, text.value);
        return true;
    });
    return tags;
}

// RVA2: an identification (Latin-1, ended by a zero byte), then for each channel its type (1: the master
// volume), the adjustment in 1/512 dB (16 bits, signed, big-endian), the bits of the peak and the peak in
// as many bits, rounded up to whole bytes. The peak (1 to 32 bits; others are passed over) is a fraction of
// full scale, read as the widely used taggers read it: its bits aligned to the top of 32, over 2^31 - 1.
void ReadVolumeFrame(std::string_view data, ReplayGainTags &tags) {
    const size_t idEnd = data.find('\0');
    if (idEnd == std::string_view::npos)
        return;
    const std::string_view id = data.substr(0, idEnd);
    const bool album = SameLetters(id, "album") || SameLetters(id, "audiophile");
    std::optional<double> &gain = album ? tags.AlbumGain : tags.TrackGain;
    std::optional<double> &peak = album ? tags.AlbumPeak : tags.TrackPeak;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.data());
    // Four bytes are the fixed part of a channel's entry; requiring them here keeps the reads
    // below inside the frame.
    for (size_t at = idEnd + 1; at + 4 <= data.size();) {
        const unsigned type = bytes[at];
        // Going through 16 unsigned bits restores the sign: the bytes FC 00 give 64512, which
        // becomes -1024, or -2 dB. The extremes are -64 and just under 64 dB, so no check against
        // MostGain is needed.
        const auto adjustment =
            static_cast<int16_t>(static_cast<uint16_t>(bytes[at + 1] << 8 | bytes[at + 2]));
        const unsigned bits = bytes[at + 3];
        const size_t peakBytes = (bits + 7) / 8;
        // A peak cut short ends the reading before the gain in front of it is stored.
        if (at + 4 + peakBytes > data.size())
            return;
        // Gain and peak are taken together from the first master volume found, so a later frame
        // cannot pair its peak with an earlier frame's gain.
        if (type == 1 && !gain) {
            gain = adjustment / 512.0;
            if (bits > 0 && bits <= 32) {
                uint64_t value = 0;
                for (size_t i = 0; i < peakBytes; ++i)
                    value = value << 8 | bytes[at + 4 + i];
                // Drops padding bits above the stated width. The 64-bit type matters: with 32 bits
                // a shift by the full width would be undefined.
                value &= (uint64_t{1} << bits) - 1;
                // With 16 bits, the value 32768 is scaled by 2^16 to 2^31 and so comes out as just
                // about 1.0, full scale.
                peak = std::ldexp(static_cast<double>(value), static_cast<int>(32 - bits)) / 2147483647.0;
            }
            return;
        }
        at += 4 + peakBytes;
    }
}

ReplayGainTags FromId3v2Volume(InputFile &input, const Id3v2Place &tag) {
    ReplayGainTags tags;
    ReadId3v2Frames(
        input, tag, [](std::string_view id) { return id == "RVA2"; },
        [&](std::string_view, std::string_view data) {
            ReadVolumeFrame(data, tags);
            return true;
        });
    return tags;
}

uint32_t LittleEndian32(const unsigned char *bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// The APEv2 tag whose footer ends at the given position: each item is its value's size, its flags, a key
// ended by a zero byte, and the value. Only the items' heads and the values of the keys wanted are read.
ReplayGainTags FromApe(InputFile &input, long long end) {
    ReplayGainTags tags;
    unsigned char footer[ApeFooterBytes];
    const long long footerAt = end - static_cast<long long>(ApeFooterBytes);
    if (footerAt < 0 ||
        input.readAt(footerAt, footer, sizeof footer) != static_cast<ssize_t>(sizeof footer) ||
        std::memcmp(footer, "APETAGEX", 8) != 0)
        return tags;
    const uint32_t version = LittleEndian32(footer + 8);
    // Held in a signed 64-bit type so that the position arithmetic below can neither wrap nor mix
    // signs.
    const long long size = LittleEndian32(footer + 12);
    const uint32_t items = LittleEndian32(footer + 16);
    // The size counts the items and the footer. Less than a footer would start the items behind
    // it, and more than end would start them before the file.
    if ((version != ApeVersion1 && version != ApeVersion2) ||
        (LittleEndian32(footer + 20) & ApeIsHeader) != 0 || size < static_cast<long long>(ApeFooterBytes) ||
        size > end)
        return tags;
    // With end at 10000 and a size of 200, the items start at 9800 and the footer at 9968, leaving
    // 168 bytes of items.
    long long at = end - size;
    unsigned char head[ApeItemHead + ApeLongestKey + 1];
    for (size_t item = 0; item < std::min<size_t>(items, ApeMostItems) && at < footerAt; ++item) {
        // Reads enough for the longest key and its zero byte, but never into the footer. Bytes
        // past a short key belong to the value and are ignored here.
        const size_t want = static_cast<size_t>(std::min<long long>(sizeof head, footerAt - at));
        const ssize_t got = input.readAt(at, head, want);
        // The shortest item worth reading has its 8 fixed bytes, one key character and the zero
        // byte.
        if (got < static_cast<ssize_t>(ApeItemHead) + 2)
            break;
        const uint32_t valueBytes = LittleEndian32(head);
        const uint32_t flags = LittleEndian32(head + 4);
        const auto *key = reinterpret_cast<const char *>(head + ApeItemHead);
        // The search stops at the bytes really read; the rest of the buffer may hold an earlier
        // item or nothing set.
        const size_t keyBytes = strnlen(key, static_cast<size_t>(got) - ApeItemHead);
        if (keyBytes == static_cast<size_t>(got) - ApeItemHead)
            break; // no end to the key
        const long long valueAt = at + static_cast<long long>(ApeItemHead + keyBytes + 1);
        // The key's end was found before the footer, so the difference cannot be negative. A value
        // reaching into the footer makes the following positions meaningless, and the walk ends
        // with what it has.
        if (valueBytes > footerAt - valueAt)
            break;
        const Field field = FieldNamed(std::string_view(key, keyBytes));
        // Checking the length before the read keeps the value within its buffer. An item failing
        // these tests is skipped, not treated as the end of the tag.
        if (field != Field::None && (flags & ApeValueKind) == 0 && valueBytes <= LongestValue) {
            char value[LongestValue];
            if (input.readAt(valueAt, value, valueBytes) == static_cast<ssize_t>(valueBytes))
                Take(tags, field, std::string_view(value, valueBytes));
        }
        // Moves on by at least nine bytes even for an empty key and value, so the walk cannot
        // stall.
        at = valueAt + valueBytes;
    }
    return tags;
}

ReplayGainTags FromApeAtEnd(InputFile &input) {
    unsigned char id3v1[3];
    const long long size = input.size();
    // An ID3v1 tag fills the last 128 bytes and begins with TAG; an APEv2 footer then ends where
    // it starts. The size test keeps the read position from going negative.
    const bool hasId3v1 = size >= Id3v1Bytes && input.readAt(size - Id3v1Bytes, id3v1, 3) == 3 &&
                          std::memcmp(id3v1, "TAG", 3) == 0;
    return FromApe(input, hasId3v1 ? size - Id3v1Bytes : size);
}
} // namespace

std::optional<double> ReadReplayGainValue(std::string_view text, bool isGain) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    // Trailing zero bytes go too, since text fields may be stored with a terminator.
    while (!text.empty() && (isSpace(text.back()) || text.back() == '\0'))
        text.remove_suffix(1);
    // Only gains may carry the unit: " -6.48 dB" shrinks to "-6.48", while a peak written with dB
    // keeps it and fails the parse.
    if (isGain && text.size() >= 2 && SameLetters(text.substr(text.size() - 2), "dB")) {
        text.remove_suffix(2);
        while (!text.empty() && isSpace(text.back()))
            text.remove_suffix(1);
    }
    // std::from_chars accepts a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double value = 0;
    // Always reads a point as the decimal mark, whatever the locale. The fixed format leaves an
    // exponent unread, so "1e2" fails the test for the end of the text; "inf" and "nan" do parse
    // and need the finite test.
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    const bool plausible = isGain ? std::fabs(value) <= MostGain : value >= 0 && value <= MostPeak;
    return plausible ? std::optional(value) : std::nullopt;
}

ReplayGainTags ReadReplayGainTags(InputFile &input) {
    const Id3v2Place id3 = FindId3v2(input, 0);
    ReplayGainTags tags = FromId3v2Text(input, id3);
    // Set after each assignment, because the assigned result carries its own From, still None.
    tags.From = ReplayGainTags::Source::Id3v2Text;
    // One figure is enough to stop: a lone peak in the text frames keeps the RVA2 and APEv2 gains
    // from being consulted.
    if (tags.empty()) {
        tags = FromId3v2Volume(input, id3);
        tags.From = ReplayGainTags::Source::Id3v2Volume;
    }
    if (tags.empty()) {
        tags = FromApeAtEnd(input);
        tags.From = ReplayGainTags::Source::Ape;
    }
    if (tags.empty())
        tags.From = ReplayGainTags::Source::None;
    return tags;
}
