/*
 * Packs a start's request into one length-prefixed message and unpacks it again, and does the same
 * for the one-byte answer. Decode checks the header, then the length, and lets readPayload split
 * the paths only once the payload has arrived in full. Nothing is kept between calls, so each call
 * to Decode needs all the bytes received since the start of the message.
 */
#include "instance/HandOverMessage.h"

#include <QStringDecoder>

#include <algorithm>

namespace HandOverMessage {

namespace {

constexpr char magic[] = "TWHO";
// Leaves out the zero byte that ends the string literal.
constexpr qsizetype magicSize = 4;
constexpr char version = 2;
constexpr char fromClipboard = 0x01;
constexpr char decodeAtOnce = 0x02;

constexpr char answerStarted = 'S';
constexpr char answerQueued = 'Q';
constexpr char answerRefused = 'R';

std::optional<QString> readPath(QByteArrayView bytes) {
    // Stateless makes a sequence cut off at the end an error instead of holding it back for more
    // input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString path = utf8.decode(bytes);
    if (utf8.hasError() || !path.startsWith(u'/')) {
        return std::nullopt;
    }
    return path;
}

// Reads zero-ended paths from the front of rest until an empty one or the end; false for a bad path.
bool readPaths(QByteArrayView &rest, QStringList &paths) {
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\0');
        if (end < 0) {
            return false;
        }
        // The terminating zero byte stays in rest, so the caller can tell an empty path from bytes
        // that simply ran out.
        if (end == 0) {
            return true;
        }
        const std::optional<QString> path = readPath(rest.first(end));
        if (!path) {
            return false;
        }
        paths << *path;
        rest = rest.sliced(end + 1);
    }
    return true;
}

bool holdsLineBreak(const QString &path) {
    return path.contains(u'\n') || path.contains(u'\r');
}

std::optional<TStartupSwitches> readPayload(QByteArrayView payload) {
    if (payload.isEmpty()) {
        return std::nullopt;
    }
    const char switches = payload.front();
    // Passes 0, 1 and 3; 2 is refused, as decodeAtOnce needs fromClipboard.
    if ((switches & ~(fromClipboard | decodeAtOnce)) != 0 ||
        ((switches & decodeAtOnce) != 0 && (switches & fromClipboard) == 0)) {
        return std::nullopt;
    }
    TStartupSwitches request;
    request.ListFromClipboard = (switches & fromClipboard) != 0;
    request.DecodeAtOnce = (switches & decodeAtOnce) != 0;
    QByteArrayView rest = payload.sliced(1);
    // The clipboard's files end with an empty path; the command line's run to the end.
    if (!readPaths(rest, request.ClipboardFiles) || rest.isEmpty()) {
        return std::nullopt;
    }
    // Steps over the zero byte at which readPaths stopped.
    rest = rest.sliced(1);
    // Bytes left over mean an empty path among these. The shortest payload accepted is two zero
    // bytes: no switches, no clipboard files, no paths.
    if (!readPaths(rest, request.Paths) || !rest.isEmpty()) {
        return std::nullopt;
    }
    if ((!request.ListFromClipboard && !request.ClipboardFiles.isEmpty()) ||
        std::any_of(request.ClipboardFiles.cbegin(), request.ClipboardFiles.cend(), holdsLineBreak)) {
        return std::nullopt;
    }
    return request;
}

void appendPaths(QByteArray &payload, const QStringList &paths) {
    for (const QString &path : paths) {
        payload += path.toUtf8();
        payload += '\0';
    }
}

} // namespace

QByteArray Encode(const TStartupSwitches &request) {
    QByteArray payload(
        1, char((request.ListFromClipboard ? fromClipboard : 0) | (request.DecodeAtOnce ? decodeAtOnce : 0)));
    appendPaths(payload, request.ClipboardFiles);
    payload += '\0';
    appendPaths(payload, request.Paths);
    if (payload.size() > MaxPayload) {
        return {};
    }
    QByteArray message(magic, magicSize);
    message += version;
    const auto size = static_cast<quint32>(payload.size());
    // Highest byte first: a size of 258 is written as 0, 0, 1, 2.
    for (const int shift : {24, 16, 8, 0}) {
        message += static_cast<char>((size >> shift) & 0xff);
    }
    return message + payload;
}

TReadResult Decode(const QByteArray &received) {
    // A wrong start is refused as soon as it arrives, not after a length's worth of bytes.
    const qsizetype known = std::min(received.size(), magicSize);
    // Compares only what has arrived: "TW" passes and waits for more, "TX" is refused at once.
    if (QByteArrayView(received).first(known) != QByteArrayView(magic, known) ||
        (received.size() > magicSize && received[magicSize] != version)) {
        return {TReadState::Invalid, {}};
    }
    if (received.size() < HeaderSize) {
        return {};
    }
    quint32 size = 0;
    for (qsizetype at = magicSize + 1; at < HeaderSize; ++at) {
        // Without the cast, a byte from 0x80 up could be sign-extended and spoil the length where
        // char is signed.
        size = (size << 8) | static_cast<unsigned char>(received[at]);
    }
    // Checked before waiting for the payload, so an oversized length is refused from the header
    // alone.
    if (size > MaxPayload || received.size() > HeaderSize + qsizetype(size)) {
        return {TReadState::Invalid, {}};
    }
    if (received.size() < HeaderSize + qsizetype(size)) {
        return {};
    }
    const std::optional<TStartupSwitches> request = readPayload(QByteArrayView(received).sliced(HeaderSize));
    if (!request) {
        return {TReadState::Invalid, {}};
    }
    return {TReadState::Complete, *request};
}

char EncodeAnswer(THandOverOutcome outcome) {
    switch (outcome) {
    case THandOverOutcome::Started:
        return answerStarted;
    case THandOverOutcome::Queued:
        return answerQueued;
    case THandOverOutcome::Refused:
        // Shares the final return, so a value outside the enumeration is also sent as refused.
        break;
    }
    return answerRefused;
}

THandOverOutcome DecodeAnswer(QByteArrayView answer) {
    // An empty answer must be caught here, since front() needs a byte.
    if (answer.size() != 1) {
        return THandOverOutcome::Refused;
    }
    switch (answer.front()) {
    case answerStarted:
        return THandOverOutcome::Started;
    case answerQueued:
        return THandOverOutcome::Queued;
    default:
        return THandOverOutcome::Refused;
    }
}

} // namespace HandOverMessage
