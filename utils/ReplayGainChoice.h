#pragma once

#include "OutputOptions.h"

#include <string>

class InputFile;

// The options with --replaygain's mode turned into the gain the input's ReplayGain tags ask for (lowered for
// the ceiling by the tagged peak, see app/LoudnessGain.h), and the line that tells it:
//   replaygain source=track|album|none tagged=DB gain=DB peak=DBFS
// source: whose gain was applied (the track's where the album's was asked for and the tags lack it; none: the
// tags have no gain and the samples stay as they are), tagged: that gain as the tags give it, gain: as
// applied, peak: the tagged peak that goes with it ("none" for figures the tags lack). Options without
// --replaygain come back as they are, with an empty line.
struct ReplayGainOutcome {
    OutputOptions options;
    std::string line;
};
ReplayGainOutcome ResolveReplayGain(InputFile &input, const OutputOptions &options);
