#include "app/globals.h"

QStringList LogLines;
TGlobalVars GlobalVars;

namespace {

// The record refers to the list owned here; done before main() runs, like the list's creation.
const bool listsAttached = [] {
    GlobalVars.LogLines = &LogLines;
    return true;
}();

} // namespace

void ResetGlobalVars() {
    LogLines.clear();
    GlobalVars = TGlobalVars();
    GlobalVars.LogLines = &LogLines;
}
