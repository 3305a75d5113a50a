/*
 * Computes the gain for a file from a loudness target or from its tags, with one shared step that
 * lowers it to keep the peak under the ceiling.
 */
#include "app/LoudnessGain.h"

#include <algorithm>
#include <cmath>

namespace {
// The wanted gain, lowered where the peak would pass the ceiling. A peak that is no finite number (silence)
// needs no room.
GainChoice Protected(double wanted, std::optional<double> peak, double ceiling) {
    GainChoice choice;
    choice.Change = true;
    choice.Wanted = wanted;
    choice.Gain = wanted;
    choice.PeakUnknown = !peak.has_value();
    // With a peak of -3, a wanted gain of 6 and a ceiling of -1, the sum 3 is too high, so the
    // gain becomes 2.
    if (peak && std::isfinite(*peak) && *peak + wanted > ceiling) {
        choice.Gain = ceiling - *peak;
        choice.LoweredForPeak = true;
    }
    return choice;
}
} // namespace

GainChoice NormalisationGain(double targetLufs, const MeasuredLoudness &measured, double ceilingDbtp) {
    // Silence measures -infinity, which would otherwise ask for an infinite gain.
    if (!std::isfinite(measured.Integrated))
        return {};
    return Protected(targetLufs - measured.Integrated, measured.TruePeak, ceilingDbtp);
}

GainChoice ReplayGainGain(const ReplayGainFigures &tags, bool album, double ceilingDbtp) {
    const bool useAlbum = album && tags.AlbumGain.has_value();
    const std::optional<double> gain = useAlbum ? tags.AlbumGain : tags.TrackGain;
    if (!gain)
        return {};
    GainChoice choice = Protected(*gain, useAlbum ? tags.AlbumPeak : tags.TrackPeak, ceilingDbtp);
    choice.TrackInstead = album && !useAlbum;
    return choice;
}
