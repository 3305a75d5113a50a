#include "FrameCount.h"

#include "MpegStream.h"

#include <algorithm>

namespace {
// Samples of delay libmpg123's Layer III decoder adds, which its gapless cut takes into account.
constexpr long long DecoderDelay = 529;
} // namespace

// libmpg123 keeps the samples from the encoder delay up to the end the LAME tag's frame count and padding
// give; frames beyond that count (recordings joined after the fact) it keeps whole.
long long GaplessSamples(const StreamFormat &format, long long libraryFrame) {
    const long long perFrame = format.samplesPerFrame;
    const long long gaplessFrames = format.announcedFrames;
    if (format.encoderDelay < 0 || format.encoderPadding < 0 || gaplessFrames <= 0 ||
        libraryFrame >= gaplessFrames)
        return perFrame;
    const long long begin = format.encoderDelay + DecoderDelay;
    const long long end = gaplessFrames * perFrame - format.encoderPadding + DecoderDelay;
    const long long first = std::max(begin, libraryFrame * perFrame);
    const long long last = std::min(end, (libraryFrame + 1) * perFrame);
    return std::max(0LL, last - first);
}

FrameCount CountFrames(InputFile &input) {
    FrameCount count;
    MpegStream stream(input);
    if (!stream.openForCounting()) {
        count.problem = stream.problem();
        return count;
    }
    for (;;) {
        switch (stream.next()) {
        case MpegStream::Step::Frame:
            if (count.frames == 0) {
                count.format = stream.format();
                count.firstMode = stream.frameInfo().mode;
                count.firstLibraryFrame = stream.libraryFrame();
                count.smallestFrameBytes = stream.frameBytes();
            }
            count.lastLibraryFrame = stream.libraryFrame();
            count.smallestFrameBytes = std::min(count.smallestFrameBytes, stream.frameBytes());
            count.frames = stream.frameInfo().number;
            count.channels = stream.mostChannels();
            count.channelsChange = stream.channelsChange();
            count.streamBytes = stream.streamBytes();
            count.junkBytes = stream.junkBytes();
            count.samples += GaplessSamples(count.format, stream.libraryFrame());
            count.damagedParts += stream.skippedBytes() > 0 ? 1 : 0;
            break;
        case MpegStream::Step::FormatChanged: // decoding stops there too
            count.formatChanged = true;
            count.readable = true;
            return count;
        case MpegStream::Step::End:
            count.readable = true;
            return count;
        case MpegStream::Step::Failed:
            count.problem = stream.problem();
            return count;
        }
    }
}
