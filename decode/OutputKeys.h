#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The keys under which an output file is known to its file system, so that two outputs that are one file are
// found whatever their spelling: the folder's identity with the file name, its letter case folded where the
// folder folds it (FAT and exFAT sticks, SMB shares, ext4 folders with case folding on), and, once the file
// exists, the file's own identity (a link or a hard link to another output). Two outputs are one file when
// they share a key.
// Case folding is a property of a folder (ext4 and f2fs turn it on per folder): the file system is asked once
// per folder, by its identity. Drives fold less than Qt does (exFAT keeps "ſ" and "s" apart): two names that
// differ but fold alike are asked about as a pair before they count as one.
// What it learns of each folder holds for its lifetime, so that a folder's key stays the same while the
// batch creates it: one per batch.
class TOutputKeys {
public:
    // How the file system is asked; tests put their own answers in its place.
    struct TProbes {
        // Whether the folder takes names that differ only in case for one name; nothing when it cannot tell.
        std::function<std::optional<bool>(const QString &folder)> FoldsCase;
        // Whether the folder takes the two names for one; nothing when it cannot tell.
        std::function<std::optional<bool>(const QString &folder, const QString &a, const QString &b)>
            SameName;
    };
    TOutputKeys();
    explicit TOutputKeys(TProbes probes);

    QStringList KeysOf(const QString &outputPath);

private:
    struct TFolderFacts {
        QString key;
        bool foldsCase = false;
        QString probed; // the folder the file system was asked about: the folder, or the nearest above it
        // Per folded name, the spellings that the folder keeps apart, each with a key of its own.
        QHash<QString, QStringList> spellings;
    };
    TFolderFacts &factsOf(const QString &folder);
    bool foldsCase(const QString &folderKey, const QString &folder);
    QString foldedName(TFolderFacts &folder, const QString &name);

    TProbes probes_;
    QHash<QString, TFolderFacts> folders_;
    // The probe's answer per folder identity.
    QHash<QString, bool> foldingByFolder_;
};
