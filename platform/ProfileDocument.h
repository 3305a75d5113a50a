#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// A profile (INI) file read into memory and indexed, for many look-ups in one file (a playlist may have
// 100 000 entries). Reads follow the Windows GetPrivateProfileString rules: names match without regard to
// case, the first section of a name and the first key of a name in it win, values lose one pair of outer
// quotes and are cut to the caller's buffer.
class ProfileDocument {
public:
    ProfileDocument() = default;

    // Data larger than MaxProfileFileBytes gives an empty document.
    static ProfileDocument fromBytes(const QByteArray &bytes);
    // A missing or unreadable file gives an empty document.
    static ProfileDocument load(const QString &path);

    // The key's value, or the default (without its trailing spaces) when the section or key is missing.
    // At most bufferSize - 1 characters are returned.
    QString readString(const QString &section, const QString &key, const QString &defaultValue,
                       int bufferSize = 2048) const;
    bool hasSection(const QString &section) const;
    // True when the section holds the key, whatever its value (an empty one included).
    bool hasKey(const QString &section, const QString &key) const;
    // The key names of the section in file order, duplicates included.
    QStringList keys(const QString &section) const;

private:
    struct Entry {
        uint32_t hash;
        uint32_t lineBegin;
    };
    struct Section {
        uint32_t hash;
        uint32_t lineBegin;
        uint32_t firstKey; // keys_ of this section: [firstKey, endKey), sorted by hash, then file order
        uint32_t endKey;
    };

    void index();
    const Section *findSection(const QString &section) const;
    const Entry *findKey(const Section &section, const QString &key) const;

    QByteArray data_;
    std::vector<Section> sections_; // sorted by hash, then file order
    std::vector<Entry> keys_;
};
