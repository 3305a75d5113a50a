#pragma once

#include "filelist/FileItem.h"

#include <QString>

#include <cstddef>
#include <memory>

// What the list shows of an entry's last run: nothing, a run going on, or a failure with its reason (the
// line the log holds for it). Kept while the program runs, never saved.
struct TEntryMark {
    enum class State { None, Running, Failed };
    State Kind = State::None;
    QString Reason;
};

// An entry taken off the list, kept so that its removal can be taken back: the row it had, its record and
// its mark.
struct TRemovedEntry {
    int Row = 0;
    TFileItem Item;
    std::unique_ptr<TEntryMark> Mark; // none: not marked
};

// A queue entry as the model stores it: the record, its mark, the hash of its look-up key and its row, which
// the model renumbers lazily after rows moved or left. Few entries are ever marked: the mark is held apart,
// so that an unmarked entry of a list of a million costs no room for one.
struct TFileEntry {
    TFileItem item;
    std::unique_ptr<TEntryMark> mark; // none: not marked
    std::size_t keyHash = 0;
    int row = 0;
};
