// A stand-in for the decoder in tests: "fake_decoder [--pcm24|--float] [--rate HZ] [--mono|--stereo]
// [--no-dither] [--tags] [--full] --decode INPUT OUTPUT" runs the script found in INPUT, one command per
// line:
//   progress N      the decoder's header lines, then progress lines for frames 1..N (CR-ended), then LF
//   out TEXT        TEXT on standard output; err TEXT on standard error (\r and \n are turned into CR, LF)
//   wav BYTES       writes an output file of BYTES bytes
//   wavpcm MS       writes a finished WAV file of MS milliseconds of 16-bit stereo silence at 44.1 kHz
//   sleep MS        waits MS milliseconds
//   hang            waits until killed
//   abort           ends through SIGABRT
//   touch PATH      creates the file PATH (a gate another decoder may wait for)
//   await PATH      waits until the file PATH exists; after 60 s ends with exit code 3
//   exit CODE       ends with CODE
//   check CODE      the answer of a check (without such a line: 1, incomplete)
//   check COMMAND   one of the commands above, run by a check: "check await PATH", "check exit 3", ...
// "--check INPUT OUTPUT" runs the check lines of INPUT and ends with the answer. "--check-list" reads pairs
// of NUL-ended paths from standard input and runs the check lines of each INPUT, answering each pair with a
// line "CODE reason"; "check exit CODE" there ends it without an answer. An empty input behaves like
// "progress 10", "wav 1000", "exit 0".
// "--capabilities" prints the file PROGRAM.capabilities beside the program and ends with 0; without that file
// it refuses the option as LAME does (exit 2). When PROGRAM.calls exists, each start appends its arguments
// to it, one line per start, INPUT and OUTPUT as "IN" and "OUT" and the other arguments as they are;
// "--check-list" appends "pair IN OUT" for each pair it reads.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::string unescape(const std::string &text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'n')) {
            result += text[i + 1] == 'r' ? '\r' : '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

void progress(int total, const std::string &input) {
    std::fprintf(stderr, "input:  %s  (44.1 kHz, 2 channels, MPEG-1 Layer III)\n", input.c_str());
    std::fprintf(stderr, "output: out.wav  (16 bit, Microsoft WAVE)\n");
    for (int frame = 1; frame <= total; ++frame) {
        std::fprintf(stderr, "Frame#%6d/%-6d 128 kbps\r", frame, total);
        std::fflush(stderr);
    }
    std::fprintf(stderr, "\n");
}

bool awaitFile(const std::string &path) {
    for (int waited = 0; waited < 60000; waited += 5) {
        if (std::ifstream(path).good()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void le(std::string &bytes, unsigned long value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

void writeWav(const char *path, unsigned long ms) {
    const unsigned long dataBytes = ms * 441 / 10 * 4;
    std::string header = "RIFF";
    le(header, 36 + dataBytes, 4);
    header += "WAVEfmt ";
    le(header, 16, 4);
    le(header, 1, 2);
    le(header, 2, 2);
    le(header, 44100, 4);
    le(header, 44100 * 4, 4);
    le(header, 4, 2);
    le(header, 16, 2);
    header += "data";
    le(header, dataBytes, 4);
    std::ofstream output(path, std::ios::binary | std::ios::trunc);
    output << header << std::string(dataBytes, '\0');
}

void recordLine(const std::string &program, const std::string &line) {
    const std::string calls = program + ".calls";
    if (std::ifstream(calls).good()) {
        std::ofstream(calls, std::ios::app) << line << '\n';
    }
}

void recordCall(const std::string &program, int argc, char **argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // The two paths end the arguments; the values of options before them are recorded as they are.
        const bool path = argument.rfind("--", 0) != 0 && i >= argc - 2;
        line += (i > 1 ? " " : "") + (path ? (i == argc - 1 ? "OUT" : "IN") : argument);
    }
    recordLine(program, line);
}

std::string readScript(const std::string &path) {
    std::ifstream input(path);
    std::stringstream script;
    script << input.rdbuf();
    const std::string text = script.str();
    return text.empty() ? "progress 10\nwav 1000\nexit 0\n" : text;
}

// Runs one command of a script; returns true when it ends the program, with its exit code.
bool runCommand(const std::string &line, const std::string &inputPath, const std::string &outputPath,
                int &exitCode) {
    const std::size_t space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string argument = space == std::string::npos ? std::string() : line.substr(space + 1);
    if (command == "progress") {
        progress(std::stoi(argument), inputPath);
    } else if (command == "out") {
        std::fputs(unescape(argument).c_str(), stdout);
        std::fflush(stdout);
    } else if (command == "err") {
        std::fputs(unescape(argument).c_str(), stderr);
        std::fflush(stderr);
    } else if (command == "wav") {
        std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
        output << std::string(std::stoul(argument), 'w');
    } else if (command == "wavpcm") {
        writeWav(outputPath.c_str(), std::stoul(argument));
    } else if (command == "sleep") {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argument)));
    } else if (command == "touch") {
        std::ofstream gate(argument);
    } else if (command == "await") {
        if (!awaitFile(argument)) {
            exitCode = 3;
            return true;
        }
    } else if (command == "abort") {
        std::abort();
    } else if (command == "hang") {
        std::this_thread::sleep_for(std::chrono::hours(1));
    } else if (command == "exit") {
        exitCode = std::stoi(argument);
        return true;
    }
    return false;
}

// Runs the check lines of the script in inputPath; returns true when one ends the program (exitCode), else
// gives the answer.
bool runCheck(const std::string &inputPath, const std::string &outputPath, int &exitCode, int &answer) {
    std::istringstream lines(readScript(inputPath));
    std::string line;
    answer = 1;
    while (std::getline(lines, line)) {
        if (line.rfind("check ", 0) != 0) {
            continue;
        }
        const std::string argument = line.substr(6);
        if (!argument.empty() && std::isdigit(static_cast<unsigned char>(argument[0]))) {
            answer = std::stoi(argument);
            return false;
        }
        if (runCommand(argument, inputPath, outputPath, exitCode)) {
            return true;
        }
    }
    return false;
}

int checkList(const std::string &program) {
    std::string input;
    std::string output;
    while (std::getline(std::cin, input, '\0') && std::getline(std::cin, output, '\0')) {
        recordLine(program, "pair IN OUT");
        int exitCode = 0;
        int answer = 1;
        if (runCheck(input, output, exitCode, answer)) {
            return exitCode;
        }
        std::cout << answer << (answer == 0 ? " " : " not complete") << std::endl;
    }
    return 0;
}

int usage() {
    std::fprintf(
        stderr,
        "usage: utils [--pcm24|--float] [--rate HZ] [--mono|--stereo] [--no-dither] [--tags] [--full] "
        "--decode INPUT OUTPUT\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    const std::string program = argv[0];
    recordCall(program, argc, argv);
    if (argc == 2 && std::string(argv[1]) == "--capabilities") {
        std::ifstream capabilities(program + ".capabilities");
        if (!capabilities.good()) {
            return usage();
        }
        std::cout << capabilities.rdbuf();
        return 0;
    }
    int next = 1;
    for (; next < argc; ++next) {
        const std::string option = argv[next];
        if (option == "--rate" && next + 1 < argc) {
            ++next;
        } else if (option != "--pcm24" && option != "--float" && option != "--mono" && option != "--stereo" &&
                   option != "--no-dither" && option != "--tags" && option != "--full") {
            break;
        }
    }
    if (argc - next == 1 && std::string(argv[next]) == "--check-list") {
        return checkList(program);
    }
    if (argc - next != 3) {
        return usage();
    }
    const std::string mode = argv[next];
    if (mode != "--decode" && mode != "--check") {
        return usage();
    }
    const std::string inputPath = argv[next + 1];
    const std::string outputPath = argv[next + 2];
    int exitCode = 0;
    if (mode == "--check") {
        int answer = 1;
        return runCheck(inputPath, outputPath, exitCode, answer) ? exitCode : answer;
    }
    std::istringstream lines(readScript(inputPath));
    std::string line;
    while (std::getline(lines, line)) {
        if (runCommand(line, inputPath, outputPath, exitCode)) {
            return exitCode;
        }
    }
    return 0;
}
