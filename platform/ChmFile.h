#pragma once

#include "platform/ChmLibrary.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A compiled help file (.chm) opened for reading through the bound CHM library.
class ChmFile {
public:
    // Objects larger than this are refused: a help page, picture or style sheet is far smaller, and a damaged
    // file must not make the program allocate without bound.
    static constexpr qint64 MaxObjectSize = 64 * 1024 * 1024;

    ChmFile(const ChmEntryPoints &library, const QString &path);
    ~ChmFile();
    ChmFile(const ChmFile &) = delete;
    ChmFile &operator=(const ChmFile &) = delete;

    bool isOpen() const { return file_ != nullptr; }
    // The object at a path inside the file, such as "/Options.htm" (letter case ignored), or nothing when the
    // file is not open, has no such object or cannot be read.
    std::optional<QByteArray> read(const QString &objectPath) const;

private:
    ChmEntryPoints library_;
    chmFile *file_ = nullptr;
};
