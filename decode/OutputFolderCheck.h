#pragma once

#include "platform/AppError.h"

#include <QString>

#include <optional>

// Why the WAV files cannot go into the folder, in the user's words, or nothing when they can: the folder
// exists and may be written, or it is missing and the nearest folder above it that exists may be written, so
// that it can be made. Asked before a batch starts and before each run, for the folder of that run's entry.
std::optional<QString> OutputFolderProblem(const QString &folder);

// An output folder that cannot take a run's WAV file: the user's situation, not a fault of the program. The
// batch stops for it without counting the entry as failed.
class TOutputFolderError : public AppError {
public:
    using AppError::AppError;
};
