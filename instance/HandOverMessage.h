#pragma once

#include "app/HandOverOutcome.h"
#include "app/StartupSwitches.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The message a second start sends to the running instance: "TWHO", a version byte, the payload's length
// (4 bytes, big-endian) and the payload: a byte of switches, the clipboard's files, an empty path, then the
// paths of the command line; each path in UTF-8 followed by a zero byte (the one byte no file name holds).
// The running instance answers with one byte: what became of the request.
namespace HandOverMessage {

// A message longer than this is refused before it is read whole; it is far above what a command line holds.
inline constexpr qsizetype MaxPayload = 8 * 1024 * 1024;
inline constexpr qsizetype HeaderSize = 9;

// The message of the request; empty when it is longer than the running instance takes.
QByteArray Encode(const TStartupSwitches &request);

enum class TReadState { Incomplete, Invalid, Complete };
struct TReadResult {
    TReadState state = TReadState::Incomplete;
    TStartupSwitches request; // when Complete
};

// Reads the bytes received so far. Invalid: a wrong header, a length over MaxPayload, bytes after the
// payload, unknown switches, a path that is empty, relative or not UTF-8, clipboard files without "-C" or
// "-c", or a clipboard file holding a line break (the clipboard is read line by line).
TReadResult Decode(const QByteArray &received);

// The answer byte for an outcome, and the outcome an answer stands for: an answer that is missing or not
// known counts as Refused, as the peer may be anything.
char EncodeAnswer(THandOverOutcome outcome);
THandOverOutcome DecodeAnswer(QByteArrayView answer);

} // namespace HandOverMessage
