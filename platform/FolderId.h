#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// What makes a folder or file the same whatever path reaches it: its device and inode number.
struct TFolderId {
    uint64_t device = 0;
    uint64_t inode = 0;

    bool operator==(const TFolderId &) const = default;
};

// The folder's identity, following links; none when no folder is there.
std::optional<TFolderId> FolderIdOf(const QString &folder);

// The identity of whatever the path names, following links (so a link and its target, and two hard links,
// share it); none when nothing is there.
std::optional<TFolderId> NodeIdOf(const QString &path);

// The folder, or when it does not exist the nearest folder above it that does, with that folder's identity;
// none when not even the root can be reached. A folder not made yet takes on the properties of the folder it
// will be made in.
struct TNearestFolder {
    QString path;
    TFolderId id;
};
std::optional<TNearestFolder> NearestFolderOf(const QString &folder);

template <> struct std::hash<TFolderId> {
    std::size_t operator()(const TFolderId &id) const noexcept {
        return std::hash<uint64_t>()(id.device * 0x9E3779B97F4A7C15ULL ^ id.inode);
    }
};
