/*
 * Turns the ID3v2 and ID3v1 tags of an input into UTF-8 text fields. FindId3v2 checks a tag's
 * header and gives its place; ReadId3v2Frames then walks the frames there through a TagReader,
 * which holds the read position and the buffer of the walk, and hands the unpacked data to a
 * callback. ReadId3v2Fields is such a walk, in which FieldOf chooses the field and TextFrame or
 * CommentFrame decodes the bytes. Data that makes no sense ends a walk quietly, so the fields
 * filled up to then are kept. ReadId3v1Fields stands apart and reads one fixed block at the end of
 * the input.
 */
#include "Id3Frames.h"

#include "Id3Genres.h"
#include "InputFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {
// The tag header, the tag footer and the frame headers of versions 2.3 and 2.4 share this length;
// ReadFrameHead has the shorter one of version 2.2.
constexpr size_t HeaderBytes = 10;
// Texts longer than this are no title or comment a WAV file needs: their frames are passed over.
constexpr size_t MostFrameBytes = 64 * 1024;
constexpr size_t ReadPiece = 64 * 1024;
constexpr long long Id3v1Bytes = 128;

// The values are those of the encoding byte that text frames begin with. Utf8 has to stay the
// highest, since the frame decoders compare that byte with it.
enum Encoding : unsigned char { Latin1 = 0, Utf16 = 1, Utf16BigEndian = 2, Utf8 = 3 };

// With a count above 4 the first bytes would be shifted out of the result. The bytes 00 01 02 give
// 258.
uint32_t BigEndian(const unsigned char *bytes, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

// A 32-bit number in four 7-bit bytes, or -1 when a byte has its top bit set.
long long Syncsafe(const unsigned char *bytes) {
    if (((bytes[0] | bytes[1] | bytes[2] | bytes[3]) & 0x80) != 0)
        return -1;
    // The bytes 00 00 02 01 give 2 * 128 + 1 = 257. The largest result is 2^28 - 1.
    return static_cast<long long>(bytes[0]) << 21 | bytes[1] << 14 | bytes[2] << 7 | bytes[3];
}

// Does not check the code itself: its callers pass neither surrogates nor values above 0x10ffff.
// 0xe9 takes the second branch and becomes c3 a9.
void AppendUtf8(std::string &text, uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xc0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xe0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        text += static_cast<char>(0xf0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3f));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    }
}

constexpr uint32_t Replacement = 0xfffd;

std::string FromLatin1(std::string_view bytes) {
    std::string text;
    // A Latin-1 byte is its own code point. The cast keeps bytes from 0x80 on from becoming huge
    // codes where char is signed.
    for (char c : bytes)
        AppendUtf8(text, static_cast<unsigned char>(c));
    return text;
}

// UTF-8 as it is, with each byte that is not part of a well-formed sequence replaced.
std::string FromUtf8(std::string_view bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Leads 0xc0 and 0xc1 could only begin overlong forms, and 0xf5 and above only codes past
        // 0x10ffff, so they get length 0, as do stray continuation bytes.
        const size_t length = lead < 0x80                   ? 1
                              : lead >= 0xc2 && lead < 0xe0 ? 2
                              : lead >= 0xe0 && lead < 0xf0 ? 3
                              : lead >= 0xf0 && lead < 0xf5 ? 4
                                                            : 0;
        uint32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1f
                        : length == 3 ? lead & 0x0f
                                      : lead & 0x07;
        // Checked before the loop, which may then read all length bytes without passing the end.
        bool valid = length > 0 && i + length <= bytes.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            valid = (next & 0xc0) == 0x80;
            code = code << 6 | (next & 0x3f);
        }
        // The smallest code that needs each length, indexed by the length: e0 80 80 decodes to 0,
        // which is below 0x800, and is refused as overlong.
        constexpr uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && code >= Least[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        AppendUtf8(text, valid ? code : Replacement);
        // After a bad byte only that one is passed, so a good character close behind it survives:
        // e2 82 41 gives two replacements and then A.
        i += valid ? length : 1;
    }
    return text;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string text;
    size_t i = 0;
    // A byte order mark overrides the caller's bigEndian and does not become part of the text.
    if (bytes.size() >= 2) {
        const auto first = static_cast<unsigned char>(bytes[0]);
        const auto second = static_cast<unsigned char>(bytes[1]);
        if ((first == 0xff && second == 0xfe) || (first == 0xfe && second == 0xff)) {
            bigEndian = first == 0xfe;
            i = 2;
        }
    }
    const auto unit = [&](size_t at) {
        const auto a = static_cast<unsigned char>(bytes[at]);
        const auto b = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<uint32_t>(bigEndian ? a << 8 | b : b << 8 | a);
    };
    // A single byte left over at the end is ignored.
    for (; i + 1 < bytes.size(); i += 2) {
        uint32_t code = unit(i);
        if (code >= 0xd800 && code < 0xdc00 && i + 3 < bytes.size() && unit(i + 2) >= 0xdc00 &&
            unit(i + 2) < 0xe000) {
            // A surrogate pair is one character: d83d de00 gives 0x10000 + (0x3d << 10) + 0x200 =
            // 0x1f600. The extra step passes its second unit; a surrogate without its partner is
            // replaced below.
            code = 0x10000 + ((code - 0xd800) << 10) + (unit(i + 2) - 0xdc00);
            i += 2;
        } else if (code >= 0xd800 && code < 0xe000) {
            code = Replacement;
        }
        AppendUtf8(text, code);
    }
    return text;
}

// Where the first string of the given encoding ends in bytes (its terminator, or the end), and where the
// next one starts.
std::pair<size_t, size_t> StringEnd(std::string_view bytes, unsigned char encoding) {
    const bool wide = encoding == Utf16 || encoding == Utf16BigEndian;
    // Wide strings are searched in whole units, so the two zeros in the middle of 01 00 00 41 are
    // not taken for a terminator.
    for (size_t i = 0; wide ? i + 1 < bytes.size() : i < bytes.size(); i += wide ? 2 : 1) {
        if (bytes[i] == 0 && (!wide || bytes[i + 1] == 0))
            return {i, i + (wide ? 2 : 1)};
    }
    return {bytes.size(), bytes.size()};
}

std::string Decode(std::string_view bytes, unsigned char encoding) {
    switch (encoding) {
    case Latin1:
        return FromLatin1(bytes);
    case Utf16:
    case Utf16BigEndian:
        return FromUtf16(bytes, encoding == Utf16BigEndian);
    default:
        return FromUtf8(bytes);
    }
}

// A text frame's values (ID3v2.4 separates several by terminators), joined by "/".
std::string TextFrame(std::string_view data) {
    if (data.empty() || data[0] > Utf8)
        return {};
    const auto encoding = static_cast<unsigned char>(data[0]);
    data.remove_prefix(1);
    std::string text;
    // Each round takes off one value with its terminator. Without a terminator StringEnd gives the
    // full size, which empties data and ends the loop. Empty values add no slash, so A,
    // terminator, B, terminator gives "A/B".
    while (!data.empty()) {
        const auto [end, next] = StringEnd(data, encoding);
        const std::string value = Decode(data.substr(0, end), encoding);
        if (!value.empty())
            text += (text.empty() ? "" : "/") + value;
        data.remove_prefix(next);
    }
    return text;
}

// A comment frame: encoding, language, a short description, the text. Empty for a comment with a
// description, which names a comment of some special purpose.
std::string CommentFrame(std::string_view data) {
    constexpr size_t LanguageBytes = 3;
    if (data.size() < 1 + LanguageBytes || data[0] > Utf8)
        return {};
    const auto encoding = static_cast<unsigned char>(data[0]);
    data.remove_prefix(1 + LanguageBytes);
    const auto [descriptionEnd, textStart] = StringEnd(data, encoding);
    // An empty description may still hold a byte order mark.
    if (!Decode(data.substr(0, descriptionEnd), encoding).empty())
        return {};
    // If the description had no terminator, nothing is left here and the comment is empty.
    data.remove_prefix(textStart);
    return Decode(data.substr(0, StringEnd(data, encoding).first), encoding);
}

// Takes away the zero byte that unsynchronisation put after each 0xff.
void Resynchronise(std::vector<unsigned char> &bytes) {
    // Works in place, as out never gets ahead of i. Only one zero goes after each 0xff: ff 00 00
    // becomes ff 00.
    size_t out = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[out++] = bytes[i];
        if (bytes[i] == 0xff && i + 1 < bytes.size() && bytes[i + 1] == 0)
            ++i;
    }
    bytes.resize(out);
}

// Reads the tag's bytes in order, in pieces, undoing the unsynchronisation of the whole tag (versions 2.2 and
// 2.3) on the way.
class TagReader {
public:
    TagReader(InputFile &input, long long from, long long to, bool unsynchronised)
        : input_(input), next_(from), end_(to), unsynchronised_(unsynchronised) {}

    // On false the tag or the input ended early, and destination may be partly filled.
    bool read(unsigned char *destination, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            if (!byte(destination[i]))
                return false;
        }
        return true;
    }
    bool skip(size_t size) {
        // Stored and wanted bytes are the same here, so what lies beyond the buffer is jumped over
        // without reading it. If rest is above 0 the buffer is used up, and the next raw() refills
        // it from the new position.
        if (!unsynchronised_) {
            const size_t buffered = std::min(size, fill_ - used_);
            used_ += buffered;
            const auto rest = static_cast<long long>(size - buffered);
            if (rest > end_ - next_)
                return false;
            next_ += rest;
            return true;
        }
        // size counts bytes after the inserted zeros are gone, and how many of those there are
        // shows only by reading.
        unsigned char ignored = 0;
        for (size_t i = 0; i < size; ++i) {
            if (!byte(ignored))
                return false;
        }
        return true;
    }
    // An upper bound of the bytes left.
    long long left() const { return end_ - next_ + static_cast<long long>(fill_ - used_); }

private:
    bool byte(unsigned char &value) {
        if (!raw(value))
            return false;
        // The zero after a 0xff is dropped by reading the next byte in its place.
        if (unsynchronised_ && lastWasFf_ && value == 0 && !raw(value))
            return false;
        lastWasFf_ = value == 0xff;
        return true;
    }
    bool raw(unsigned char &value) {
        if (used_ == fill_) {
            // Never asks for bytes beyond end_, so the walk cannot run into the audio behind the
            // tag.
            const size_t want = static_cast<size_t>(std::min<long long>(ReadPiece, end_ - next_));
            const ssize_t got = want > 0 ? input_.readAt(next_, buffer_.data(), want) : 0;
            if (got <= 0)
                return false;
            next_ += got;
            fill_ = static_cast<size_t>(got);
            used_ = 0;
        }
        value = buffer_[used_++];
        return true;
    }

    InputFile &input_;
    // File position of the first byte not yet fetched into buffer_.
    long long next_;
    long long end_;
    bool unsynchronised_;
    // A member, because a 0xff and its inserted zero may fall into different pieces or different
    // read() calls.
    bool lastWasFf_ = false;
    std::vector<unsigned char> buffer_ = std::vector<unsigned char>(ReadPiece);
    size_t fill_ = 0;
    size_t used_ = 0;
};

struct FrameHead {
    std::string id;
    size_t size = 0;
    unsigned flags = 0; // the second flags byte: how the frame is stored
};

bool ValidId(std::string_view id) {
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// Leaves the reader at the frame's data. False ends the walk, as there is no telling where another
// frame would begin.
bool ReadFrameHead(TagReader &reader, int version, FrameHead &head) {
    unsigned char bytes[HeaderBytes];
    const size_t headBytes = version == 2 ? 6 : HeaderBytes;
    const size_t idBytes = version == 2 ? 3 : 4;
    if (!reader.read(bytes, headBytes))
        return false;
    head.id.assign(reinterpret_cast<const char *>(bytes), idBytes);
    if (!ValidId(head.id))
        return false; // padding, or sizes that lie
    const long long size = version == 2   ? BigEndian(bytes + 3, 3)
                           : version == 3 ? BigEndian(bytes + 4, 4)
                                          : Syncsafe(bytes + 4);
    // Where unsynchronisation is undone on the way, left() may be too high, so a size that passes
    // here can still fail in read().
    if (size < 0 || size > reader.left())
        return false;
    head.size = static_cast<size_t>(size);
    head.flags = version == 2 ? 0 : bytes[9];
    return true;
}

// The frame's data as its flags leave it: false for compressed or encrypted frames.
bool Unpack(std::vector<unsigned char> &data, int version, unsigned flags, bool tagUnsynchronised) {
    size_t extra = 0;
    if (version == 3) {
        if ((flags & 0xc0) != 0)
            return false;
        extra = (flags & 0x20) != 0 ? 1 : 0;
    } else if (version == 4) {
        if ((flags & 0x0c) != 0)
            return false;
        // The TagReader leaves version 2.4 tags as stored, so their frames are resynchronised
        // here, before the extra bytes are counted. For version 2.3 the reader has already done
        // it.
        if ((flags & 0x02) != 0 || tagUnsynchronised)
            Resynchronise(data);
        // One byte for the group and four for the data length stand before the content when their
        // flags are set.
        extra = ((flags & 0x40) != 0 ? 1 : 0) + ((flags & 0x01) != 0 ? 4 : 0);
    }
    if (extra > data.size())
        return false;
    data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(extra));
    return true;
}

// The field a frame fills, or none.
std::string *FieldOf(TagFields &fields, std::string_view id) {
    struct Name {
        std::string_view v22, v23;
        std::string TagFields::*field;
    };
    // The year has two rows because versions 2.3 and 2.4 name its frame differently.
    static const Name Names[] = {
        {"TT2", "TIT2", &TagFields::title}, {"TP1", "TPE1", &TagFields::artist},
        {"TAL", "TALB", &TagFields::album}, {"TRK", "TRCK", &TagFields::track},
        {"TYE", "TYER", &TagFields::year},  {"TYE", "TDRC", &TagFields::year},
        {"TCO", "TCON", &TagFields::genre}, {"COM", "COMM", &TagFields::comment},
    };
    for (const Name &name : Names) {
        if (id == name.v22 || id == name.v23)
            return &(fields.*name.field);
    }
    return nullptr;
}

std::string Trimmed(std::string_view text) {
    // The length 2 is needed: without it the zero would end the set and only spaces would be
    // trimmed. A zero left inside the text then cuts it, so "Song", zero, "x" gives "Song".
    const size_t end = text.find_last_not_of(std::string_view(" \0", 2));
    text = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
    return std::string(text.substr(0, text.find('\0')));
}
} // namespace

bool TagFields::empty() const {
    return title.empty() && artist.empty() && album.empty() && track.empty() && year.empty() &&
           genre.empty() && comment.empty();
}

Id3v2Place FindId3v2(InputFile &input, long long position) {
    unsigned char header[HeaderBytes];
    if (input.readAt(position, header, sizeof header) != static_cast<ssize_t>(sizeof header) ||
        std::memcmp(header, "ID3", 3) != 0 || header[3] < 2 || header[3] > 4 || header[4] == 0xff)
        return {};
    const long long size = Syncsafe(header + 6);
    const bool footer = header[3] == 4 && (header[5] & 0x10) != 0;
    // The stored size leaves out header and footer: 257 gives 267 bytes in all, or 277 with a
    // footer.
    const long long bytes = static_cast<long long>(HeaderBytes) * (footer ? 2 : 1) + size;
    if (size < 0 || bytes > input.size() - position)
        return {};
    return {position, bytes};
}

void ReadId3v2Frames(InputFile &input, const Id3v2Place &tag,
                     const std::function<bool(std::string_view)> &wanted,
                     const std::function<bool(std::string_view, std::string_view)> &take) {
    unsigned char header[HeaderBytes];
    if (tag.bytes == 0 ||
        input.readAt(tag.position, header, sizeof header) != static_cast<ssize_t>(sizeof header))
        return;
    const int version = header[3];
    const unsigned flags = header[5];
    const bool unsynchronised = (flags & 0x80) != 0;
    if (version == 2 && (flags & 0x40) != 0)
        return; // a compression that was never defined
    // Relies on a place from FindId3v2, which has refused sizes that are not syncsafe. A footer
    // lies after bodyEnd and is not read.
    const long long bodyEnd = tag.position + static_cast<long long>(HeaderBytes) + Syncsafe(header + 6);
    TagReader reader(input, tag.position + static_cast<long long>(HeaderBytes), bodyEnd,
                     unsynchronised && version < 4);
    if (version >= 3 && (flags & 0x40) != 0) {
        unsigned char size[4];
        if (!reader.read(size, sizeof size))
            return;
        // Version 2.3 counts the bytes after the size, version 2.4 the size too.
        const long long rest = version == 3 ? BigEndian(size, 4) : Syncsafe(size) - 4;
        if (rest < 0 || rest > reader.left() || !reader.skip(static_cast<size_t>(rest)))
            return;
    }
    FrameHead head;
    std::vector<unsigned char> data;
    while (ReadFrameHead(reader, version, head)) {
        // The size is tested before data grows, so a false size cannot claim much memory.
        if (!wanted(head.id) || head.size > MostFrameBytes) {
            if (!reader.skip(head.size))
                return;
            continue;
        }
        data.resize(head.size);
        if (!reader.read(data.data(), data.size()))
            return;
        // A frame that cannot be unpacked is dropped and the walk goes on. The view given to take
        // points into data, which the next wanted frame overwrites, so take must copy what it
        // keeps.
        if (Unpack(data, version, head.flags, unsynchronised) &&
            !take(head.id, std::string_view(reinterpret_cast<const char *>(data.data()), data.size())))
            return;
    }
}

TagFields ReadId3v2Fields(InputFile &input, const Id3v2Place &tag) {
    TagFields fields;
    const auto wanted = [&](std::string_view id) {
        const std::string *field = FieldOf(fields, id);
        // The first frame that gives a text wins. A comment passed over for its description leaves
        // the field empty, so a later one can still fill it.
        return field != nullptr && field->empty();
    };
    ReadId3v2Frames(input, tag, wanted, [&](std::string_view id, std::string_view bytes) {
        std::string *field = FieldOf(fields, id);
        const bool isComment = id == "COMM" || id == "COM";
        *field = isComment ? CommentFrame(bytes) : TextFrame(bytes);
        if (field == &fields.genre)
            *field = GenreName(*field);
        return true;
    });
    return fields;
}

UserText ReadUserTextFrame(std::string_view data) {
    if (data.empty() || data[0] > Utf8)
        return {};
    const auto encoding = static_cast<unsigned char>(data[0]);
    data.remove_prefix(1);
    const auto [descriptionEnd, valueStart] = StringEnd(data, encoding);
    // The strings are decoded copies, so the result does not depend on data staying alive.
    UserText text{Decode(data.substr(0, descriptionEnd), encoding), {}};
    data.remove_prefix(valueStart);
    text.value = Decode(data.substr(0, StringEnd(data, encoding).first), encoding);
    return text;
}

TagFields ReadId3v1Fields(InputFile &input) {
    TagFields fields;
    unsigned char tag[Id3v1Bytes];
    if (input.size() < Id3v1Bytes ||
        input.readAt(input.size() - Id3v1Bytes, tag, sizeof tag) != static_cast<ssize_t>(sizeof tag) ||
        std::memcmp(tag, "TAG", 3) != 0)
        return fields;
    // Fields have fixed places and are padded with zeros or spaces.
    const auto text = [&](size_t at, size_t size) {
        return FromLatin1(Trimmed(std::string_view(reinterpret_cast<const char *>(tag) + at, size)));
    };
    fields.title = text(3, 30);
    fields.artist = text(33, 30);
    fields.album = text(63, 30);
    fields.year = text(93, 4);
    // Version 1.1: a zero byte ends the comment early, and the byte after it is the track number.
    const bool hasTrack = tag[125] == 0 && tag[126] != 0;
    fields.comment = text(97, hasTrack ? 28 : 30);
    if (hasTrack)
        fields.track = std::to_string(tag[126]);
    // 0xff stands for no genre.
    if (tag[127] != 0xff)
        fields.genre = GenreName(tag[127]);
    return fields;
}
