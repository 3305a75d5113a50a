#pragma once

#include "filelist/FileItem.h"

#include <cstddef>

// A queue entry as the model stores it: the record, the hash of its look-up key and its row, which the
// model renumbers lazily after rows moved or left.
struct TFileEntry {
    TFileItem item;
    std::size_t keyHash = 0;
    int row = 0;
};
