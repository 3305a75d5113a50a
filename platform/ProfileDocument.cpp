/*
 * Parses the bytes once into two flat tables of name hashes and line offsets, then answers
 * look-ups by binary search on the hash. The tables hold no text: a look-up parses the line it
 * found again from data_, so the offsets are valid only for the bytes that index() saw. A document
 * without data has empty tables, and its reads give the caller's default.
 */
#include "platform/ProfileDocument.h"

#include "platform/ProfileLines.h"
#include "platform/ProfileStorage.h"

#include <algorithm>

namespace {

static_assert(MaxProfileFileBytes < UINT32_MAX, "byte offsets are kept in 32 bits");

// Position breaks ties between equal hashes, so of several equal names the earliest in the file is
// met first and wins.
template <typename T> bool byHashThenPosition(const T &a, const T &b) {
    return a.hash != b.hash ? a.hash < b.hash : a.lineBegin < b.lineBegin;
}

// The first of the hash-sorted items whose name, read from its line, folds to the given name.
template <typename T>
const T *findByName(const QByteArray &data, const T *first, const T *last, const QString &name) {
    // The name must be folded and hashed as in index(), or the binary search would look in the
    // wrong place.
    const QString folded = FoldProfileName(TrimProfileBlanks(name));
    const uint32_t hash = HashProfileName(folded);
    const auto lessHash = [](const T &item, uint32_t h) { return item.hash < h; };
    // Different names may share a hash, so every item of that hash is tried until the folded text
    // matches too.
    for (const T *item = std::lower_bound(first, last, hash, lessHash); item != last && item->hash == hash;
         ++item) {
        const ProfileLine line = ParseProfileLine(data, item->lineBegin);
        if (FoldProfileName(data, line.nameBegin, line.nameEnd) == folded) {
            return item;
        }
    }
    return nullptr;
}

QString withoutTrailingSpaces(const QString &text) {
    qsizetype size = text.size();
    while (size > 0 && text.at(size - 1) == u' ') {
        --size;
    }
    return text.left(size);
}

// At most bufferSize - 1 UTF-16 units, never half of a surrogate pair.
QString cutToBuffer(const QString &text, int bufferSize) {
    qsizetype size = bufferSize > 0 ? bufferSize - 1 : 0;
    if (text.size() <= size) {
        return text;
    }
    // With a bufferSize of 3, "a" followed by an emoji gives just "a": the second unit kept would
    // be the first half of the pair.
    if (size > 0 && text.at(size - 1).isHighSurrogate()) {
        --size;
    }
    return text.left(size);
}

} // namespace

ProfileDocument ProfileDocument::fromBytes(const QByteArray &bytes) {
    ProfileDocument document;
    if (bytes.size() <= MaxProfileFileBytes) {
        document.data_ = bytes;
        document.index();
    }
    return document;
}

ProfileDocument ProfileDocument::load(const QString &path) {
    const ProfileFileBytes file = ReadProfileFileBytes(path);
    return file.status == ProfileFileBytes::Loaded ? fromBytes(file.bytes) : ProfileDocument();
}

void ProfileDocument::index() {
    const auto nameHash = [this](const ProfileLine &line) {
        return HashProfileName(FoldProfileName(data_, line.nameBegin, line.nameEnd));
    };
    const auto keyCount = [this] { return static_cast<uint32_t>(keys_.size()); };

    ProfileLineReader reader(data_);
    ProfileLine line;
    while (reader.next(line)) {
        if (line.kind == ProfileLine::Section) {
            // The key range starts empty and grows with each key line up to the next section
            // header.
            sections_.push_back({nameHash(line), static_cast<uint32_t>(line.begin), keyCount(), keyCount()});
        } else if (line.kind == ProfileLine::Key && !sections_.empty()) {
            // Keys before the first section header belong to no section and are never found.
            keys_.push_back({nameHash(line), static_cast<uint32_t>(line.begin)});
            sections_.back().endKey = keyCount();
        }
    }
    // Each section's keys are sorted within their own range, so the ranges stay correct.
    for (const Section &section : sections_) {
        std::sort(keys_.begin() + section.firstKey, keys_.begin() + section.endKey,
                  byHashThenPosition<Entry>);
    }
    // Sections move as whole records and take their key ranges along; keys_ stays as it is.
    std::sort(sections_.begin(), sections_.end(), byHashThenPosition<Section>);
}

const ProfileDocument::Section *ProfileDocument::findSection(const QString &section) const {
    return findByName(data_, sections_.data(), sections_.data() + sections_.size(), section);
}

const ProfileDocument::Entry *ProfileDocument::findKey(const Section &section, const QString &key) const {
    return findByName(data_, keys_.data() + section.firstKey, keys_.data() + section.endKey, key);
}

QString ProfileDocument::readString(const QString &section, const QString &key, const QString &defaultValue,
                                    int bufferSize) const {
    const Section *found = findSection(section);
    const Entry *entry = found ? findKey(*found, key) : nullptr;
    if (!entry) {
        return cutToBuffer(withoutTrailingSpaces(defaultValue), bufferSize);
    }
    const ProfileLine line = ParseProfileLine(data_, entry->lineBegin);
    qsizetype begin = line.valueBegin;
    qsizetype end = line.valueEnd;
    // Two bytes at least, so that a lone quote is not taken for both ends of a pair. Only the
    // outer pair goes: ""x"" becomes "x".
    if (end - begin >= 2) {
        const char quote = data_.at(begin);
        if ((quote == '"' || quote == '\'') && data_.at(end - 1) == quote) {
            ++begin;
            --end;
        }
    }
    // A UTF-16 unit takes at most 3 bytes, so this prefix holds every character the buffer can take.
    const qsizetype bytesNeeded = 3 * static_cast<qsizetype>(std::max(bufferSize, 0)) + 3;
    // A bufferSize of 10 converts at most 33 bytes, while the 9 units kept take at most 27, so a
    // character split at the end of the prefix lies beyond the cut.
    return cutToBuffer(ProfileText(data_, begin, begin + std::min(end - begin, bytesNeeded)), bufferSize);
}

bool ProfileDocument::hasSection(const QString &section) const {
    return findSection(section) != nullptr;
}

bool ProfileDocument::hasKey(const QString &section, const QString &key) const {
    const Section *found = findSection(section);
    return found && findKey(*found, key);
}

QStringList ProfileDocument::keys(const QString &section) const {
    const Section *found = findSection(section);
    if (!found) {
        return {};
    }
    std::vector<uint32_t> lineBegins;
    for (uint32_t i = found->firstKey; i < found->endKey; ++i) {
        lineBegins.push_back(keys_[i].lineBegin);
    }
    // The range is in hash order; sorting the line offsets brings back the file order.
    std::sort(lineBegins.begin(), lineBegins.end());
    QStringList names;
    names.reserve(static_cast<qsizetype>(lineBegins.size()));
    for (const uint32_t lineBegin : lineBegins) {
        const ProfileLine line = ParseProfileLine(data_, lineBegin);
        names.append(ProfileText(data_, line.nameBegin, line.nameEnd));
    }
    return names;
}
