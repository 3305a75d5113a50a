#pragma once

#include "decode/BatchRun.h"
#include "decode/IBatchView.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The batch's decisions, free of any state of their own.

// The queue as the next-entry decision reads it, row by row and only as far as it needs: each listed
// entry's input path and the keys of the output file a run of it would write (see TOutputKeys).
struct TListedEntries {
    int count = 0;
    std::function<QString(int row)> inputAt;
    std::function<QStringList(int row)> outputKeysAt;
};

// The row of the entry to start next, or -1: the first listed entry not held back (it ran in this batch, a
// running entry has, or it waits for the user's answer) whose output is not the file a running entry writes.
// An entry that failed stays listed but is not started again by the same batch, so no file runs without
// end; an entry whose output is being written waits for that run to end.
int NextEntryToRun(const TListedEntries &listed, const QSet<QString> &heldBack,
                   const QSet<QString> &outputKeysBeingWritten);

// Whether the batch is over after a run has ended: no other run is going, and either a stop after the
// current files was asked for or no listed entry is left that this batch has not run, whatever the user
// removed meanwhile.
bool BatchIsOver(bool stopWhenDone, int runsGoing, bool entryLeftToRun);

// The batch state after an answer to the Cancel question. The answer counts only while the batch still
// runs: the batch may have stopped or finished while the question was open, and stays so.
TBatchState StateAfterCancelAnswer(TBatchState stateNow, TStopAnswer answer);

// Whether the batch still runs: decoding, or letting its running files finish.
bool BatchStillRuns(TBatchState state);

// Whether an output that this batch has already decoded into, from another input, would be replaced.
// outputsWritten maps each key of an output written by a decoded run to its input.
bool ReplacesOutputOfOtherInput(const QHash<QString, QString> &outputsWritten, const QStringList &outputKeys,
                                const QString &input);
