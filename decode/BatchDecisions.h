#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The batch's decisions, free of any state of their own.

// The row of the entry to run next: the first listed entry that has not run in this batch, or -1. An entry
// that failed stays listed but is not started again by the same batch, so no file runs without end.
int NextEntryToRun(const QStringList &listedPaths, const QSet<QString> &ranThisBatch);

// Whether the batch is over after a run has ended: a stop after the current file was asked for, or no
// listed entry is left that this batch has not run, whatever the user removed meanwhile.
bool BatchIsOver(bool stopWhenDone, const QStringList &listedPaths, const QSet<QString> &ranThisBatch);

// The batch state after an answer to the Cancel question. The answer counts only while the batch still
// runs: the batch may have stopped or finished while the question was open, and stays so.
int StateAfterCancelAnswer(int stateNow, int answer);

// Whether an output that this batch has already decoded into, from another input, would be replaced.
// Maps each output written by a decoded run to its input.
bool ReplacesOutputOfOtherInput(const QHash<QString, QString> &outputsWritten, const QString &output,
                                const QString &input);
