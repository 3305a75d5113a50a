#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>

// The keys under which an output file is known to its file system, so that two outputs that are one file are
// found whatever their spelling: the folder's identity with the file name, its letter case folded where the
// folder's file system folds it (FAT sticks, SMB shares), and, once the file exists, the file's own identity
// (a link or a hard link to another output). Two outputs are one file when they share a key.
// What it learns of each folder holds for its lifetime, so that a folder's key stays the same while the
// batch creates it: one per batch.
class TOutputKeys {
public:
    QStringList KeysOf(const QString &outputPath);

private:
    struct TFolderFacts {
        QString key;
        bool foldsCase = false;
    };
    const TFolderFacts &factsOf(const QString &folder);
    bool deviceFoldsCase(uint64_t device, const QString &folder);

    QHash<QString, TFolderFacts> folders_;
    QHash<uint64_t, bool> foldingByDevice_;
};
