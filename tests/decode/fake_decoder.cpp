// A stand-in for the decoder in tests: "fake_decoder [--pcm24|--float] [--rate HZ] [--mono|--stereo]
// [--no-dither] [--tags] --decode INPUT OUTPUT" runs the script found in INPUT, one command per line:
//   progress N      the decoder's header lines, then progress lines for frames 1..N (CR-ended), then LF
//   out TEXT        TEXT on standard output; err TEXT on standard error (\r and \n are turned into CR, LF)
//   wav BYTES       writes an output file of BYTES bytes
//   wavpcm MS       writes a finished WAV file of MS milliseconds of 16-bit stereo silence at 44.1 kHz
//   sleep MS        waits MS milliseconds
//   hang            waits until killed
//   touch PATH      creates the file PATH (a gate another decoder may wait for)
//   await PATH      waits until the file PATH exists; after 60 s ends with exit code 3
//   exit CODE       ends with CODE
//   check CODE      with --check in place of --decode: ends with CODE (without such a line: 1, incomplete)
// An empty input behaves like "progress 10", "wav 1000", "exit 0".
// "--capabilities" prints the file PROGRAM.capabilities beside the program and ends with 0; without that file
// it refuses the option as LAME does (exit 2). When PROGRAM.calls exists, each start appends its arguments
// to it, one line per start, INPUT and OUTPUT as "IN" and "OUT" and the other arguments as they are.
#include <chrono>
#include <cstdio>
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

void recordCall(const std::string &program, int argc, char **argv) {
    const std::string calls = program + ".calls";
    if (!std::ifstream(calls).good()) {
        return;
    }
    std::string line;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // The two paths end the arguments; the values of options before them are recorded as they are.
        const bool path = argument.rfind("--", 0) != 0 && i >= argc - 2;
        line += (i > 1 ? " " : "") + (path ? (i == argc - 1 ? "OUT" : "IN") : argument);
    }
    std::ofstream(calls, std::ios::app) << line << '\n';
}

int usage() {
    std::fprintf(stderr,
                 "usage: utils [--pcm24|--float] [--rate HZ] [--mono|--stereo] [--no-dither] [--tags] "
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
                   option != "--no-dither" && option != "--tags") {
            break;
        }
    }
    if (argc - next != 3) {
        return usage();
    }
    const std::string mode = argv[next];
    if (mode != "--decode" && mode != "--check") {
        return usage();
    }
    const char *inputPath = argv[next + 1];
    const char *outputPath = argv[next + 2];
    std::ifstream input(inputPath);
    std::stringstream script;
    script << input.rdbuf();
    std::string text = script.str();
    if (text.empty()) {
        text = "progress 10\nwav 1000\nexit 0\n";
    }
    std::istringstream lines(text);
    std::string line;
    if (mode == "--check") {
        while (std::getline(lines, line)) {
            if (line.rfind("check ", 0) == 0) {
                return std::stoi(line.substr(6));
            }
        }
        return 1;
    }
    while (std::getline(lines, line)) {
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
            writeWav(outputPath, std::stoul(argument));
        } else if (command == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argument)));
        } else if (command == "touch") {
            std::ofstream gate(argument);
        } else if (command == "await") {
            if (!awaitFile(argument)) {
                return 3;
            }
        } else if (command == "hang") {
            std::this_thread::sleep_for(std::chrono::hours(1));
        } else if (command == "exit") {
            return std::stoi(argument);
        }
    }
    return 0;
}
