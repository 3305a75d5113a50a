#pragma once

// Facts about an MPEG audio stream, taken from its first frames and its LAME tag.
struct StreamFormat {
    long rate = 0;
    int channels = 0;
    int version = 0; // enum mpg123_version: MPEG-1, MPEG-2 or MPEG-2.5
    int layer = 0;
    int samplesPerFrame = 0;
    long encoderDelay = -1;    // samples, from the LAME tag; -1 when unknown
    long encoderPadding = -1;  // samples, from the LAME tag; -1 when unknown
    long announcedFrames = -1; // frame count the LAME tag announces; -1 when there is none
};

// Facts about one frame, as LAME's progress line shows them.
struct FrameInfo {
    long number = 0; // from 1, counting the frames of pure encoder delay that gapless decoding skips
    int bitrate = 0; // kbit/s
    int mode = 0;    // enum mpg123_mode
    int modeExtension = 0;
};
