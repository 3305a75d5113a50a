#pragma once

#include <cstdint>
#include <optional>

// Batch progress by bytes. A batch whose total size is not positive shows no progress at all.
int32_t BatchPercentOf(int64_t bytesProcessed, int64_t totalBytes);

// The gauge position for a batch percentage, rounded and kept within 0..gaugeMax.
int GaugePositionOf(int32_t batchPercent, int gaugeMax);

// Whether the remaining time can be estimated yet (something processed, something to process).
bool CanEstimateRemaining(int64_t bytesProcessed, int64_t totalBytes);

// Time left of the batch in days, from the time elapsed so far; nothing until bytes have been processed.
// Never negative, also when the queue has shrunk below what was processed.
std::optional<double> RemainingDaysOf(int64_t bytesProcessed, int64_t totalBytes, double elapsedDays);
