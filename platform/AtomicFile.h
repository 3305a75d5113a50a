#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to a temporary file in the same folder, flushes it to disk and renames it over the file,
// so the file holds either its old or its new content. Throws AppError "Unable to write to <path>" on
// failure, leaving the file unchanged.
void ReplaceFileAtomically(const QString &path, const QByteArray &bytes);

// The error a failed write raises.
[[noreturn]] void ThrowWriteError(const QString &path);
