#pragma once

#include "platform/AppError.h"

#include <QString>

#include <optional>

// Why the WAV files cannot go into the folder, in the user's words, or nothing when they can: the folder
// exists and may be written, or it is missing and the nearest folder above it that exists may be written, so
// that it can be made. Asked before a batch starts and before each run, for the folder of that run's entry.
std::optional<QString> OutputFolderProblem(const QString &folder);

// Why the WAV file cannot have this path, in the user's words, or nothing when it can: a name in it longer
// than file systems take (255 bytes) or the whole path longer than the system takes (4,095 bytes).
std::optional<QString> OutputPathTooLong(const QString &output);

// An output folder that cannot take a run's WAV file: the user's situation, not a fault of the program. The
// batch stops for it without counting the entry as failed, and tells the user what to do (fix).
class TOutputFolderError : public AppError {
public:
    TOutputFolderError(QString message, QString fix) : AppError(std::move(message)), fix_(std::move(fix)) {}
    const QString &fix() const { return fix_; }

private:
    QString fix_;
};
