#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for at start-up, or of a running instance that a second start hands it to.
struct TStartupSwitches {
    bool ListFromClipboard = false; // "-C" in any letter case: the clipboard's text lists files
    bool DecodeAtOnce = false;      // exactly "-C": decoding starts once the files are listed
    QStringList Paths;              // files, folders and playlists to queue as a drop does, as full paths
    // Handed over by a second start with "-C" or "-c": the files its own clipboard lists, as full paths.
    // The running program queues these, never its own clipboard, which may belong to another display.
    QStringList ClipboardFiles;

    bool operator==(const TStartupSwitches &) const = default;
};

// Reads the arguments (without the program name): "-C" and "-c" are switches wherever they stand, up to a
// "--", which makes every later argument a path (for a file named "-C"). Every other non-empty argument is a
// path, made absolute against currentFolder so that another process can take it.
TStartupSwitches ParseStartupSwitches(const QStringList &arguments, const QString &currentFolder);
