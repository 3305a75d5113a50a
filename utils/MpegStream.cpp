#include "MpegStream.h"

#include "FrameHeader.h"
#include "InputFile.h"

#include <algorithm>
#include <iterator>
#include <mpg123.h>
#include <utility>

namespace {
// Frames in sync that junk is not expected to hold by chance: a stream that begins after junk, or at the
// start of the file without running to its end, is trusted from this many frames on.
constexpr size_t FramesAfterJunk = 4;
// A frame of another kind right after the stream's last frame needs only the next one in its company.
constexpr size_t FramesAfterStream = 2;

mpg123_ssize_t ReadInput(void *input, void *destination, size_t size) {
    return static_cast<InputFile *>(input)->read(destination, size);
}

off_t SeekInput(void *input, off_t offset, int whence) {
    return static_cast<InputFile *>(input)->seek(offset, whence);
}
} // namespace

MpegStream::MpegStream(InputFile &input) : input_(input), tags_(input) {}

MpegStream::~MpegStream() {
    if (handle_ != nullptr) {
        mpg123_close(handle_);
        mpg123_delete(handle_);
    }
}

// Both passes set libmpg123 up alike, so that they see the same frames.
bool MpegStream::start(int channels) {
    int error = MPG123_OK;
    handle_ = mpg123_new(nullptr, &error);
    if (handle_ == nullptr) {
        problem_ = mpg123_plain_strerror(error);
        return false;
    }
    // Gapless: the encoder delay and padding the LAME tag records are cut off, so the WAV file holds exactly
    // the samples that were encoded (frames that are all delay are skipped, in both passes). Little-endian
    // samples are what WAV files hold on any machine. All reporting is ours (quiet). Tags are skipped unread,
    // so even a huge one costs no memory. Lost sync stops libmpg123 (see the class comment); the search that
    // follows has no length limit, so junk of any size is searched through rather than taken for the end.
    const long flags =
        MPG123_GAPLESS | MPG123_FORCE_ENDIAN | MPG123_QUIET | MPG123_SKIP_ID3V2 | MPG123_NO_RESYNC;
    if (mpg123_param(handle_, MPG123_FLAGS, flags, 0) != MPG123_OK ||
        mpg123_param(handle_, MPG123_RESYNC_LIMIT, -1, 0) != MPG123_OK ||
        mpg123_replace_reader_handle(handle_, ReadInput, SeekInput, nullptr) != MPG123_OK) {
        problem_ = mpg123_strerror(handle_);
        return false;
    }
    // 32-bit floating-point samples, from which the WAV file's integer samples are rounded (for 16 bits the
    // very values libmpg123's 16-bit output holds) with the clipping counted and the peak measured; at the
    // stream's own rate, never resampled, and its own channel count unless one is asked.
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    mpg123_format_none(handle_);
    const int layout = channels == 1   ? MPG123_MONO
                       : channels == 2 ? MPG123_STEREO
                                       : MPG123_MONO | MPG123_STEREO;
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle_, rates[i], layout, MPG123_ENC_FLOAT_32);
    origin_ = tags_.end(0);
    input_.startAt(origin_);
    if (mpg123_open_handle(handle_, &input_) != MPG123_OK) {
        fail();
        return false;
    }
    return true;
}

bool MpegStream::openForCounting() {
    decoding_ = false;
    return start(0);
}

bool MpegStream::openForDecoding(int channels) {
    decoding_ = true;
    outputChannels_ = channels;
    return start(channels);
}

bool MpegStream::openForSomeFrames(int channels, std::function<bool(long long)> decodes) {
    decoding_ = false;
    outputChannels_ = channels;
    decodes_ = std::move(decodes);
    return start(channels);
}

// Parses the next frame, and decodes it when it is one of those asked for.
int MpegStream::nextSomeFrame(off_t &number, unsigned char *&audio, size_t &bytes) {
    const int result = mpg123_framebyframe_next(handle_);
    number = mpg123_tellframe(handle_);
    if ((result != MPG123_OK && result != MPG123_NEW_FORMAT) || !decodes_ || !decodes_(number))
        return result;
    const int decoded = mpg123_framebyframe_decode(handle_, nullptr, &audio, &bytes);
    return decoded == MPG123_OK ? result : decoded;
}

void MpegStream::fail() {
    problem_ = input_.readError().empty() ? mpg123_strerror(handle_) : input_.readError();
}

MpegStream::Event MpegStream::pull(Frame &frame) {
    for (;;) {
        if (ended_)
            return Event::End;
        off_t number = 0;
        unsigned char *audio = nullptr;
        size_t bytes = 0;
        const int result = decoding_ ? mpg123_decode_frame(handle_, &number, &audio, &bytes)
                                     : nextSomeFrame(number, audio, bytes);
        if (framesBeforeFirst_ < 0 && (result == MPG123_OK || result == MPG123_NEW_FORMAT))
            framesBeforeFirst_ = static_cast<long>(mpg123_tellframe(handle_));
        // While counting, a frame of a new format is a frame like any other; while decoding, libmpg123
        // announces the new format first and hands out the frame on the next call.
        if (result == MPG123_NEW_FORMAT && decoding_)
            continue;
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
            mpg123_frameinfo2 info{};
            mpg123_info2(handle_, &info);
            if (info.version == MPG123_2_5 && info.layer != 3)
                return loseSync();
            frame.kind = {info.version, info.layer, info.rate, info.mode == MPG123_M_MONO ? 1 : 2};
            frame.info = {0, info.bitrate, info.mode, info.mode_ext};
            frame.libraryNumber = number;
            frame.position = mpg123_framepos(handle_) + input_.hiddenBytes();
            frame.end = frame.position + info.framesize;
            frame.audio = audio;
            frame.bytes = bytes;
            frame.afterLostSync = std::exchange(syncLost_, false);
            if (frame.afterLostSync)
                mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_NO_RESYNC, 0);
            frame.startsFile = inSyncAt_ < 0 && reachedInSync(frame.position);
            const long long searchedFrom = inSyncAt_ < 0 ? origin_ : inSyncAt_;
            frame.junkBefore = frame.startsFile ? 0 : std::max(0LL, frame.position - searchedFrom);
            frame.skippedBytes = 0;
            inSyncAt_ = passTags(frame.end);
            return Event::Frame;
        }
        if (result == MPG123_DONE) {
            ended_ = true;
            return Event::End;
        }
        if (result == MPG123_ERR && mpg123_errcode(handle_) == MPG123_OUT_OF_SYNC && !syncLost_)
            return loseSync();
        fail();
        return Event::Failed;
    }
}

// libmpg123 searches on for the next frame; the first one it finds is marked as following lost sync.
MpegStream::Event MpegStream::loseSync() {
    syncLost_ = true;
    mpg123_param(handle_, MPG123_REMOVE_FLAGS, MPG123_NO_RESYNC, 0);
    return Event::LostSync;
}

// Hides the tags right after a frame from libmpg123, which reads on as if they were not there: the frame
// after them follows in sync, and the decoder's state carries over to it as between any two frames.
// libmpg123 has read nothing past the frame, unless it is of free format (whose length only the next header
// tells). Returns the file position where the next frame follows in sync.
long long MpegStream::passTags(long long frameEnd) {
    unsigned char header[4];
    if (input_.position() != frameEnd ||
        (input_.peek(header, sizeof header) == sizeof header && FrameBytes(header) > 0))
        return frameEnd;
    const long long tagsEnd = tags_.end(frameEnd);
    input_.hide(tagsEnd - frameEnd);
    return tagsEnd;
}

// Whether frames follow each other from the start of the audio to the given position: libmpg123 passes the
// frames before the first one it hands out unseen (a LAME or Xing info frame, frames that are all encoder
// delay), and it searches silently past junk for the first frame.
bool MpegStream::reachedInSync(long long position) {
    long long at = origin_;
    unsigned char header[4];
    while (at < position && input_.readAt(at, header, sizeof header) == sizeof header) {
        const long bytes = FrameBytes(header);
        if (bytes == 0)
            return false;
        at += bytes;
    }
    return at == position;
}

void MpegStream::keepAudio(Frame &frame) {
    frame.kept.assign(frame.audio, frame.audio + frame.bytes);
    frame.audio = frame.kept.data();
}

void MpegStream::establish(const FrameKind &kind) {
    established_ = true;
    streamKind_ = kind;
    format_.rate = kind.rate;
    format_.channels = outputChannels_ > 0 ? outputChannels_ : kind.channels;
    format_.version = kind.version;
    format_.layer = kind.layer;
    format_.samplesPerFrame = mpg123_spf(handle_);
    mpg123_getstate2(handle_, MPG123_ENC_DELAY, &format_.encoderDelay, nullptr);
    mpg123_getstate2(handle_, MPG123_ENC_PADDING, &format_.encoderPadding, nullptr);
    // Only a LAME tag (the one carrying the encoder delay) says for sure how many frames the file should
    // have; without one, libmpg123's frame count is a guess from the file size.
    if (format_.encoderDelay >= 0)
        format_.announcedFrames = static_cast<long>(mpg123_framelength(handle_));
}

// The chain has company enough: it belongs to a stream, whose frames the next calls deliver. False when the
// stream goes on in another kind, which decoding does not follow.
bool MpegStream::trustChain() {
    lastTrusted_ = true;
    Frame &first = chain_.front();
    if (established_ && !first.kind.sameStream(streamKind_)) {
        establish(first.kind);
        chain_.clear();
        return false;
    }
    if (established_)
        first.skippedBytes = first.junkBefore;
    else
        establish(first.kind);
    std::move(chain_.begin(), chain_.end(), std::back_inserter(trusted_));
    chain_.clear();
    return true;
}

// Frames still waiting for company were junk, which the next frame pulled reports as skipped.
void MpegStream::discardChain() {
    for (const Frame &frame : chain_)
        pendingJunk_ += frame.junkBefore + (frame.end - frame.position);
    chain_.clear();
}

MpegStream::Step MpegStream::deliver(Frame &frame) {
    std::swap(current_, frame);
    // Frames libmpg123 skipped at the start (all delay, gapless) count, as LAME counts them; junk does not.
    current_.info.number = framesBeforeFirst_ + ++delivered_;
    streamBytes_ += current_.end - current_.position;
    junkBytes_ += current_.junkBefore;
    channelsChange_ = channelsChange_ || (mostChannels_ != 0 && current_.kind.channels != mostChannels_);
    mostChannels_ = std::max(mostChannels_, current_.kind.channels);
    return Step::Frame;
}

MpegStream::Step MpegStream::next() {
    for (;;) {
        if (!trusted_.empty()) {
            Frame frame = std::move(trusted_.front());
            trusted_.pop_front();
            return deliver(frame);
        }
        const Event event = pull(pulled_);
        if (event == Event::Failed)
            return Step::Failed;
        // Frames in sync from the start of the audio to the end of the file (or to the tags there) need no
        // more company. The file's first frame never follows a stream of another kind.
        if (event == Event::End && !syncLost_ && !chain_.empty() && chain_.front().startsFile &&
            tags_.end(inSyncAt_) == input_.size() && trustChain())
            continue;
        if (event != Event::Frame) {
            // Lost sync or the end: frames still waiting for company were junk.
            discardChain();
            lastTrusted_ = false;
            if (event == Event::End)
                return Step::End;
            continue;
        }
        const bool inSync = !pulled_.afterLostSync;
        if (lastTrusted_ && inSync && pulled_.kind.sameStream(streamKind_))
            return deliver(pulled_);
        if (chain_.empty() || !inSync || pulled_.kind != chain_.back().kind) {
            discardChain();
            chainNeeds_ = lastTrusted_ && inSync ? FramesAfterStream : FramesAfterJunk;
        }
        lastTrusted_ = false;
        pulled_.junkBefore += std::exchange(pendingJunk_, 0);
        chain_.push_back(std::move(pulled_));
        keepAudio(chain_.back());
        if (chain_.size() >= chainNeeds_ && !trustChain())
            return Step::FormatChanged;
    }
}
