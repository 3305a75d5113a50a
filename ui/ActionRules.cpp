/*
 * Derives the command states and the idle status text from the queue's counts, touching no widget;
 * Remove follows the selection even while a decoder runs.
 */
#include "ui/ActionRules.h"

#include "app/ResStr.h"

TActionStates ComputeActionStates(int count, int selected, bool active) {
    TActionStates states;
    states.ClearList = count > 0 && !active;
    states.Decode = states.ClearList;
    states.Remove = selected > 0;
    states.Cancel = active;
    states.ShowIdleStatus = !active;
    return states;
}

QString IdleStatusText(int count) {
    if (count <= 0) {
        return ResStr::NoFilesToDecode;
    }
    if (count == 1) {
        return ResStr::OneFileToDecode;
    }
    return ResStr::FilesToDecode.arg(count);
}
