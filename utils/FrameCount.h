#pragma once

#include "StreamInfo.h"

#include <string>

class InputFile;

// The number of frames in the input's MPEG audio stream, found by parsing every frame without decoding it.
// This is the exact total the progress lines count towards, with or without a LAME tag, truncated or damaged.
// Frame by frame it also adds up the sample frames the decode gives, with the encoder delay and padding cut
// off as libmpg123's gapless decoding cuts them.
struct FrameCount {
    bool readable = false; // false: the input could not be read to its end, see problem
    long frames = 0;       // the number of the last frame
    int channels = 0;      // the most any frame has
    bool channelsChange = false;
    long long streamBytes = 0; // of the file, taken up by the frames
    long long junkBytes = 0;   // of the file before the last frame, neither frames nor tags
    long long samples = 0;     // sample frames (one sample of each channel) the decode gives
    long damagedParts = 0;     // places where damage was skipped between frames
    bool formatChanged = false;
    // libmpg123's numbers of the first and the last frame of the stream (see MpegStream::libraryFrame()), and
    // the bytes of its smallest frame.
    long long firstLibraryFrame = 0;
    long long lastLibraryFrame = 0;
    long long smallestFrameBytes = 0;
    StreamFormat format; // of the stream's first part
    int firstMode = 0;   // the channel mode of its first frame (enum mpg123_mode)
    std::string problem;
};

FrameCount CountFrames(InputFile &input);

// The sample frames libmpg123's gapless decoding keeps of the frame it numbers libraryFrame (see
// MpegStream::libraryFrame()), given the stream's LAME tag facts.
long long GaplessSamples(const StreamFormat &format, long long libraryFrame);
