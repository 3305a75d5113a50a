#include "FrameCount.h"

#include "MpegStream.h"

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
            count.frames = stream.frameInfo().number;
            count.channels = stream.mostChannels();
            count.channelsChange = stream.channelsChange();
            count.streamBytes = stream.streamBytes();
            count.junkBytes = stream.junkBytes();
            break;
        case MpegStream::Step::FormatChanged: // decoding stops there too
        case MpegStream::Step::End:
            count.readable = true;
            return count;
        case MpegStream::Step::Failed:
            count.problem = stream.problem();
            return count;
        }
    }
}
