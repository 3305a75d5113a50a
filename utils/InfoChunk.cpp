/*
 * Builds a RIFF LIST chunk from tag texts. The items are gathered in a vector of their own first,
 * because the header before them needs their total size; without items no header is written.
 */
#include "InfoChunk.h"

#include <cstdint>
#include <string_view>

namespace {
// A WAV file's metadata should stay small: longer texts are cut (at a character's start).
constexpr size_t MostTextBytes = 16 * 1024;

// Least significant byte first, the byte order of RIFF: 260 becomes 4, 1, 0, 0.
void AppendNumber(std::vector<unsigned char> &bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void AppendTag(std::vector<unsigned char> &bytes, std::string_view fourLetters) {
    bytes.insert(bytes.end(), fourLetters.begin(), fourLetters.end());
}

void AppendText(std::vector<unsigned char> &bytes, std::string_view id, std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.size() > MostTextBytes) {
        size_t cut = MostTextBytes;
        // UTF-8 continuation bytes have the form 10xxxxxx; stepping back over them keeps a
        // character from being split.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
            --cut;
        text = text.substr(0, cut);
    }
    if (text.empty())
        return;
    AppendTag(bytes, id);
    // The size counts the zero byte but not the padding: "Ab" gives 3 and is padded to four bytes,
    // "Abc" gives 4 and needs none.
    AppendNumber(bytes, static_cast<uint32_t>(text.size() + 1));
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
    if ((text.size() + 1) % 2 != 0)
        bytes.push_back(0);
}
} // namespace

std::vector<unsigned char> BuildInfoChunk(const TagFields &fields) {
    std::vector<unsigned char> items;
    AppendText(items, "INAM", fields.title);
    AppendText(items, "IART", fields.artist);
    AppendText(items, "IPRD", fields.album);
    AppendText(items, "ITRK", fields.track);
    AppendText(items, "ICRD", fields.year);
    AppendText(items, "IGNR", fields.genre);
    AppendText(items, "ICMT", fields.comment);
    if (items.empty())
        return items;
    std::vector<unsigned char> chunk;
    AppendTag(chunk, "LIST");
    // The 4 stands for "INFO"; the LIST tag and this size field are not counted.
    AppendNumber(chunk, static_cast<uint32_t>(4 + items.size()));
    AppendTag(chunk, "INFO");
    chunk.insert(chunk.end(), items.begin(), items.end());
    return chunk;
}
