#pragma once

#include "OutputOptions.h"

#include <string>

class DecodeConsole;

// Whether the file at outputPath is the complete WAV file that decoding inputPath with the given options
// writes: its header (format, sample rate, channels, the sizes a finished run states) and the length
// of its sample data exactly as the decode gives them, whatever chunks follow the samples. The input is not
// decoded: its frames are counted and the samples they give added up. Returns 0 when it is; 1 when it is not
// (missing, another format, too short or too long, the header of a run that stopped, or an input whose decode
// fails); 2 when the input cannot be read. One line on the console says why when the answer is not 0.
int CheckOutput(const std::string &inputPath, const std::string &outputPath, const OutputOptions &options,
                DecodeConsole &console);
