#pragma once

#include "filelist/FileEntry.h"

#include <QLocale>

#include <memory>
#include <vector>

// The rows of the entries in sorted order, by the comparison of the list's column: 0 name, 1 full path part
// by part (the folder scan's order of a tree), both in the locale's TNameOrder; 2 size, 3 date to the minute.
// A descending order negates the comparison; entries that compare equal keep their relative order.
std::vector<int> SortedRows(const std::vector<std::unique_ptr<TFileEntry>> &entries, int column,
                            Qt::SortOrder order, const QLocale &locale);
