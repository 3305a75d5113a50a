#pragma once

#include "filelist/FileEntry.h"

#include <QString>

#include <cstddef>
#include <unordered_set>

// Finds the entry of a name and folder in constant time. Both are compared exactly, letter case included,
// as the file system tells names apart ("Song.mp3" and "song.mp3" are two files). AddFile refuses a file
// whose entry exists, so there is at most one entry per key and the index gives the entry that a search from
// the top of the list would find.
class TFileEntryIndex {
public:
    // Returns false, leaving the index unchanged, when an entry with the same key is indexed already.
    bool insert(TFileEntry *entry);
    void erase(TFileEntry *entry);
    void clear() { entries_.clear(); }
    TFileEntry *find(const QString &name, const QString &folder) const;

private:
    struct Key {
        const QString &name;
        const QString &folder;
        std::size_t hash;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const TFileEntry *entry) const { return entry->keyHash; }
        std::size_t operator()(const Key &key) const { return key.hash; }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const TFileEntry *a, const TFileEntry *b) const;
        bool operator()(const Key &key, const TFileEntry *entry) const;
        bool operator()(const TFileEntry *entry, const Key &key) const { return (*this)(key, entry); }
    };

    static std::size_t hashOf(const QString &name, const QString &folder);

    std::unordered_set<TFileEntry *, KeyHash, KeyEqual> entries_;
};
