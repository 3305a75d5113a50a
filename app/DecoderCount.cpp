/*
 * Turns the machine's core count into the allowed range of parallel decoders.
 */
#include "app/DecoderCount.h"

#include <QThread>

#include <algorithm>
#include <cstdint>

int MachineCores() {
    return std::max(QThread::idealThreadCount(), 1);
}

int32_t MaxDecoders(int cores) {
    // Multiplying in 64 bits keeps a huge core count from overflowing before the cap.
    return static_cast<int32_t>(std::min(int64_t{4} * std::max(cores, 1), int64_t{INT32_MAX}));
}

TNumberLimits DecoderLimits(int cores) {
    return {1, MaxDecoders(cores), TOutOfRange::NearestLimit};
}
