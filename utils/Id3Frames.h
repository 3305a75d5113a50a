#pragma once

#include <string>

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

// The fields of the ID3v1 tag (version 1.0 or 1.1, in Latin-1) in the last 128 bytes of the input.
TagFields ReadId3v1Fields(InputFile &input);
