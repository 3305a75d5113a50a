/*
 * Looks at the first argument alone: "-C" sets both switches, "-c" just the list switch, and
 * anything else neither.
 */
#include "ui/StartupSwitches.h"

TStartupSwitches ParseStartupSwitches(const QStringList &arguments) {
    TStartupSwitches switches;
    if (arguments.isEmpty()) {
        return switches;
    }
    const QString &first = arguments.first();
    switches.ListFromClipboard = first.compare(QLatin1String("-C"), Qt::CaseInsensitive) == 0;
    switches.DecodeAtOnce = first == QLatin1String("-C");
    return switches;
}
