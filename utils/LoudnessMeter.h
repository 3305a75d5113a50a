#pragma once

#include "LoudnessRange.h"
#include "TruePeak.h"

#include <array>
#include <cstddef>
#include <ebur128.h>
#include <memory>
#include <vector>

// What a loudness measurement found, in the units of EBU R128: loudness in LUFS, its range in LU, peaks in dB
// relative to full scale (the true peak found by oversampling, as ITU-R BS.1770-4 describes). Silence
// measures -infinity.
struct LoudnessFigures {
    double Integrated = 0;
    double Range = 0;
    double SamplePeak = 0;
    double TruePeak = 0;
    double MaxMomentary = 0; // the loudest 400 ms window, taken every 100 ms
    double MaxShortTerm = 0; // the loudest 3 s window, taken every 100 ms
};

// Measures the loudness of one stream of decoded floating-point frames with libebur128 (integrated loudness,
// loudness range, sample and true peak, the loudest momentary and short-term windows). Its memory does not
// grow with the length of the stream: libebur128 keeps the gating blocks of the integrated loudness as a
// histogram of 0.1 LU steps (which puts it within 0.05 LU), the range keeps the short-term values of every
// 100 ms step as one of 0.01 LU steps (see LoudnessRange; libebur128's own range takes a window only every
// second, which misses fast changes of level).
//
// It reads each 100 ms block's energy from libebur128 once: the momentary (400 ms) and short-term (3 s)
// windows are the means of the last 4 and 30 blocks, which costs a few additions per step where reading the
// windows from libebur128 would sum 34 blocks of samples again every 100 ms. The true peak comes from
// TruePeak (the same filter as libebur128's, a block at a time).
//
// A finished meter keeps its gating blocks and frees its audio buffers, so that the meters of a whole album
// can stay until all its files are measured and then give the album's joint figures.
class LoudnessMeter {
public:
    // A meter for interleaved frames of the given channel count and rate; valid() tells whether it could be
    // made (libebur128 takes 1 to 64 channels and rates from 16 Hz).
    LoudnessMeter(int channels, long rate);
    ~LoudnessMeter();
    LoudnessMeter(LoudnessMeter &&other) noexcept;
    LoudnessMeter &operator=(LoudnessMeter &&other) noexcept;
    LoudnessMeter(const LoudnessMeter &) = delete;
    LoudnessMeter &operator=(const LoudnessMeter &) = delete;

    bool valid() const { return state_ != nullptr; }
    // Measures the given interleaved frames; false when libebur128 runs out of memory.
    bool add(const float *samples, size_t frames);
    // Ends the measurement: the figures are fixed from now on and frames can no longer be added. False when
    // libebur128 fails.
    bool finish();
    bool finished() const { return finished_; }
    // The figures of a finished meter.
    const LoudnessFigures &figures() const { return figures_; }

    // The joint figures of several finished meters, as if their streams were measured as one: the integrated
    // loudness and range over the gating blocks of all of them, the highest peaks and windows. False when a
    // meter is not finished or libebur128 fails.
    static bool Joint(const std::vector<const LoudnessMeter *> &meters, LoudnessFigures &joint);

private:
    bool addAligned(const float *samples, size_t frames);

    bool endStep();

    static constexpr size_t StepsPerShortTerm = 30;
    static constexpr size_t StepsPerMomentary = 4;

    ebur128_state *state_ = nullptr;
    int channels_ = 0;
    size_t framesPerStep_ = 0; // 100 ms, the step of the momentary and short-term windows
    size_t framesInStep_ = 0;
    size_t steps_ = 0;
    std::array<double, StepsPerShortTerm> blockEnergies_{}; // of the last steps, in a ring
    std::unique_ptr<TruePeak> truePeak_;                    // until the meter is finished
    bool finished_ = false;
    LoudnessRange range_;
    LoudnessFigures figures_;
};
