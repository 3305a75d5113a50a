#pragma once

// A folder of the fuzzer's own for the files a target reads and writes, so that no input can make a target
// touch a file elsewhere. Made once per process in $TMPDIR (or /tmp) and removed at exit.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class ScratchFolder {
public:
    ScratchFolder() {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tw-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("cannot make the fuzzer's scratch folder");
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    std::string path(const std::string &name) const { return (path_ / name).string(); }

    // Replaces the named file with the bytes; aborts when that fails, so a target never runs on stale data.
    std::string write(const std::string &name, const uint8_t *data, size_t size) const {
        const std::string file = path(name);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // A new file, not an emptied one: ext4 forces an emptied and rewritten file out to disk at close.
        std::filesystem::remove(file);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
        out.close();
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            std::abort();
        }
        return file;
    }

private:
    std::filesystem::path path_;
};

// The process's scratch folder.
inline const ScratchFolder &Scratch() {
    static const ScratchFolder folder;
    return folder;
}
