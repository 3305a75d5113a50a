#include "instance/HandOverMessage.h"

#include <QStringDecoder>

namespace HandOverMessage {

namespace {

constexpr char magic[] = "TWHO";
constexpr qsizetype magicSize = 4;
constexpr char version = 1;
constexpr char fromClipboard = 0x01;
constexpr char decodeAtOnce = 0x02;

std::optional<QString> readPath(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString path = utf8.decode(bytes);
    if (utf8.hasError() || !path.startsWith(u'/')) {
        return std::nullopt;
    }
    return path;
}

std::optional<TStartupSwitches> readPayload(QByteArrayView payload) {
    if (payload.isEmpty()) {
        return std::nullopt;
    }
    const char switches = payload.front();
    if ((switches & ~(fromClipboard | decodeAtOnce)) != 0 ||
        ((switches & decodeAtOnce) != 0 && (switches & fromClipboard) == 0)) {
        return std::nullopt;
    }
    TStartupSwitches request;
    request.ListFromClipboard = (switches & fromClipboard) != 0;
    request.DecodeAtOnce = (switches & decodeAtOnce) != 0;
    QByteArrayView rest = payload.sliced(1);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\0');
        if (end < 0) {
            return std::nullopt;
        }
        const std::optional<QString> path = readPath(rest.first(end));
        if (!path) {
            return std::nullopt;
        }
        request.Paths << *path;
        rest = rest.sliced(end + 1);
    }
    return request;
}

} // namespace

QByteArray Encode(const TStartupSwitches &request) {
    QByteArray payload(
        1, char((request.ListFromClipboard ? fromClipboard : 0) | (request.DecodeAtOnce ? decodeAtOnce : 0)));
    for (const QString &path : request.Paths) {
        payload += path.toUtf8();
        payload += '\0';
    }
    QByteArray message(magic, magicSize);
    message += version;
    const auto size = static_cast<quint32>(payload.size());
    for (const int shift : {24, 16, 8, 0}) {
        message += static_cast<char>((size >> shift) & 0xff);
    }
    return message + payload;
}

TReadResult Decode(const QByteArray &received) {
    // A wrong start is refused as soon as it arrives, not after a length's worth of bytes.
    const qsizetype known = std::min(received.size(), magicSize);
    if (QByteArrayView(received).first(known) != QByteArrayView(magic, known) ||
        (received.size() > magicSize && received[magicSize] != version)) {
        return {TReadState::Invalid, {}};
    }
    if (received.size() < HeaderSize) {
        return {};
    }
    quint32 size = 0;
    for (qsizetype at = magicSize + 1; at < HeaderSize; ++at) {
        size = (size << 8) | static_cast<unsigned char>(received[at]);
    }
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

} // namespace HandOverMessage
