/*
 * Settles what a running program does with work from a second start, and how that start then
 * reports the outcome by exit status and text. The outcome Queued counts as success unless
 * decoding was asked for, so both reporting functions need decodeAsked beside the outcome.
 */
#include "app/HandOverOutcome.h"

#include "app/ResStr.h"

THandOverStep NextHandOverStep(bool decodeAsked, bool batchLoopRunning, bool batchTakesFiles,
                               bool dialogOpen) {
    if (!decodeAsked) {
        return THandOverStep::AnswerQueued;
    }
    // Comes before the dialog check, so an open dialog does not change the answer while a batch
    // loop runs.
    if (batchLoopRunning) {
        return batchTakesFiles ? THandOverStep::AnswerStarted : THandOverStep::AnswerQueued;
    }
    return dialogOpen ? THandOverStep::AnswerQueued : THandOverStep::StartBatch;
}

int HandOverExitStatus(THandOverOutcome outcome, bool decodeAsked) {
    switch (outcome) {
    case THandOverOutcome::Started:
        return ExitQueued;
    case THandOverOutcome::Queued:
        return decodeAsked ? ExitNotStarted : ExitQueued;
    case THandOverOutcome::Refused:
        break;
    }
    // Refused lands here, as would a value outside the enum.
    return ExitFailure;
}

QString HandOverReport(THandOverOutcome outcome, bool decodeAsked, bool filesGiven) {
    switch (outcome) {
    case THandOverOutcome::Started:
        return filesGiven ? ResStr::HandOverStarted : ResStr::HandOverShownDecoding;
    case THandOverOutcome::Queued:
        if (decodeAsked) {
            return filesGiven ? ResStr::HandOverNotStarted : ResStr::HandOverShownNotStarted;
        }
        return filesGiven ? ResStr::HandOverQueued : ResStr::HandOverShown;
    case THandOverOutcome::Refused:
        break;
    }
    return ResStr::InstanceDidNotAnswer;
}
