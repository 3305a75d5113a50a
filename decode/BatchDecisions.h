#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

// The batch's decisions, free of any state of their own.

// The queue as the next-entry decision reads it, row by row and only as far as it needs: each listed
// entry's input path and the output path a run of it would write.
struct TListedEntries {
    int count = 0;
    std::function<QString(int row)> inputAt;
    std::function<QString(int row)> outputAt;
};

// The row of the entry to start next, or -1: the first listed entry that has not run in this batch (a
// running entry has) and whose output no running entry writes. An entry that failed stays listed but is not
// started again by the same batch, so no file runs without end; an entry whose output is being written
// waits for that run to end.
int NextEntryToRun(const TListedEntries &listed, const QSet<QString> &ranThisBatch,
                   const QSet<QString> &outputsBeingWritten);

// Whether the batch is over after a run has ended: no other run is going, and either a stop after the
// current files was asked for or no listed entry is left that this batch has not run, whatever the user
// removed meanwhile.
bool BatchIsOver(bool stopWhenDone, int runsGoing, bool entryLeftToRun);

// The batch state after an answer to the Cancel question. The answer counts only while the batch still
// runs: the batch may have stopped or finished while the question was open, and stays so.
int StateAfterCancelAnswer(int stateNow, int answer);

// Whether the batch still runs: decoding, or letting its running files finish.
bool BatchStillRuns(int state);

// Whether an output that this batch has already decoded into, from another input, would be replaced.
// Maps each output written by a decoded run to its input.
bool ReplacesOutputOfOtherInput(const QHash<QString, QString> &outputsWritten, const QString &output,
                                const QString &input);
