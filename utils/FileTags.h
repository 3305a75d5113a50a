#pragma once

#include <cstddef>
#include <sys/types.h>

class InputFile;

// Recognises the tags that files carry around and between their MPEG audio frames: ID3v2 (with or without
// footer), APEv2 (with or without header), Lyrics3 (version 1 or 2) and ID3v1. A tag counts only when it
// ends within the file. Some tags are found only by walking their items; the bytes read for all the searches
// of one pass are limited, so that a file crafted to look like tags everywhere cannot make them endless.
class FileTags {
public:
    explicit FileTags(InputFile &input) : input_(input) {}

    // The file position after the tags that follow each other from the given position on, or the position
    // itself when no tag starts there.
    long long end(long long position);

private:
    ssize_t read(long long at, void *destination, size_t size);
    bool readExactly(long long at, void *destination, size_t size);
    long long id3v2Bytes(long long at);
    long long apeBytes(long long at);
    long long apeItemsBytes(long long at);
    long long lyricsBytes(long long at);
    long long id3v1Bytes(long long at);

    InputFile &input_;
    long long budget_ = 64LL << 20; // bytes the searches may still read
};
