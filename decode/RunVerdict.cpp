#include "decode/RunVerdict.h"

namespace {
// A canonical WAV header; an output of no more than this holds no audio.
constexpr int64_t wavHeaderSize = 44;
} // namespace

bool IsDecodedRun(const TRunFacts &facts) {
    return facts.progressStarted && facts.reachedLastFrame && !facts.bitstreamProblem &&
           facts.exitedWithZero && facts.outputSize > wavHeaderSize;
}
