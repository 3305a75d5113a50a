#pragma once

#include <QStringList>

// The log as the log window shows it: the lines without the blank line each decoded file adds, so that the
// errors and the summary are seen at once. The log file keeps every line.
struct TLogDisplay {
    QStringList lines;
    int focusLine = -1; // the line to show first: the given line's place among the shown ones, or -1
};

// Drops blank lines at the start and the end and shortens each run of blank lines to one. focusLine is an
// index into lines (the first error, or the summary); -1 means none.
TLogDisplay LogForDisplay(const QStringList &lines, int focusLine);

// The lines of the log file the last batch wrote, for the log window; one line saying so when no batch has
// written one. Throws AppError when the file is there but cannot be read.
QStringList ReadSavedLog(const QString &path);
