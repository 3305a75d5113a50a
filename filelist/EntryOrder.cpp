#include "filelist/EntryOrder.h"

#include "filelist/EntryTexts.h"
#include "filelist/NameOrder.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

template <typename T> int compareValues(const T &a, const T &b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The distinct names met, each with its sort key, made once: a sort costs one key build per distinct name,
// not n log n collations.
class NameKeys {
public:
    explicit NameKeys(const QLocale &locale) : order_(locale) {}

    int idOf(const QString &name) {
        const auto found = ids_.constFind(name);
        if (found != ids_.cend()) {
            return found.value();
        }
        const int id = static_cast<int>(names_.size());
        ids_.insert(name, id);
        names_.push_back(name);
        keys_.push_back(order_.key(name));
        return id;
    }

    int compare(int a, int b) const {
        return a == b ? 0
                      : TNameOrder::compare(keys_[std::size_t(a)], names_[std::size_t(a)],
                                            keys_[std::size_t(b)], names_[std::size_t(b)]);
    }

private:
    TNameOrder order_;
    QHash<QString, int> ids_;
    std::vector<QString> names_;
    std::vector<QCollatorSortKey> keys_;
};

// Each folder as the ids of its parts ("/m/Disc 2/" -> "m", "Disc 2"), one list per distinct folder; folderOf
// gives each entry's list.
std::vector<std::vector<int>> folderParts(const std::vector<std::unique_ptr<TFileEntry>> &entries,
                                          NameKeys &keys, std::vector<int> &folderOf) {
    std::vector<std::vector<int>> folders;
    QHash<QString, int> numbers;
    folderOf.reserve(entries.size());
    for (const auto &entry : entries) {
        const QString &folder = entry->item.FilePath;
        const auto found = numbers.constFind(folder);
        if (found != numbers.cend()) {
            folderOf.push_back(found.value());
            continue;
        }
        std::vector<int> parts;
        for (const QStringView part : QStringView(folder).split(u'/', Qt::SkipEmptyParts)) {
            parts.push_back(keys.idOf(part.toString()));
        }
        const int number = static_cast<int>(folders.size());
        numbers.insert(folder, number);
        folders.push_back(std::move(parts));
        folderOf.push_back(number);
    }
    return folders;
}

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
    NameKeys keys(locale);
    std::vector<int> nameOf;
    if (column == 0 || column == 1) {
        nameOf.reserve(entries.size());
        for (const auto &entry : entries) {
            nameOf.push_back(keys.idOf(entry->item.FileName));
        }
    }
    const auto compareNames = [&](int a, int b) {
        return keys.compare(nameOf[std::size_t(a)], nameOf[std::size_t(b)]);
    };

    switch (column) {
    case 0:
        sortRows(rows, order, compareNames);
        break;
    case 1: {
        // Part by part, the file name last: the order in which the folder scan lists a tree, with files and
        // subfolders of a folder where their names fall.
        std::vector<int> folderOf;
        const auto folders = folderParts(entries, keys, folderOf);
        sortRows(rows, order, [&](int a, int b) {
            const int fa = folderOf[std::size_t(a)];
            const int fb = folderOf[std::size_t(b)];
            if (fa == fb) {
                return compareNames(a, b);
            }
            const std::vector<int> &partsA = folders[std::size_t(fa)];
            const std::vector<int> &partsB = folders[std::size_t(fb)];
            const std::size_t common = std::min(partsA.size(), partsB.size());
            for (std::size_t i = 0; i < common; ++i) {
                if (const int byPart = keys.compare(partsA[i], partsB[i]); byPart != 0) {
                    return byPart;
                }
            }
            if (partsA.size() == partsB.size()) {
                return compareNames(a, b);
            }
            // One folder lies inside the other: the file name meets the inner folder's next part, and a file
            // named like that folder comes before the folder's files.
            const bool aOuter = partsA.size() < partsB.size();
            const int byName = aOuter ? keys.compare(nameOf[std::size_t(a)], partsB[common])
                                      : keys.compare(partsA[common], nameOf[std::size_t(b)]);
            return byName != 0 ? byName : (aOuter ? -1 : 1);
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
