#pragma once

#include <optional>
#include <string_view>

class InputFile;

// The ReplayGain figures an MP3 file's tags carry: gains in dB, peaks as amplitudes relative to full scale
// (1.0), each absent when no tag gives it.
struct ReplayGainTags {
    enum class Source { None, Id3v2Text, Id3v2Volume, Ape };
    Source From = Source::None;
    std::optional<double> TrackGain;
    std::optional<double> TrackPeak;
    std::optional<double> AlbumGain;
    std::optional<double> AlbumPeak;
    bool empty() const { return !TrackGain && !TrackPeak && !AlbumGain && !AlbumPeak; }
};

// Reads the ReplayGain figures from the first of these that has any: the ID3v2 tag's user text frames
// (TXXX REPLAYGAIN_TRACK_GAIN, _TRACK_PEAK, _ALBUM_GAIN, _ALBUM_PEAK, the descriptions in any case), its RVA2
// frames (the master volume; "album" and "audiophile" name the album's, any other the track's), the APEv2
// tag at the end of the file (before an ID3v1 tag, if any; the same keys in any case). Values that are no
// plain number, or beyond what a gain (±64 dB) or a peak (up to 64) can be, count as absent. The reading is
// bounded, whatever the file holds.
ReplayGainTags ReadReplayGainTags(InputFile &input);

// A gain ("-6.48 dB", "+2.1", "dB" in any case or none) or a peak ("0.988") as a tag writes it, in any
// locale's reading; empty when the text is none.
std::optional<double> ReadReplayGainValue(std::string_view text, bool isGain);
