#pragma once

#include "WavHeader.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class InputFile;
struct FrameCount;
struct LoudnessFigures;

// The broadcast WAV chunk "bext", version 2 (EBU Tech 3285), which goes before the data chunk:
//   Description            "ARTIST - TITLE" from the ID3v2 tag (else the ID3v1 tag; one of them alone where
//                          the other is missing), else the input's file name; UTF-8, cut at 256 bytes
//   Originator             "Tonewright"
//   OriginatorReference    "TW", the time of writing (UTC, yyyymmddhhmmss) and 16 random hexadecimal digits:
//                          32 characters, unique to each file written
//   OriginationDate, -Time the input's modification time, local time, "yyyy-mm-dd" and "hh:mm:ss"
//   TimeReference          0
//   UMID                   none (zeros)
//   the loudness fields    of the samples written (LUFS, LU, dBTP, in hundredths), filled in at the end of
//   the
//                          decode; 0x7FFF ("not measured") until then and for silence
//   CodingHistory          the input and the result, as EBU R98 writes them, each line ended by CR LF:
//                            A=MPEG1L3,F=44100,B=128,M=joint-stereo,T=NAME.mp3
//                            A=PCM,F=48000,W=24,M=stereo,T=Tonewright
//                          B: the stream's mean bit rate in kbit/s; T of the input: its file name; control
//                          characters and commas of names are written as "_".
// The chunk's size depends only on the input and the options, so a check can rebuild it.

// The chunk with "not measured" loudness and the given originator reference, whole (head and pad byte).
std::vector<unsigned char> BuildBextChunk(InputFile &input, const std::string &inputPath,
                                          const FrameCount &count, const WavFormat &output,
                                          std::string_view reference);

// A fresh originator reference, in the form described above.
std::string NewOriginatorReference();
// Whether the text has that form.
bool IsOriginatorReference(std::string_view text);

// Where the originator reference and the loudness fields lie in the whole chunk.
inline constexpr size_t BextReferenceAt = 8 + 256 + 32;
inline constexpr size_t BextReferenceBytes = 32;
inline constexpr size_t BextLoudnessAt = 8 + 256 + 32 + 32 + 10 + 8 + 8 + 2 + 64;
inline constexpr size_t BextLoudnessBytes = 10;

// Writes the figures into the chunk's loudness fields.
void FillBextLoudness(std::vector<unsigned char> &chunk, const LoudnessFigures &figures);
