#pragma once

#include <string>

// What the command line asks for. Accepted are exactly "--decode INPUT OUTPUT", each path one argument taken
// literally (even when it begins with "-"), and "-h" or "--help"; anything else is a usage error.
struct CommandLine {
    enum class Action { Decode, Help, UsageError };
    Action action = Action::UsageError;
    std::string input;
    std::string output;
    std::string problem; // what is wrong with a rejected command line
};

CommandLine ParseCommandLine(int argc, const char *const argv[]);

extern const char UsageText[];
