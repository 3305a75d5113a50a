/*
 * Keeps a hash set of entry pointers that is searched by name and folder. Inserting stores the
 * hash in the entry and erasing relies on it, so an entry's name and folder must not change while
 * it is indexed.
 */
#include "filelist/FileEntryIndex.h"

#include <QHash>

namespace {

bool sameKey(const QString &nameA, const QString &folderA, const QString &nameB, const QString &folderB) {
    return nameA == nameB && folderA == folderB;
}

} // namespace

// The folder's hash seeds the name's, so both parts decide the result.
std::size_t TFileEntryIndex::hashOf(const QString &name, const QString &folder) {
    return qHash(name, qHash(folder));
}

bool TFileEntryIndex::KeyEqual::operator()(const TFileEntry *a, const TFileEntry *b) const {
    return sameKey(a->item.FileName, a->item.FilePath, b->item.FileName, b->item.FilePath);
}

bool TFileEntryIndex::KeyEqual::operator()(const Key &key, const TFileEntry *entry) const {
    return sameKey(key.name, key.folder, entry->item.FileName, entry->item.FilePath);
}

bool TFileEntryIndex::insert(TFileEntry *entry) {
    entry->keyHash = hashOf(entry->item.FileName, entry->item.FilePath);
    return entries_.insert(entry).second;
}

// Matches by key, not by address, and reads the entry, which must therefore still exist.
void TFileEntryIndex::erase(TFileEntry *entry) {
    entries_.erase(entry);
}

TFileEntry *TFileEntryIndex::find(const QString &name, const QString &folder) const {
    const auto found = entries_.find(Key{name, folder, hashOf(name, folder)});
    return found == entries_.end() ? nullptr : *found;
}
