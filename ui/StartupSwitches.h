#pragma once

#include <QStringList>

// What the first command-line argument asks for at start-up; further arguments are ignored.
struct TStartupSwitches {
    bool ListFromClipboard = false; // "-C" in any letter case: the list comes from the clipboard's text
    bool DecodeAtOnce = false;      // exactly "-C": decoding starts once the list is loaded
};

TStartupSwitches ParseStartupSwitches(const QStringList &arguments);
