#pragma once

// The length in bytes of the MPEG audio frame that begins with the given four header bytes, or 0 when they
// are no frame header (or one of free format, whose length only the next header tells).
long FrameBytes(const unsigned char *header);
