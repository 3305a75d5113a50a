/*
 * Collects an input's tags as WAV chunks and writes them out. ReadTagChunks builds the info chunk
 * in memory but notes only the place of the ID3v2 tag, so WriteTagChunks needs the same input
 * still readable. bytes() must agree with what WriteTagChunks writes.
 */
#include "TagChunks.h"

#include "Id3Frames.h"
#include "InfoChunk.h"
#include "InputFile.h"
#include "OutputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
constexpr size_t CopyPiece = 64 * 1024;
// A RIFF chunk's size has 32 bits: a larger ID3v2 tag (beyond what its own size field can say) cannot be.
constexpr long long MostId3Bytes = 0xFFFFFFFELL;

void AppendHead(unsigned char (&head)[8], const char *id, uint32_t size) {
    std::memcpy(head, id, 4);
    // Lowest byte first, as RIFF stores sizes: 258 becomes 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i)
        head[4 + i] = static_cast<unsigned char>(size >> (8 * i));
}
} // namespace

uint64_t TagChunks::bytes() const {
    const auto id3 = static_cast<uint64_t>(id3Bytes);
    // Head, tag and a pad byte after an odd size: a tag of 5 bytes takes 8 + 5 + 1 = 14.
    return info.size() + (id3 > 0 ? 8 + id3 + (id3 & 1) : 0);
}

TagChunks ReadTagChunks(InputFile &input) {
    TagChunks chunks;
    const Id3v2Place tag = FindId3v2(input, 0);
    TagFields fields = ReadId3v2Fields(input, tag);
    if (fields.empty())
        fields = ReadId3v1Fields(input);
    chunks.info = BuildInfoChunk(fields);
    // A larger tag leaves id3Bytes at 0, so its chunk is left out while the info chunk stays.
    if (tag.bytes <= MostId3Bytes) {
        chunks.id3Position = tag.position;
        chunks.id3Bytes = tag.bytes;
    }
    return chunks;
}

bool WriteTagChunks(const TagChunks &chunks, InputFile &input, OutputFile &output, std::string &problem) {
    problem.clear();
    if (!chunks.info.empty() && !output.write(chunks.info.data(), chunks.info.size()))
        return false;
    if (chunks.id3Bytes == 0)
        return true;
    unsigned char head[8];
    AppendHead(head, "id3 ", static_cast<uint32_t>(chunks.id3Bytes));
    if (!output.write(head, sizeof head))
        return false;
    std::vector<unsigned char> piece(CopyPiece);
    for (long long done = 0; done < chunks.id3Bytes;) {
        const auto want = static_cast<size_t>(std::min<long long>(CopyPiece, chunks.id3Bytes - done));
        const ssize_t got = input.readAt(chunks.id3Position + done, piece.data(), want);
        // A read may give fewer bytes than wanted, and the loop goes on from there; 0 means the
        // input ended inside the tag.
        if (got <= 0) {
            problem = got < 0 ? std::strerror(errno) : "the file became shorter while it was decoded";
            return false;
        }
        if (!output.write(piece.data(), static_cast<size_t>(got)))
            return false;
        done += got;
    }
    const unsigned char pad = 0;
    // The pad byte keeps the chunk's length even and is not counted in the size in its head.
    return (chunks.id3Bytes & 1) == 0 || output.write(&pad, 1);
}
