#pragma once

#include "OutputOptions.h"

#include <string>
#include <vector>

// What the command line asks for, where OPTIONS are
//   [--pcm24 | --float] [--rate HZ] [--mono | --stereo] [--gain DB | --replaygain track|album
//   [--ceiling DBTP]] [--no-dither] [--tags] [--bext]:
//   [OPTIONS] --decode INPUT OUTPUT          decode (without options exactly as LAME's decode mode)
//   [OPTIONS] [--full] --check INPUT OUTPUT  tell whether OUTPUT is the complete decode of INPUT
//   [OPTIONS] [--full] --check-list          the same for each pair of paths on standard input
//   --measure INPUT...                       measure the loudness of the inputs, writing no audio
//   --capabilities                           list what this decoder can do beyond LAME's
//   -h | --help
// The options come in any order before --decode or --check; each path is one argument taken literally (even
// when it begins with "-"). Anything else is a usage error.
struct CommandLine {
    enum class Action { Decode, Check, CheckList, Measure, Capabilities, Help, UsageError };
    Action action = Action::UsageError;
    OutputOptions options;
    bool full = false; // --full: the check compares the whole decode
    std::string input;
    std::string output;
    std::vector<std::string> inputs; // of --measure
    std::string problem;             // what is wrong with a rejected command line
    bool check =
        false; // --check or --check-list was asked for, whose usage errors have an exit code of their own
};

CommandLine ParseCommandLine(int argc, const char *const argv[]);

extern const char UsageText[];
extern const char CapabilitiesText[];
