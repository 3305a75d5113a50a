#pragma once

#include "InputFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The file being written, through a large buffer. Every system error is kept in problem(), in words.
class OutputFile {
public:
    OutputFile();
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Creates the file, or empties an existing regular file. Refuses other kinds of files and the input file
    // itself under any name, before anything is changed.
    bool open(const std::string &path, FileIdentity input);
    bool write(const void *data, size_t size);
    // Writes at a position of its own, after everything buffered.
    bool writeAt(uint64_t position, const void *data, size_t size);
    // Writes what is buffered and makes the file durable: synced to the disk with the folder that holds it.
    bool close();
    // Clears away an output a failed run leaves behind: deletes the file when this run created it, and
    // empties one that was there before (its old contents are gone already). Returns what was done, in words.
    std::string discard();
    const std::string &problem() const { return problem_; }

private:
    bool prepare(FileIdentity input);
    bool flush();
    bool writeAll(const unsigned char *data, size_t size, int64_t position);
    bool failWith(int error);
    void syncFolder() const;

    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    std::unique_ptr<unsigned char[]> buffer_;
    size_t used_ = 0;
    uint64_t position_ = 0; // where the buffer's contents go in the file
    std::string problem_;
};
