#pragma once

#include <string>

class InputFile;

// The number of frames in the input's MPEG audio stream, found by parsing every frame without decoding it.
// This is the exact total the progress lines count towards, with or without a LAME tag, truncated or damaged.
struct FrameCount {
    bool readable = false; // false: the input could not be read to its end, see problem
    long frames = 0;       // the number of the last frame
    int channels = 0;      // the most any frame has
    bool channelsChange = false;
    long long streamBytes = 0; // of the file, taken up by the frames
    long long junkBytes = 0;   // of the file before the last frame, neither frames nor tags
    std::string problem;
};

FrameCount CountFrames(InputFile &input);
