/*
 * Turns byte counts and elapsed time into a percentage, a gauge position and an estimate of the
 * time left.
 */
#include "decode/BatchProgress.h"

#include <algorithm>
#include <cmath>

int32_t BatchPercentOf(int64_t bytesProcessed, int64_t totalBytes) {
    if (totalBytes <= 0 || bytesProcessed <= 0) {
        return 0;
    }
    // 100 x processed could pass the 64-bit range only for sizes beyond any file system; divide first then.
    const int64_t percent = bytesProcessed <= INT64_MAX / 100 ? (100 * bytesProcessed) / totalBytes
                                                              : bytesProcessed / (totalBytes / 100 + 1);
    // The result may pass 100: 300 of 200 bytes gives 150, and GaugePositionOf then stops at the
    // gauge's end.
    return static_cast<int32_t>(std::min<int64_t>(percent, INT32_MAX));
}

int GaugePositionOf(int32_t batchPercent, int gaugeMax) {
    const double position = std::nearbyint(static_cast<double>(batchPercent) * gaugeMax / 100.0);
    return static_cast<int>(std::clamp(position, 0.0, static_cast<double>(gaugeMax)));
}

bool CanEstimateRemaining(int64_t bytesProcessed, int64_t totalBytes) {
    return bytesProcessed > 0 && totalBytes > 0;
}

std::optional<double> RemainingDaysOf(int64_t bytesProcessed, int64_t totalBytes, double elapsedDays) {
    if (!CanEstimateRemaining(bytesProcessed, totalBytes)) {
        return std::nullopt;
    }
    // Assumes the same pace to the end: 25 of 100 bytes in 0.5 days makes 2 days in total, 1.5 of
    // them left.
    const double estimatedTotal =
        static_cast<double>(totalBytes) * elapsedDays / static_cast<double>(bytesProcessed);
    // More bytes processed than expected would make the rest negative, so it stops at zero.
    return std::max(0.0, estimatedTotal - elapsedDays);
}
