#pragma once

#include <cstdint>
#include <vector>

// The loudness range (EBU Tech 3342) of the short-term loudness values a meter takes every 100 ms: the spread
// between their 10th and 95th percentile, after an absolute gate at -70 LUFS and a relative one 20 LU below
// their mean power. The values are kept as a histogram of 0.01 LU steps, so its memory stays the same for a
// stream of any length, and several histograms join into the range of an album.
class LoudnessRange {
public:
    void add(double shortTermLufs);
    void join(const LoudnessRange &other);
    // In LU; 0 without values above the gates.
    double range() const;

private:
    std::vector<uint32_t> counts_; // per step from -70 LUFS up; empty until the first value above the gate
};
