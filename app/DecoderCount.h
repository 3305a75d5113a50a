#pragma once

#include "app/SettingsTable.h"

#include <cstdint>

// How many files a batch decodes at once: 1 unless chosen otherwise, at most four per core of the machine.

// The machine's number of cores, at least 1.
int MachineCores();

// The most files decoded at once on a machine with the given number of cores (fewer than 1 count as 1),
// within the 32-bit range.
int32_t MaxDecoders(int cores);

// The stored number of files decoded at once: 1 to MaxDecoders(cores); a number below or above those goes
// to the nearer one (a missing key or one that is no number gives the default, 1).
TNumberLimits DecoderLimits(int cores);
