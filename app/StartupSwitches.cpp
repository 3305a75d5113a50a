/*
 * Sorts the command line into switches and absolute paths, resolving relative ones against the
 * given folder. After the first "--", even "-C" counts as a path.
 */
#include "app/StartupSwitches.h"

#include <QDir>

TStartupSwitches ParseStartupSwitches(const QStringList &arguments, const QString &currentFolder) {
    TStartupSwitches switches;
    const QDir folder(currentFolder);
    bool switchesEnded = false;
    for (const QString &argument : arguments) {
        if (!switchesEnded && argument == u"--") {
            switchesEnded = true;
        } else if (!switchesEnded && argument.compare(u"-C", Qt::CaseInsensitive) == 0) {
            switches.ListFromClipboard = true;
            // Case matters here: "-c" only lists, and does not undo an earlier "-C".
            switches.DecodeAtOnce = switches.DecodeAtOnce || argument == u"-C";
        } else if (!argument.isEmpty()) {
            switches.Paths << folder.absoluteFilePath(argument);
        }
    }
    return switches;
}
