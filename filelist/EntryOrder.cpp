#include "filelist/EntryOrder.h"

#include "filelist/EntryTexts.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

template <typename T> int compareValues(const T &a, const T &b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Sort keys are made once per entry (once per distinct folder), so a sort costs n key builds, not n log n
// collations.
class CollationKeys {
public:
    explicit CollationKeys(const QLocale &locale) : collator_(locale) {
        collator_.setCaseSensitivity(Qt::CaseSensitive);
    }

    std::vector<QCollatorSortKey> ofNames(const std::vector<std::unique_ptr<TFileEntry>> &entries) const {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(entries.size());
        for (const auto &entry : entries) {
            keys.push_back(collator_.sortKey(entry->item.FileName));
        }
        return keys;
    }

    // One key per distinct folder; folderOf gives each entry's key number.
    std::vector<QCollatorSortKey> ofFolders(const std::vector<std::unique_ptr<TFileEntry>> &entries,
                                            std::vector<int> &folderOf) const {
        std::vector<QCollatorSortKey> keys;
        QHash<QString, int> numbers;
        folderOf.reserve(entries.size());
        for (const auto &entry : entries) {
            const auto found = numbers.constFind(entry->item.FilePath);
            if (found != numbers.cend()) {
                folderOf.push_back(found.value());
                continue;
            }
            const int number = static_cast<int>(keys.size());
            numbers.insert(entry->item.FilePath, number);
            keys.push_back(collator_.sortKey(entry->item.FilePath));
            folderOf.push_back(number);
        }
        return keys;
    }

private:
    QCollator collator_;
};

template <typename Compare> void sortRows(std::vector<int> &rows, Qt::SortOrder order, Compare compare) {
    if (order == Qt::AscendingOrder) {
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return compare(a, b) < 0; });
    } else {
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return compare(a, b) > 0; });
    }
}

} // namespace

std::vector<int> SortedRows(const std::vector<std::unique_ptr<TFileEntry>> &entries, int column,
                            Qt::SortOrder order, const QLocale &locale) {
    std::vector<int> rows(entries.size());
    std::iota(rows.begin(), rows.end(), 0);
    const auto itemAt = [&](int row) -> const TFileItem & { return entries[std::size_t(row)]->item; };
    const CollationKeys collation(locale);

    switch (column) {
    case 0: {
        const auto names = collation.ofNames(entries);
        sortRows(rows, order,
                 [&](int a, int b) { return names[std::size_t(a)].compare(names[std::size_t(b)]); });
        break;
    }
    case 1: {
        std::vector<int> folderOf;
        const auto folders = collation.ofFolders(entries, folderOf);
        const auto names = collation.ofNames(entries);
        sortRows(rows, order, [&](int a, int b) {
            const int fa = folderOf[std::size_t(a)];
            const int fb = folderOf[std::size_t(b)];
            const int byFolder = fa == fb ? 0 : folders[std::size_t(fa)].compare(folders[std::size_t(fb)]);
            return byFolder != 0 ? byFolder : names[std::size_t(a)].compare(names[std::size_t(b)]);
        });
        break;
    }
    case 2:
        sortRows(rows, order,
                 [&](int a, int b) { return compareValues(itemAt(a).FileSize, itemAt(b).FileSize); });
        break;
    case 3: {
        std::vector<int64_t> minutes;
        minutes.reserve(entries.size());
        for (const auto &entry : entries) {
            minutes.push_back(DateSortMinutes(entry->item.FileDate));
        }
        sortRows(rows, order, [&](int a, int b) {
            return compareValues(minutes[std::size_t(a)], minutes[std::size_t(b)]);
        });
        break;
    }
    default:
        break;
    }
    return rows;
}
