#pragma once

#include "OutputOptions.h"
#include "SampleCheck.h"

// Checks pairs of paths read from the standard input, each path ended by a NUL byte (INPUT, OUTPUT, INPUT,
// ...), one after the other, as --check checks one pair, until the input ends. Each pair is answered at once
// with one line on the standard output: --check's exit code for it, a space and why the output is not
// complete (empty for 0; control characters shown as '?'). A path longer than MaxPathBytes is answered 2.
// Returns the exit code: 0 when the input ended after a whole pair, 2 otherwise.
int CheckList(const OutputOptions &options, SampleCoverage coverage);

inline constexpr size_t MaxPathBytes = 64 * 1024;
