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
        return QString::fromUtf8(ResStr::NoFilesToDecode);
    }
    if (count == 1) {
        return QString::fromUtf8(ResStr::OneFileToDecode);
    }
    return QString::fromUtf8(ResStr::FilesToDecode).arg(count);
}
