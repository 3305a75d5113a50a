/*
 * Picks the next entry to run and settles when a batch ends, what a Cancel answer changes and
 * whether a run would replace another input's output. The answers come from the arguments, so the
 * caller must keep its sets, run count and state current.
 */
#include "decode/BatchDecisions.h"

#include "decode/IBatchView.h"

#include <algorithm>

int NextEntryToRun(const TListedEntries &listed, const QSet<QString> &heldBack,
                   const QSet<QString> &outputKeysBeingWritten) {
    for (int row = 0; row < listed.count; ++row) {
        if (heldBack.contains(listed.inputAt(row))) {
            continue;
        }
        // With no output being written nothing can clash, so the row's keys need not be worked
        // out.
        if (outputKeysBeingWritten.isEmpty()) {
            return row;
        }
        const QStringList keys = listed.outputKeysAt(row);
        if (std::none_of(keys.cbegin(), keys.cend(),
                         [&](const QString &key) { return outputKeysBeingWritten.contains(key); })) {
            return row;
        }
    }
    return -1;
}

bool BatchIsOver(bool stopWhenDone, int runsGoing, bool entryLeftToRun) {
    // NextEntryToRun also gives -1 while an entry waits for another run's output, so a batch with
    // a run going is not over.
    return runsGoing == 0 && (stopWhenDone || !entryLeftToRun);
}

TBatchState StateAfterCancelAnswer(TBatchState stateNow, TStopAnswer answer) {
    if (!BatchStillRuns(stateNow)) {
        return stateNow;
    }
    switch (answer) {
    case TStopAnswer::StopNow:
        return TBatchState::StopNow;
    case TStopAnswer::WhenDone:
        return TBatchState::StopWhenDone;
    case TStopAnswer::GoOn:
        break;
    }
    // Going on also takes back an earlier StopWhenDone.
    return TBatchState::Running;
}

bool BatchStillRuns(TBatchState state) {
    return state == TBatchState::Running || state == TBatchState::StopWhenDone;
}

bool ReplacesOutputOfOtherInput(const QHash<QString, QString> &outputsWritten, const QStringList &outputKeys,
                                const QString &input) {
    return std::any_of(outputKeys.cbegin(), outputKeys.cend(), [&](const QString &key) {
        const auto written = outputsWritten.constFind(key);
        // Writing again from the same input does not count as a replacement.
        return written != outputsWritten.cend() && *written != input;
    });
}
