// Arbitrary files decoded by the decoder program's own decoding run, in this process: the console goes to
// /dev/null, the WAV file into the scratch folder. Whatever the input, the run ends with 0 or 1 and leaves
// either no output or a WAV file whose header sizes match the file; a success always leaves one.
#include "ConsoleOutput.h"
#include "DecodeConsole.h"
#include "DecodeJob.h"
#include "ScratchFolder.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mpg123.h>
#include <string>

namespace {

uint32_t littleEndian32(const std::string &bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

std::string fileBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A RIFF WAV file whose RIFF size and data size agree with its length (the decoder writes a 44-byte header;
// the RF64 layout needs over 4 GiB of audio, out of reach here).
bool isConsistentWav(const std::string &wav) {
    constexpr size_t headerBytes = 44;
    return wav.size() >= headerBytes && wav.compare(0, 4, "RIFF") == 0 && wav.compare(8, 4, "WAVE") == 0 &&
           littleEndian32(wav, 4) == wav.size() - 8 && wav.compare(36, 4, "data") == 0 &&
           littleEndian32(wav, 40) == wav.size() - headerBytes;
}

int consoleFd = -1;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    consoleFd = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (consoleFd < 0 || mpg123_init() != MPG123_OK) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string input = Scratch().write("input.mp3", data, size);
    const std::string output = Scratch().path("output.wav");
    std::filesystem::remove(output);
    int exitCode = -1;
    {
        ConsoleOutput out(consoleFd);
        DecodeConsole console(out);
        exitCode = DecodeFile(input, output, console);
    }
    if (exitCode != 0 && exitCode != 1) {
        std::abort();
    }
    const bool written = std::filesystem::exists(output);
    if ((exitCode == 0 && !written) || (written && !isConsistentWav(fileBytes(output)))) {
        std::abort();
    }
    return 0;
}
