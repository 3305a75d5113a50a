#include "app/globals.h"

QStringList LogLines;
QStringList FileTypes;
TGlobalVars GlobalVars;

namespace {

// The record refers to the lists owned here; done before main() runs, like the lists' creation.
const bool listsAttached = [] {
    GlobalVars.LogLines = &LogLines;
    GlobalVars.FileTypes = &FileTypes;
    return true;
}();

} // namespace

void ResetGlobalVars() {
    LogLines.clear();
    FileTypes.clear();
    GlobalVars = TGlobalVars();
    GlobalVars.LogLines = &LogLines;
    GlobalVars.FileTypes = &FileTypes;
}
