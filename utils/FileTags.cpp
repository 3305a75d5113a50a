#include "FileTags.h"

#include "InputFile.h"

#include <cstdio>
#include <cstring>

// "ID3", version, revision, flags, then the size after the header in four 7-bit bytes; a footer adds a
// second header's length.
long long LeadingTagBytes(InputFile &input) {
    constexpr long long HeaderBytes = 10;
    unsigned char header[HeaderBytes];
    if (input.seek(0, SEEK_SET) != 0 || input.read(header, sizeof header) != HeaderBytes ||
        std::memcmp(header, "ID3", 3) != 0 || ((header[6] | header[7] | header[8] | header[9]) & 0x80) != 0)
        return 0;
    const long long size = header[6] << 21 | header[7] << 14 | header[8] << 7 | header[9];
    const bool footer = (header[5] & 0x10) != 0;
    return HeaderBytes + size + (footer ? HeaderBytes : 0);
}
