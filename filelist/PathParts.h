#pragma once

#include <QString>
#include <QStringView>

// Splitting a full path the way the queue names its entries.

// Everything up to and including the last separator ("" when there is none).
QString ExtractFilePath(const QString &path);
// Everything after the last separator.
QString ExtractFileName(const QString &path);
// The name's extension from its last period, period included ("" when the name has no period).
QString ExtractFileExt(const QString &path);
// The folder with a separator added unless it ends with one.
QString WithTrailingSeparator(const QString &folder);
// The path made absolute (a relative one from the current folder) without "." and ".." parts, doubled or
// trailing separators. Links are not resolved.
QString AbsoluteCleanPath(const QString &path);
