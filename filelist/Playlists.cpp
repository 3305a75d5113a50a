#include "filelist/Playlists.h"

#include "filelist/PathParts.h"
#include "filelist/TextCoding.h"
#include "filelist/TextLines.h"
#include "platform/BlankText.h"
#include "platform/ProfileDocument.h"
#include "platform/ProfileNumbers.h"
#include "platform/ProfileStorage.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

enum class BackslashRoot { OnPlaylistDrive, InPlaylistFolder };

bool hasWindowsDrive(QStringView entry) {
    return (entry.size() >= 2 && entry[1] == u':') || entry.startsWith(u"\\\\");
}

// The entry as written when it names a file, else its Windows reading with "/" separators if that does.
QString withFoundSeparators(const QString &path) {
    if (!path.contains(u'\\') || QFileInfo(path).isFile()) {
        return path;
    }
    QString converted;
    converted.reserve(path.size());
    for (const QChar c : path) {
        const QChar mapped = c == u'\\' ? QChar(u'/') : c;
        // A folder followed by a rooted entry ("lists/" + "\music") would give a doubled separator.
        if (mapped != u'/' || !converted.endsWith(u'/')) {
            converted.append(mapped);
        }
    }
    return QFileInfo(converted).isFile() ? converted : path;
}

QString resolveEntry(const QString &entry, const QString &folder, BackslashRoot backslashRoot) {
    if (hasWindowsDrive(entry)) {
        return entry;
    }
    const bool rooted = entry.startsWith(u'/') ||
                        (backslashRoot == BackslashRoot::OnPlaylistDrive && entry.startsWith(u'\\'));
    return withFoundSeparators(rooted ? entry : folder + entry);
}

// The number n of a key named "File" followed by n in decimal without leading zeros, or 0.
int fileKeyNumber(const QString &key) {
    static const QString prefix = QStringLiteral("File");
    if (!key.startsWith(prefix, Qt::CaseInsensitive)) {
        return 0;
    }
    const QString digits = key.mid(prefix.size());
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok && number > 0 && QString::number(number) == digits ? number : 0;
}

// The playlist as an INI document; a file that is not valid UTF-8 is read as Windows-1252.
ProfileDocument loadPls(const QString &playlist) {
    const ProfileFileBytes file = ReadProfileFileBytes(playlist);
    if (file.status != ProfileFileBytes::Loaded) {
        return {};
    }
    return ProfileDocument::fromBytes(IsValidUtf8(file.bytes) ? file.bytes
                                                              : FromWindows1252(file.bytes).toUtf8());
}

} // namespace

void ReadM3U(const QString &playlist, const std::function<void(const QString &)> &onPath) {
    const QString folder = ExtractFilePath(playlist);
    ReadTextLines(playlist, CtrlZ::EndsFile, TextCode::Utf8OrWindows1252, [&](const QString &line) {
        qsizetype start = 0;
        while (start < line.size() && IsBlankChar(line[start])) {
            ++start;
        }
        const QStringView text = TrimBlanks(line);
        if (text.isEmpty() || text.startsWith(u'#')) {
            return;
        }
        onPath(resolveEntry(line.mid(start), folder, BackslashRoot::OnPlaylistDrive));
    });
}

QStringList ReadM3U(const QString &playlist) {
    QStringList paths;
    ReadM3U(playlist, [&](const QString &path) { paths.append(path); });
    return paths;
}

QStringList ReadPLS(const QString &playlist) {
    static const QString section = QStringLiteral("playlist");
    const ProfileDocument document = loadPls(playlist);
    const int count = ReadProfileInteger(document, section, QStringLiteral("NumberOfEntries"), 0);
    if (count <= 0) {
        return {};
    }
    // Only keys present in the file can have values, so a huge count costs nothing.
    std::vector<int> numbers;
    for (const QString &key : document.keys(section)) {
        const int number = fileKeyNumber(key);
        if (number > 0 && number <= count) {
            numbers.push_back(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    const QString folder = ExtractFilePath(playlist);
    QStringList paths;
    for (const int number : numbers) {
        const QString value = document.readString(section, QStringLiteral("File%1").arg(number), QString());
        if (!TrimBlanks(value).isEmpty()) {
            paths.append(resolveEntry(value, folder, BackslashRoot::InPlaylistFolder));
        }
    }
    return paths;
}
