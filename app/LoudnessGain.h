#pragma once

#include <optional>

// The gain a file is given to reach a loudness, or the gain its ReplayGain tags ask for, never so much that
// its peak goes above a ceiling: gain is only ever lowered for that, nothing limits or compresses.

// A measured loudness: the integrated loudness in LUFS (-infinity for silence) and the true peak in dBTP.
// For an album, its files' joint integrated loudness and the highest true peak among them.
struct MeasuredLoudness {
    double Integrated = 0;
    double TruePeak = 0;
};

// The ReplayGain figures of a file's tags: gains in dB, peaks in dBFS, each absent when the tags lack it.
struct ReplayGainFigures {
    std::optional<double> TrackGain;
    std::optional<double> TrackPeak;
    std::optional<double> AlbumGain;
    std::optional<double> AlbumPeak;
};

struct GainChoice {
    bool Change = false;         // false: the file stays as it is (silence, or no gain in the tags)
    double Gain = 0;             // dB to apply when Change
    double Wanted = 0;           // dB the target or the tag asked for, before the ceiling
    bool LoweredForPeak = false; // the ceiling took some of the gain
    bool PeakUnknown = false;    // a tag's gain without its peak: applied without the ceiling's protection
    bool TrackInstead = false;   // the album's gain was asked for, the tags have only the track's
};

// Normalisation: target - integrated loudness, lowered so that the true peak plus the gain stays at or below
// the ceiling (dBTP). Silence is left as it is.
GainChoice NormalisationGain(double targetLufs, const MeasuredLoudness &measured, double ceilingDbtp);

// ReplayGain: the track's or the album's gain (the track's where the album's is missing), lowered so that
// the matching peak plus the gain stays at or below the ceiling. No gain in the tags: no change.
GainChoice ReplayGainGain(const ReplayGainFigures &tags, bool album, double ceilingDbtp);
