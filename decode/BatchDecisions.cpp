#include "decode/BatchDecisions.h"

#include "app/DialogCodes.h"
#include "app/globals.h"

int NextEntryToRun(const QStringList &listedPaths, const QSet<QString> &ranThisBatch) {
    for (int row = 0; row < listedPaths.size(); ++row) {
        if (!ranThisBatch.contains(listedPaths.at(row))) {
            return row;
        }
    }
    return -1;
}

bool BatchIsOver(bool stopWhenDone, const QStringList &listedPaths, const QSet<QString> &ranThisBatch) {
    return stopWhenDone || NextEntryToRun(listedPaths, ranThisBatch) < 0;
}

int StateAfterCancelAnswer(int stateNow, int answer) {
    if (stateNow != bsRunning && stateNow != bsStopWhenDone) {
        return stateNow;
    }
    return answer == mrCancel ? bsRunning : answer;
}

bool ReplacesOutputOfOtherInput(const QHash<QString, QString> &outputsWritten, const QString &output,
                                const QString &input) {
    const auto written = outputsWritten.constFind(output);
    return written != outputsWritten.cend() && *written != input;
}
