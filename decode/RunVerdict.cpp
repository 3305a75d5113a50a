#include "decode/RunVerdict.h"

bool IsDecodedRun(const TRunFacts &facts) {
    return facts.progressStarted && facts.reachedLastFrame && !facts.bitstreamProblem &&
           facts.exitedWithZero && facts.outputSize > facts.headerSize;
}
