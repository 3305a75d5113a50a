#pragma once

#include <QString>
#include <QStringList>

// Replaces a text file with the given lines, each ended by CR LF, atomically: a crash or a full disk leaves
// the old file or the new one, never a mix. Throws AppError "Unable to write to <path>" on failure.
void WriteLinesAtomically(const QString &path, const QStringList &lines);
