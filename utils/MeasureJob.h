#pragma once

#include <string>
#include <vector>

class ConsoleOutput;
class DecodeConsole;

// Decodes each MPEG audio file in inputPaths without writing audio and prints, on out, its loudness and the
// ReplayGain figures of its tags; with several inputs, the album's joint loudness last. Progress and problems
// go to the console, in the forms of a decode. The lines (numbers with two decimals, "-inf" for silence,
// "none" for a figure the tags lack; N is the input's place on the command line, from 1):
//
//   loudness N integrated=LUFS range=LU sample-peak=dBFS true-peak=dBTP max-momentary=LUFS
//   max-short-term=LUFS replaygain N source=id3v2|rva2|ape|none track-gain=dB track-peak=dBFS album-gain=dB
//   album-peak=dBFS loudness album integrated=... (as above, over all inputs measured)
//
// An input that cannot be measured gets "loudness N failed" (and no replaygain line). Returns the exit code:
// 0 when every input was measured whole, 1 when one failed, was damaged or changed its format midway (its
// figures then cover the audio that could be decoded).
int MeasureFiles(const std::vector<std::string> &inputPaths, DecodeConsole &console, ConsoleOutput &out);
