#include "CommandLine.h"

#include <string_view>

const char UsageText[] =
    "usage: utils --decode INPUT OUTPUT\n"
    "\n"
    "Decodes the MPEG audio file INPUT (MP3, also MP2 and MP1) into OUTPUT, a 16-bit PCM\n"
    "WAV file, printing progress the way LAME's decode mode does.\n"
    "\n"
    "  --decode INPUT OUTPUT   decode INPUT into OUTPUT (an existing OUTPUT is replaced)\n"
    "  -h, --help              show this text\n"
    "\n"
    "Exit code 0: the whole input was decoded and OUTPUT completely written;\n"
    "anything else: a problem, described on standard error.\n";

CommandLine ParseCommandLine(int argc, const char *const argv[]) {
    CommandLine line;
    if (argc < 2) {
        line.problem = "no arguments given";
        return line;
    }
    const std::string_view first = argv[1];
    if (first == "-h" || first == "--help") {
        if (argc == 2)
            line.action = CommandLine::Action::Help;
        else
            line.problem = "too many arguments";
        return line;
    }
    if (first != "--decode") {
        line.problem = "unknown option '" + std::string(first) + "'";
        return line;
    }
    if (argc != 4) {
        line.problem = argc < 4 ? "--decode needs an input and an output path" : "too many arguments";
        return line;
    }
    line.action = CommandLine::Action::Decode;
    line.input = argv[2];
    line.output = argv[3];
    return line;
}
