#pragma once

#include "platform/ProfileDocument.h"

#include <QString>

#include <cstdint>

// How many files a batch decodes at once: 1 unless chosen otherwise, at most four per core of the machine.

// The machine's number of cores, at least 1.
int MachineCores();

// The most files decoded at once on a machine with the given number of cores (fewer than 1 count as 1),
// within the 32-bit range.
int32_t MaxDecoders(int cores);

// The stored number of files decoded at once, read as the other integer keys are: missing, not a number or
// below 1 gives 1, above MaxDecoders(cores) gives that maximum.
int32_t ReadDecoderCount(const ProfileDocument &document, const QString &section, const QString &key,
                         int cores);
