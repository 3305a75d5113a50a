#include "decode/OutputPaths.h"

#include "filelist/PathParts.h"
#include "platform/FileFacts.h"

#include <QFileInfo>

QString OutputName(const QString &fileName, const QString &extension) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return (dot < 0 ? fileName : fileName.left(dot)) + extension;
}

QString CheckRuleFolder(const QString &outDir, const QString &filePath) {
    if (!IsBlankText(outDir) && QFileInfo(outDir).isDir()) {
        return WithTrailingSeparator(outDir);
    }
    return filePath;
}

QString CheckRuleOutputPath(const QString &outDir, const QString &filePath, const QString &fileName,
                            const QString &extension) {
    return CheckRuleFolder(outDir, filePath) + OutputName(fileName, extension);
}

QString StartRuleFolder(const QString &outDir, const QString &filePath) {
    if (IsBlankText(outDir)) {
        return filePath;
    }
    if (!QFileInfo(outDir).isDir()) {
        CreateFolder(outDir);
    }
    return WithTrailingSeparator(outDir);
}
