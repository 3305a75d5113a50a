#pragma once

#include "OutputOptions.h"
#include "SampleCheck.h"

#include <string>

class DecodeConsole;

// Whether the file at outputPath is the complete WAV file that decoding inputPath with the given options
// writes: its header (format, sample rate, channels, the sizes a finished run states), the length of its
// sample data exactly as the decode gives it, what follows the samples (well-formed chunks to the end of the
// file; with tags, exactly the chunks the decode writes) and the samples themselves, compared byte for byte
// with a fresh decode where the coverage says. The frames are first counted and the samples they give added
// up, so a file of the wrong length costs no decoding. Returns 0 when it is; 1 when it is not (missing,
// another format or length, junk after the samples, other samples, the header of a run that stopped, or an
// input whose decode fails); 2 when the input cannot be read. why tells the reason when the answer is not 0.
int CheckOutput(const std::string &inputPath, const std::string &outputPath, const OutputOptions &options,
                SampleCoverage coverage, std::string &why);
