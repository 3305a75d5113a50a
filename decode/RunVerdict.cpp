/*
 * Judges a decoder run from its collected facts: a reported output failure decides the outcome
 * first, and the decoding checks count only without one.
 */
#include "decode/RunVerdict.h"

bool IsDecodedRun(const TRunFacts &facts) {
    // An output no larger than its header holds no sound, so equal sizes are not enough.
    return facts.progressStarted && facts.reachedLastFrame && !facts.bitstreamProblem &&
           facts.exitedWithZero && facts.outputSize > facts.headerSize;
}

TRunOutcome RunOutcomeOf(const TRunFacts &facts) {
    switch (facts.outputFailure) {
    case TOutputFailure::DriveFull:
        return TRunOutcome::DriveFull;
    case TOutputFailure::NameRefused:
    case TOutputFailure::NotCreated:
    case TOutputFailure::WriteFailed:
        return TRunOutcome::NotWritten;
    case TOutputFailure::None:
        break;
    }
    return IsDecodedRun(facts) ? TRunOutcome::Decoded : TRunOutcome::NotDecoded;
}
