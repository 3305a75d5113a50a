#pragma once

#include "Id3Frames.h"

#include <vector>

// A RIFF "LIST" chunk of type "INFO" holding the fields (INAM title, IART artist, IPRD album, ITRK track,
// ICRD year, IGNR genre, ICMT comment), each a UTF-8 text ended by a zero byte and padded to an even size.
// Empty when no field has a text.
std::vector<unsigned char> BuildInfoChunk(const TagFields &fields);
