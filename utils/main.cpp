#include "CheckList.h"
#include "CommandLine.h"
#include "ConsoleOutput.h"
#include "DecodeConsole.h"
#include "DecodeJob.h"
#include "MeasureJob.h"
#include "OutputCheck.h"

#include <csignal>
#include <mpg123.h>
#include <unistd.h>

namespace {
// The exit code of --check for a usage error or an input it cannot read.
constexpr int CheckCannotTell = 2;
} // namespace

int main(int argc, char *argv[]) {
    // A closed console pipe or a file size limit then ends in a reported write error, not in a signal that
    // kills the program halfway through a file.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    const CommandLine line = ParseCommandLine(argc, argv);
    if (line.action == CommandLine::Action::Help || line.action == CommandLine::Action::Capabilities) {
        ConsoleOutput out(STDOUT_FILENO);
        out.write(line.action == CommandLine::Action::Help ? UsageText : CapabilitiesText);
        return 0;
    }
    ConsoleOutput err(STDERR_FILENO);
    DecodeConsole console(err);
    if (line.action == CommandLine::Action::UsageError) {
        console.message("utils: " + line.problem);
        err.write(UsageText);
        return line.check ? CheckCannotTell : 1;
    }
    if (mpg123_init() != MPG123_OK) {
        console.message("utils: the MPEG decoder library cannot be initialised");
        return line.check ? CheckCannotTell : 1;
    }
    if (line.action == CommandLine::Action::Measure) {
        ConsoleOutput out(STDOUT_FILENO);
        return MeasureFiles(line.inputs, console, out);
    }
    const SampleCoverage coverage = line.full ? SampleCoverage::Whole : SampleCoverage::Spots;
    if (line.action == CommandLine::Action::CheckList)
        return CheckList(line.options, coverage);
    if (line.action == CommandLine::Action::Check) {
        std::string why;
        const int answer = CheckOutput(line.input, line.output, line.options, coverage, why);
        if (answer != 0)
            console.message(why);
        return answer;
    }
    return DecodeFile(line.input, line.output, console, line.options);
}
