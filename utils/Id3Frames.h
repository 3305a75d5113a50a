#pragma once

#include <functional>
#include <string>
#include <string_view>

class InputFile;

// The facts a WAV file's INFO list can carry, in UTF-8; an empty text where the tag has none.
struct TagFields {
    std::string title;
    std::string artist;
    std::string album;
    std::string track;
    std::string year;
    std::string genre;
    std::string comment;
    bool empty() const;
};

// Where an ID3v2 tag lies in the input: its header at position, bytes in all (with its footer, if any).
struct Id3v2Place {
    long long position = 0;
    long long bytes = 0; // 0: no ID3v2 tag there, or one that does not end within the file
};

Id3v2Place FindId3v2(InputFile &input, long long position);

// The text frames of an ID3v2 tag (versions 2.2 to 2.4; any text encoding; unsynchronised or not; with an
// extended header or not). The tag is read piece by piece, a frame at a time; frames larger than the texts
// the fields need (pictures) are passed over unread, and compressed or encrypted frames are skipped. A tag
// whose sizes lie ends where its frames stop making sense.
TagFields ReadId3v2Fields(InputFile &input, const Id3v2Place &tag);

// Walks the frames of an ID3v2 tag as ReadId3v2Fields does, handing each frame that wanted(id) asks for to
// take(id, data), its data as stored once unsynchronisation and the frame's own extra bytes are undone;
// take returns false to end the walk. Frames over 64 KiB, compressed or encrypted are passed over.
void ReadId3v2Frames(InputFile &input, const Id3v2Place &tag,
                     const std::function<bool(std::string_view)> &wanted,
                     const std::function<bool(std::string_view, std::string_view)> &take);

// A user-defined text frame (TXXX, TXX): its description and its first value, in UTF-8.
struct UserText {
    std::string description;
    std::string value;
};

UserText ReadUserTextFrame(std::string_view data);

// The fields of the ID3v1 tag (version 1.0 or 1.1, in Latin-1) in the last 128 bytes of the input.
TagFields ReadId3v1Fields(InputFile &input);
