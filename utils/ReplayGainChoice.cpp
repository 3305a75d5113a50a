/*
 * Turns the gain a file's tags ask for into the gain the output options carry, and words a report
 * line about it. ResolveReplayGain reads the tags, converts their peaks from amplitude to dBFS so
 * that they are in decibels like the ceiling, and lets ReplayGainGain choose. The caller's options
 * are copied, not altered.
 */
#include "ReplayGainChoice.h"

#include "ReplayGainTags.h"
#include "app/LoudnessGain.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {
std::optional<double> PeakDbfs(std::optional<double> amplitude) {
    if (!amplitude)
        return std::nullopt;
    // An amplitude of 1.0 gives 0 dBFS and 0.5 about -6.02; silence gives minus infinity without
    // taking the logarithm of zero.
    return *amplitude > 0 ? 20 * std::log10(*amplitude) : -INFINITY;
}

std::string Figure(std::optional<double> value) {
    if (!value)
        return "none";
    if (std::isinf(*value))
        return *value < 0 ? "-inf" : "inf";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *value);
    return text;
}
} // namespace

ReplayGainOutcome ResolveReplayGain(InputFile &input, const OutputOptions &options) {
    ReplayGainOutcome outcome{options, {}};
    if (options.replayGain == ReplayGainMode::Off)
        return outcome;
    const ReplayGainTags tags = ReadReplayGainTags(input);
    const ReplayGainFigures figures{tags.TrackGain, PeakDbfs(tags.TrackPeak), tags.AlbumGain,
                                    PeakDbfs(tags.AlbumPeak)};
    const bool album = options.replayGain == ReplayGainMode::Album;
    const GainChoice choice = ReplayGainGain(figures, album, options.ceiling);
    // Album mode can still end with the track's figures, and the line must then name the track and
    // show its peak.
    const bool fromAlbum = album && !choice.TrackInstead;
    // A gain the caller had set is replaced here, by 0 when no change was chosen.
    outcome.options.gain = choice.Change && choice.Gain != 0 ? choice.Gain : 0.0; // -0 is no gain either
    const char *source = !choice.Change ? "none" : fromAlbum ? "album" : "track";
    outcome.line = std::string("replaygain source=") + source +
                   " tagged=" + Figure(choice.Change ? std::optional(choice.Wanted) : std::nullopt) +
                   " gain=" + Figure(outcome.options.gain) +
                   " peak=" + Figure(fromAlbum ? figures.AlbumPeak : figures.TrackPeak);
    return outcome;
}
