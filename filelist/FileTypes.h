#pragma once

#include <QString>
#include <QStringList>

// The accepted file types, as description=patterns lines: the MP3 and playlist types, in that order.
const QStringList &FileTypes();

// Whether AddFile may list a file with this extension (period included): true when the patterns of a
// FileTypes entry contain the extension anywhere, letters A to Z compared without regard to case. This is
// a substring test, not a wildcard match, so ".mp" and "." pass too; "" never does.
bool IsAcceptedExt(const QString &ext);

// The add-files dialog's filters in QFileDialog form, ";;"-separated: one filter per type in order, then
// "All Files". Each filter is the description followed by its patterns in parentheses, so the dialog
// should hide the filter details (QFileDialog::HideNameFilterDetails) to show the descriptions as they are.
QString BuildOpenFilter(const QStringList &types);
