#include "platform/ProfileFile.h"

#include "platform/AtomicFile.h"
#include "platform/ProfileLines.h"
#include "platform/ProfileStorage.h"

#include <optional>
#include <utility>

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// The bytes of a file about to change. A file that exists but cannot be read is not replaced, so its content
// is never lost.
ProfileFileBytes fileToChange(const QString &path) {
    ProfileFileBytes file = ReadProfileFileBytes(path);
    if (file.status == ProfileFileBytes::Unreadable) {
        ThrowWriteError(path);
    }
    return file;
}

QString nameOf(const QByteArray &data, const ProfileLine &line) {
    return FoldProfileName(data, line.nameBegin, line.nameEnd);
}

QByteArray bytesOf(const QByteArray &data, qsizetype begin, qsizetype end) {
    return data.mid(begin, end - begin);
}

// The lines of the first section of a name that a write or erase of one key needs.
struct KeyLines {
    std::optional<ProfileLine> header;
    std::optional<ProfileLine> lastKey;
    std::optional<ProfileLine> key; // the first key of the name
};

KeyLines findKeyLines(const QByteArray &data, const QString &section, const QString &key) {
    const QString foldedSection = FoldProfileName(section);
    const QString foldedKey = FoldProfileName(key);
    KeyLines found;
    ProfileLineReader reader(data);
    ProfileLine line;
    bool inSection = false;
    while (reader.next(line)) {
        if (line.kind == ProfileLine::Section) {
            if (found.header) {
                break; // only the first section of the name counts
            }
            inSection = nameOf(data, line) == foldedSection;
            if (inSection) {
                found.header = line;
            }
        } else if (inSection && line.kind == ProfileLine::Key) {
            found.lastKey = line;
            if (!found.key && nameOf(data, line) == foldedKey) {
                found.key = line;
            }
        }
    }
    return found;
}

QByteArray keyLine(const QString &key, const QByteArray &value) {
    return key.toUtf8() + '=' + value + LineEnd;
}

// A line break would end the key's line and turn the rest into lines of their own: only the text before it is
// stored, which is also all that a read would return.
QByteArray storableValue(const QString &value) {
    qsizetype end = 0;
    while (end < value.size() && value.at(end) != u'\r' && value.at(end) != u'\n') {
        ++end;
    }
    return value.left(end).toUtf8();
}

// The data with the key set to the value, or nothing when the key holds that value already.
std::optional<QByteArray> withValue(const QByteArray &data, const QString &section, const QString &key,
                                    const QString &value) {
    const QString sectionName = TrimProfileBlanks(section);
    const QString keyName = TrimProfileBlanks(key);
    const QByteArray valueBytes = storableValue(value);
    const KeyLines lines = findKeyLines(data, sectionName, keyName);
    if (lines.key) {
        const ProfileLine &line = *lines.key;
        if (bytesOf(data, line.valueBegin, line.valueEnd) == valueBytes) {
            return std::nullopt;
        }
        return data.left(line.begin) + bytesOf(data, line.nameBegin, line.nameEnd) + '=' + valueBytes +
               data.mid(line.contentEnd);
    }
    if (lines.header) {
        // A new key goes directly after the section's last key line.
        const ProfileLine &previous = lines.lastKey ? *lines.lastKey : *lines.header;
        return data.left(previous.end) + (previous.hasLineEnd() ? QByteArray() : LineEnd) +
               keyLine(keyName, valueBytes) + data.mid(previous.end);
    }
    const bool lastLineOpen =
        data.size() > ProfileDataStart(data) && !data.endsWith('\n') && !data.endsWith('\r');
    return data + (lastLineOpen ? LineEnd : QByteArray()) + '[' + sectionName.toUtf8() + ']' + LineEnd +
           keyLine(keyName, valueBytes);
}

} // namespace

QString ReadProfileString(const QString &path, const QString &section, const QString &key,
                          const QString &defaultValue) {
    return ProfileDocument::load(path).readString(section, key, defaultValue);
}

void WriteProfileString(const QString &path, const QString &section, const QString &key,
                        const QString &value) {
    TProfileEdit edit(path);
    edit.writeString(section, key, value);
    edit.save();
}

TProfileEdit::TProfileEdit(QString path)
    : path_(std::move(path)), bytes_(fileToChange(path_).bytes),
      original_(ProfileDocument::fromBytes(bytes_)) {}

void TProfileEdit::writeString(const QString &section, const QString &key, const QString &value) {
    if (std::optional<QByteArray> changed = withValue(bytes_, section, key, value)) {
        bytes_ = std::move(*changed);
        changed_ = true;
    }
}

void TProfileEdit::save() {
    if (changed_) {
        ReplaceFileAtomically(path_, bytes_);
        changed_ = false;
    }
}

void EraseProfileKey(const QString &path, const QString &section, const QString &key) {
    const ProfileFileBytes file = fileToChange(path);
    const KeyLines lines = findKeyLines(file.bytes, TrimProfileBlanks(section), TrimProfileBlanks(key));
    if (lines.key) {
        ReplaceFileAtomically(path, file.bytes.left(lines.key->begin) + file.bytes.mid(lines.key->end));
    }
}

void EraseProfileSection(const QString &path, const QString &section) {
    const QByteArray data = fileToChange(path).bytes;
    const QString folded = FoldProfileName(TrimProfileBlanks(section));
    QByteArray result = data.left(ProfileDataStart(data));
    bool inSection = false;
    bool erased = false;
    ProfileLineReader reader(data);
    ProfileLine line;
    while (reader.next(line)) {
        if (line.kind == ProfileLine::Section) {
            inSection = nameOf(data, line) == folded;
        }
        if (inSection && (line.kind == ProfileLine::Section || line.kind == ProfileLine::Key)) {
            erased = true;
        } else {
            result += bytesOf(data, line.begin, line.end);
        }
    }
    if (erased) {
        ReplaceFileAtomically(path, result);
    }
}
