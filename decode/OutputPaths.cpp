/*
 * Works out where an entry's WAV file goes under two rules that share the mapping of kept folders.
 * The check rule only looks at the disk and falls back to the entry's own folder while OutDir is
 * missing; the start rule creates OutDir and the kept folders instead. Until OutDir exists, the
 * two can therefore name different folders for one entry.
 */
#include "decode/OutputPaths.h"

#include "filelist/PathParts.h"
#include "platform/FileFacts.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString OutputName(const QString &fileName, const QString &extension) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Only the last extension goes: "a.b.mp3" becomes "a.b.wav".
    return (dot < 0 ? fileName : fileName.left(dot)) + extension;
}

std::optional<QString> FoldersBelow(const QString &keepBelow, const QString &filePath) {
    const QString below = WithTrailingSeparator(AbsoluteCleanPath(keepBelow));
    const QString folder = WithTrailingSeparator(AbsoluteCleanPath(filePath));
    if (!folder.startsWith(below)) {
        return std::nullopt;
    }
    // With "/music" kept, "/music/A/Album" gives "A/Album/".
    return folder.mid(below.size());
}

QString KeptOutputFolder(const QString &outDir, const QString &keepBelow, const QString &filePath) {
    const QString folder = WithTrailingSeparator(outDir);
    if (IsBlankText(keepBelow)) {
        return folder;
    }
    return folder + FoldersBelow(keepBelow, filePath).value_or(QString());
}

QString CheckRuleFolder(const QString &outDir, const QString &filePath, const QString &keepBelow) {
    if (!IsBlankText(outDir) && QFileInfo(outDir).isDir()) {
        return KeptOutputFolder(outDir, keepBelow, filePath);
    }
    return filePath;
}

QString CheckRuleOutputPath(const QString &outDir, const QString &filePath, const QString &fileName,
                            const QString &extension, const QString &keepBelow) {
    return CheckRuleFolder(outDir, filePath, keepBelow) + OutputName(fileName, extension);
}

QString StartRuleFolder(const QString &outDir, const QString &filePath, const QString &keepBelow) {
    if (IsBlankText(outDir)) {
        return filePath;
    }
    const QString folder = KeptOutputFolder(outDir, keepBelow, filePath);
    MakeOutputFolders(outDir, folder);
    return folder;
}

void MakeOutputFolders(const QString &outDir, const QString &folder) {
    if (IsBlankText(outDir)) {
        return;
    }
    if (!QFileInfo(outDir).isDir()) {
        CreateFolder(outDir);
    }
    // The folder must begin with outDir and its separator, as this many characters are cut off it
    // unchecked. For "/out" and "/out/A/Album/" the loop makes "/out/A/" and then "/out/A/Album/",
    // each parent before its child.
    QString made = WithTrailingSeparator(outDir);
    for (const QString &name : folder.mid(made.size()).split(u'/', Qt::SkipEmptyParts)) {
        made += name + u'/';
        if (!QFileInfo(made).isDir()) {
            CreateFolder(made);
        }
    }
}
