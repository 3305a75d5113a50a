#pragma once

#include <QIODevice>

#include <chrono>
#include <cstdint>
#include <optional>

// Larger sounds are not played: the whole sound is held in memory while it plays (64 MiB, over six minutes
// of CD sound).
constexpr int64_t largestSoundBytes = int64_t{64} << 20;

// The length of the sound data of a RIFF WAVE file, from its format chunk and the data bytes really present
// (all bytes after the data chunk's header when that gives the size 0, as an unfinished file does); empty
// when the header is not one of a WAVE file.
std::optional<std::chrono::milliseconds> WavSoundLength(QIODevice &file);

// The playing time of a sound to be played: its length, empty also when the data exceed largestSoundBytes.
std::optional<std::chrono::milliseconds> WavPlayingTime(QIODevice &file);
