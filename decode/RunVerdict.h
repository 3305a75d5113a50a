#pragma once

#include "decode/OutputFailure.h"

#include <cstdint>

// The size of a canonical WAV header: an output of no more than this holds no audio.
inline constexpr int64_t WavHeaderSize = 44;
// The header of a floating-point WAV file: RIFF 12, fmt 26, fact 12 and the data chunk's 8 bytes.
inline constexpr int64_t FloatWavHeaderSize = 58;

// What is known about one decoder run when it has ended.
struct TRunFacts {
    bool progressStarted = false;       // the progress lines began
    bool reachedLastFrame = false;      // a progress line of this run reached its total
    bool bitstreamProblem = false;      // the decoder reported damage in the stream
    bool exitedWithZero = false;        // the decoder ended by itself with exit status 0
    int64_t outputSize = -1;            // size of the output file, -1 when there is none
    int64_t headerSize = WavHeaderSize; // the header of the format the run writes: no more holds no audio
    TOutputFailure outputFailure = TOutputFailure::None; // the decoder could not write its output
};

// How a run ended: decoded; failed for its input (it could not be decoded); failed for its output (the drive
// did not take it); or stopped by a full output drive, which no file after it could pass either.
enum class TRunOutcome { Decoded, NotDecoded, NotWritten, DriveFull };

// A run counts as decoded only when everything shows a complete decode: exit codes alone cannot be
// trusted, since common decoders exit 0 on truncated or damaged input.
bool IsDecodedRun(const TRunFacts &facts);

// The decoder's own report of an output failure decides over the other facts: the input is not to blame.
TRunOutcome RunOutcomeOf(const TRunFacts &facts);
