#pragma once

#include <QString>

// What became of the work a second start handed to the running program.
enum class THandOverOutcome {
    Started, // queued, and a batch decodes it: one the hand-over started, or one that ran already
    Queued,  // queued only: no batch decodes it now
    Refused, // nothing was queued
};

// What the running program does once a hand-over's files are queued.
enum class THandOverStep {
    AnswerQueued,  // no batch was asked for, or none can start now
    AnswerStarted, // a running batch takes the new files too
    StartBatch,    // try to start a batch; the answer follows from whether it runs
};

// The step for a hand-over: a batch only starts when one was asked for ("-C"), no batch loop runs and no
// dialog is open (a dialog may be a start check's question, with a batch on its way). A running batch takes
// the new files unless it is ending ("When done", "Stop now"): batchTakesFiles.
THandOverStep NextHandOverStep(bool decodeAsked, bool batchLoopRunning, bool batchTakesFiles,
                               bool dialogOpen);

// Exit statuses of a start that handed its work over; any other error ends a start with ExitFailure too.
inline constexpr int ExitQueued = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitNotStarted = 3;

// The exit status of a second start: ExitNotStarted only when it asked for a batch that did not start.
int HandOverExitStatus(THandOverOutcome outcome, bool decodeAsked);

// What a second start prints when the running program took its work; filesGiven: the start named files (on
// its command line or, with "-C" or "-c", on its clipboard). Without files the running window only comes to
// the front, and the report says so.
QString HandOverReport(THandOverOutcome outcome, bool decodeAsked, bool filesGiven);
