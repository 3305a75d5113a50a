#pragma once

#include "app/StartupSwitches.h"

#include <QByteArray>

#include <optional>

// The message a second start sends to the running instance: "TWHO", a version byte, the payload's length
// (4 bytes, big-endian) and the payload: a byte of switches, then each path in UTF-8 followed by a zero byte
// (the one byte no file name holds). The running instance answers with one byte, Accepted or Refused.
namespace HandOverMessage {

// A message longer than this is refused before it is read whole; it is far above what a command line holds.
inline constexpr qsizetype MaxPayload = 8 * 1024 * 1024;
inline constexpr qsizetype HeaderSize = 9;
inline constexpr char Accepted = 'A';
inline constexpr char Refused = 'R';

QByteArray Encode(const TStartupSwitches &request);

enum class TReadState { Incomplete, Invalid, Complete };
struct TReadResult {
    TReadState state = TReadState::Incomplete;
    TStartupSwitches request; // when Complete
};

// Reads the bytes received so far. Invalid: a wrong header, a length over MaxPayload, bytes after the
// payload, unknown switches, or a path that is empty, relative or not UTF-8.
TReadResult Decode(const QByteArray &received);

} // namespace HandOverMessage
