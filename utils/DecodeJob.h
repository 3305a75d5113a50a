#pragma once

#include "OutputOptions.h"

#include <string>

class DecodeConsole;

// Decodes the MPEG audio file at inputPath into a WAV file at outputPath in the form the options choose,
// reporting on the console (with the clipping, for integer samples, after the progress). Returns
// the exit code: 0 only when the whole input was decoded without a fault and the WAV file completely written.
//
// A faulty input (damaged, truncated, changing its format midway) still leaves a valid WAV file of all the
// audio that could be decoded, but exits with a failure. A run that cannot finish (a read or write error,
// audio too long for a WAV file) removes its incomplete output.
int DecodeFile(const std::string &inputPath, const std::string &outputPath, DecodeConsole &console,
               const OutputOptions &options = {});
