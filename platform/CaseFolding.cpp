/*
 * Finds out whether two names reach one file by making a probe file under the first and looking up
 * the second behind the same prefix.
 */
#include "platform/CaseFolding.h"

#include "platform/NameProbe.h"

#include <QFile>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

std::optional<bool> FolderFoldsCase(const QString &folder) {
    // Names with letters in both cases, each the other's case-swapped form.
    return FolderTakesAsOneName(folder, u"Case-Probe"_s, u"cASE-pROBE"_s);
}

std::optional<bool> FolderTakesAsOneName(const QString &folder, const QString &first, const QString &second) {
    // An empty text gives no answer, nor does a NUL, which would end the path early, or a slash in
    // a name.
    const auto unusable = [](const QString &text) { return text.isEmpty() || text.contains(QChar(0)); };
    if (unusable(folder) || unusable(first) || unusable(second) || first.contains(u'/') ||
        second.contains(u'/')) {
        return std::nullopt;
    }
    const std::variant<bool, int> outcome = WithProbeFile(folder, first, [&](const QByteArray &prefix) {
        struct stat info {};
        const QByteArray other = prefix + QFile::encodeName(second);
        // Any failure of lstat counts as "two names", not as unknown.
        return ::lstat(other.constData(), &info) == 0;
    });
    if (const bool *same = std::get_if<bool>(&outcome)) {
        return *same;
    }
    return std::nullopt;
}
