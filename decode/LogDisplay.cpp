/*
 * Condenses log lines for display, carrying the focus index along, and reads the saved log from
 * disk.
 */
#include "decode/LogDisplay.h"

#include "app/ResStr.h"
#include "filelist/TextLines.h"

#include <QFileInfo>

TLogDisplay LogForDisplay(const QStringList &lines, int focusLine) {
    TLogDisplay display;
    bool blankPending = false;
    for (int index = 0; index < lines.size(); ++index) {
        const QString &line = lines.at(index);
        if (line.trimmed().isEmpty()) {
            // Only noted here and written before the next text line, so trailing blanks vanish:
            // "", a, "", "", b becomes a, "", b.
            blankPending = !display.lines.isEmpty();
            continue;
        }
        if (blankPending) {
            display.lines.append(QString());
            blankPending = false;
        }
        // Before the append, the size is this line's new index; a blank focus line leaves -1.
        if (index == focusLine) {
            display.focusLine = static_cast<int>(display.lines.size());
        }
        display.lines.append(line);
    }
    return display;
}

QStringList ReadSavedLog(const QString &path) {
    if (!QFileInfo::exists(path)) {
        return {ResStr::NoLogYet};
    }
    QStringList lines;
    ReadTextLines(path, CtrlZ::IsText, TextCode::Utf8, [&](const QString &line) { lines << line; });
    return lines;
}
