#pragma once

#include <cstdint>
#include <string>
#include <vector>

class InputFile;
class OutputFile;

// The chunks that carry an MP3 file's tags into its WAV file, after the samples: the LIST INFO chunk (from
// the first ID3v2 tag, else from the ID3v1 tag) and the first ID3v2 tag whole (pictures and all) as an "id3 "
// chunk. Nothing when the input has no tags.
struct TagChunks {
    std::vector<unsigned char> info;
    long long id3Position = 0; // of the ID3v2 tag in the input
    long long id3Bytes = 0;    // 0: no "id3 " chunk
    // The bytes the chunks take up in the WAV file.
    uint64_t bytes() const;
};

TagChunks ReadTagChunks(InputFile &input);

// Writes the chunks, copying the ID3v2 tag from the input piece by piece. False on failure: problem then says
// why the input could not be read, or is empty for a write error, which the output's problem() tells.
bool WriteTagChunks(const TagChunks &chunks, InputFile &input, OutputFile &output, std::string &problem);
