#pragma once

#include <QString>

#include <cstdint>

// The record of one queue entry. The entry's full path is FilePath followed by FileName.
class TFileItem {
public:
    QString FileName; // name with extension, no folder
    QString FilePath; // folder, ending with the separator
    int64_t FileSize = 0;
    double FileDate = 0; // last modification, local time, days since 1899-12-30

    QString FullPath() const { return FilePath + FileName; }
};
