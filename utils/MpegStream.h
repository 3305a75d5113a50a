#pragma once

#include "FileTags.h"
#include "StreamInfo.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class InputFile;
struct mpg123_handle_struct;

// One pass over the MPEG audio stream of an input file, frame by frame, with libmpg123: counting the frames
// (parsing only) or decoding them.
//
// Damage is told apart from junk by letting libmpg123 stop when it loses sync, instead of searching on
// silently, and by trusting a frame only in company: a frame whose kind (MPEG version, layer, sample rate,
// channel count) differs from the stream's counts only once the next frame follows it in sync and of the same
// kind, and a frame found after junk only once several frames of its kind follow each other in sync. Frames
// that junk happens to contain are dropped, and so are MPEG-2.5 frames of Layer I or II, which do not exist.
// A stream that starts with the audio and runs in sync to the end of the file is audio however short, as
// junk does not hold frames exactly from end to end. The same rules make both passes see the same frames, so
// the count is the exact total of the decode.
//
// Tags are never junk: libmpg123 never sees the tags that lead the file or follow a frame, so the frames
// after them follow in sync and nothing in them is taken for a frame. Lost sync before the first frame or
// after the last one (junk around the stream) is harmless; lost sync between frames is damage, and the first
// frame after it reports the bytes skipped. A stream may switch between one and two channels; any other
// change of kind ends it.
class MpegStream {
public:
    enum class Step { Frame, End, FormatChanged, Failed };

    explicit MpegStream(InputFile &input);
    ~MpegStream();
    MpegStream(const MpegStream &) = delete;
    MpegStream &operator=(const MpegStream &) = delete;

    // Starts the stream at the beginning of the input; false when libmpg123 cannot start, see problem().
    bool openForCounting();
    // Decodes every frame to the given number of channels: a mono frame goes to both channels of a stereo
    // output.
    bool openForDecoding(int channels);
    // Parses every frame as counting does and decodes only the frames for which decodes(libraryFrame) is
    // true, to the given number of channels; the others hand out no audio. A frame decoded after frames that
    // were not needs the few before it decoded too: the decoder's state (the bit reservoir, the overlap of
    // the previous frame) is rebuilt from them.
    bool openForSomeFrames(int channels, std::function<bool(long long)> decodes);

    // Moves to the next frame of the stream. Decoding leaves its samples in audio(): 32-bit
    // little-endian floating-point values, full scale at 1.0.
    // FormatChanged: the stream goes on in another kind (sample rate, version or layer), which format() then
    // describes; decoding goes no further.
    Step next();

    // The stream's kind, and while decoding its LAME tag's facts; known from the first frame on.
    const StreamFormat &format() const { return format_; }
    const FrameInfo &frameInfo() const { return current_.info; }
    // The current frame's number as libmpg123 counts it, from 0 at the start of the audio (junk frames
    // included), on which its gapless cut depends.
    long long libraryFrame() const { return current_.libraryNumber; }
    const unsigned char *audio() const { return current_.audio; }
    size_t audioBytes() const { return current_.bytes; }
    // Bytes of the file the current frame takes up.
    long long frameBytes() const { return current_.end - current_.position; }
    // Bytes of damage (junk, or frames that do not fit) skipped just before the current frame; 0 when it
    // follows the previous frame directly.
    long long skippedBytes() const { return current_.skippedBytes; }
    const std::string &problem() const { return problem_; }
    // The most channels any frame so far had, and whether frames so far differed in their channel count.
    int mostChannels() const { return mostChannels_; }
    bool channelsChange() const { return channelsChange_; }
    // Bytes of the file that the frames delivered so far take up, and the bytes of junk (neither frames of
    // the stream nor tags) before the current frame.
    long long streamBytes() const { return streamBytes_; }
    long long junkBytes() const { return junkBytes_; }

private:
    // What tells frames of one stream from those of another, or from junk.
    struct FrameKind {
        int version = -1;
        int layer = 0;
        long rate = 0;
        int channels = 0;
        bool operator==(const FrameKind &) const = default;
        // Frames of one stream may differ in their channel count only.
        bool sameStream(const FrameKind &other) const {
            return version == other.version && layer == other.layer && rate == other.rate;
        }
    };
    // A frame as libmpg123 hands it out, before it is known whether it belongs to the stream.
    struct Frame {
        FrameKind kind;
        FrameInfo info;
        long long libraryNumber = 0;
        long long position = 0; // of its header in the file
        long long end = 0;      // file position after it
        bool afterLostSync = false;
        bool startsFile = false;  // the file's first frame, in sync with the start of its audio
        long long junkBefore = 0; // bytes of junk and dropped frames since the frame pulled before
        long long skippedBytes = 0;
        const unsigned char *audio = nullptr;
        size_t bytes = 0;
        std::vector<unsigned char> kept; // its samples, when it waits for the next frame's verdict
    };
    enum class Event { Frame, LostSync, End, Failed };

    bool start(int channels);
    Event pull(Frame &frame);
    int nextSomeFrame(off_t &number, unsigned char *&audio, size_t &bytes);
    Event loseSync();
    long long passTags(long long frameEnd);
    bool reachedInSync(long long position);
    void keepAudio(Frame &frame);
    bool trustChain();
    void discardChain();
    Step deliver(Frame &frame);
    void establish(const FrameKind &kind);
    void fail();

    InputFile &input_;
    FileTags tags_;
    long long origin_ = 0;    // file position after the leading tags, where libmpg123 begins
    long long inSyncAt_ = -1; // where a frame would follow the last one pulled in sync, past tags; -1 before
    bool ended_ = false;
    mpg123_handle_struct *handle_ = nullptr;
    bool decoding_ = false;
    std::function<bool(long long)> decodes_; // with openForSomeFrames: the frames to decode
    bool syncLost_ = false;                  // since the last frame pulled
    bool lastTrusted_ = false;               // the last frame pulled belongs to the stream
    bool established_ = false;               // the stream's kind is known
    FrameKind streamKind_;
    Frame pulled_;
    std::vector<Frame> chain_;  // frames of one kind in sync, waiting for enough company to be trusted
    size_t chainNeeds_ = 0;     // the frames the chain needs
    std::deque<Frame> trusted_; // confirmed, to be delivered by the next calls
    Frame current_;
    long long pendingJunk_ = 0;   // of frames dropped, carried by the next frame pulled
    long framesBeforeFirst_ = -1; // frames libmpg123 skipped before the first one it handed out
    long delivered_ = 0;
    int outputChannels_ = 0; // 0: each frame's own
    int mostChannels_ = 0;
    bool channelsChange_ = false;
    long long streamBytes_ = 0;
    long long junkBytes_ = 0;
    StreamFormat format_;
    std::string problem_;
};
