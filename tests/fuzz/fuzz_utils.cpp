// Arbitrary files decoded by the decoder program's own decoding run, in this process: the console goes to
// /dev/null, the WAV file into the scratch folder. The input's size chooses the sample format, and its tags
// are copied. Whatever the input, the run ends with 0 or 1 and leaves either no output or a WAV file whose
// chunks fill it exactly and whose header sizes match the file; a success always leaves one, which the output
// check then finds complete.
#include "ConsoleOutput.h"
#include "DecodeConsole.h"
#include "DecodeJob.h"
#include "OutputCheck.h"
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

// A RIFF WAV file whose RIFF size agrees with its length, whose chunks (each padded to an even size) fill it
// exactly, and which has a format chunk and a data chunk (the RF64 layout needs over 4 GiB of audio, out of
// reach here).
bool isConsistentWav(const std::string &wav) {
    if (wav.size() < 12 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0 ||
        littleEndian32(wav, 4) != wav.size() - 8) {
        return false;
    }
    bool format = false;
    bool data = false;
    size_t at = 12;
    while (at + 8 <= wav.size()) {
        const uint64_t size = littleEndian32(wav, at + 4);
        format = format || wav.compare(at, 4, "fmt ") == 0;
        data = data || wav.compare(at, 4, "data") == 0;
        at += 8 + size + (size & 1);
    }
    return at == wav.size() && format && data;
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
    constexpr SampleFormat formats[] = {SampleFormat::Pcm16, SampleFormat::Pcm24, SampleFormat::Float32};
    OutputOptions options;
    options.samples = formats[size % 3];
    options.tags = true;
    int exitCode = -1;
    int checkCode = -1;
    {
        ConsoleOutput out(consoleFd);
        DecodeConsole console(out);
        exitCode = DecodeFile(input, output, console, options);
        if (exitCode == 0) {
            std::string why;
            checkCode = CheckOutput(input, output, options, SampleCoverage::Spots, why);
            const std::string wav = fileBytes(output);
            const std::string shorter =
                Scratch().write("shorter.wav", reinterpret_cast<const uint8_t *>(wav.data()),
                                wav.size() > 0 ? wav.size() - 1 : 0);
            if (wav.size() > 0 && CheckOutput(input, shorter, options, SampleCoverage::Spots, why) == 0) {
                std::abort();
            }
        }
    }
    if (exitCode != 0 && exitCode != 1) {
        std::abort();
    }
    const bool written = std::filesystem::exists(output);
    if ((exitCode == 0 && (!written || (checkCode != 0 && checkCode != 1))) ||
        (written && !isConsistentWav(fileBytes(output)))) {
        std::abort();
    }
    return 0;
}
