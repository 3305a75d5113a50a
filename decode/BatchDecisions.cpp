#include "decode/BatchDecisions.h"

#include "app/DialogCodes.h"
#include "app/globals.h"

int NextEntryToRun(const TListedEntries &listed, const QSet<QString> &ranThisBatch,
                   const QSet<QString> &outputsBeingWritten) {
    for (int row = 0; row < listed.count; ++row) {
        if (ranThisBatch.contains(listed.inputAt(row))) {
            continue;
        }
        if (outputsBeingWritten.isEmpty() || !outputsBeingWritten.contains(listed.outputAt(row))) {
            return row;
        }
    }
    return -1;
}

bool BatchIsOver(bool stopWhenDone, int runsGoing, bool entryLeftToRun) {
    return runsGoing == 0 && (stopWhenDone || !entryLeftToRun);
}

int StateAfterCancelAnswer(int stateNow, int answer) {
    if (!BatchStillRuns(stateNow)) {
        return stateNow;
    }
    return answer == mrCancel ? bsRunning : answer;
}

bool BatchStillRuns(int state) {
    return state == bsRunning || state == bsStopWhenDone;
}

bool ReplacesOutputOfOtherInput(const QHash<QString, QString> &outputsWritten, const QString &output,
                                const QString &input) {
    const auto written = outputsWritten.constFind(output);
    return written != outputsWritten.cend() && *written != input;
}
