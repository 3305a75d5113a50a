#include "decode/OutputKeys.h"

#include "platform/CaseFolding.h"
#include "platform/FolderId.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString idText(const TFolderId &id) {
    return QString::number(id.device) + u':' + QString::number(id.inode);
}

} // namespace

QStringList TOutputKeys::KeysOf(const QString &outputPath) {
    const QFileInfo output(outputPath);
    const TFolderFacts &folder = factsOf(output.path());
    QStringList keys{folder.key + u'/' +
                     (folder.foldsCase ? output.fileName().toCaseFolded() : output.fileName())};
    if (const auto file = NodeIdOf(outputPath)) {
        keys.append(u"file "_s + idText(*file));
    }
    return keys;
}

const TOutputKeys::TFolderFacts &TOutputKeys::factsOf(const QString &folder) {
    const auto known = folders_.constFind(folder);
    if (known != folders_.cend()) {
        return *known;
    }
    TFolderFacts facts;
    if (const auto id = FolderIdOf(folder)) {
        facts.key = u"folder "_s + idText(*id);
        facts.foldsCase = deviceFoldsCase(id->device, folder);
    } else {
        // Not made yet: it will be made on the file system of the nearest folder above it that exists.
        const QString path = QDir::cleanPath(QDir(folder).absolutePath());
        QString above = path;
        std::optional<TFolderId> aboveId = FolderIdOf(above);
        while (!aboveId && above != QDir::rootPath()) {
            above = QFileInfo(above).path();
            aboveId = FolderIdOf(above);
        }
        facts.foldsCase = aboveId && deviceFoldsCase(aboveId->device, above);
        facts.key = u"path "_s + (facts.foldsCase ? path.toCaseFolded() : path);
    }
    return *folders_.insert(folder, facts);
}

bool TOutputKeys::deviceFoldsCase(uint64_t device, const QString &folder) {
    const auto known = foldingByDevice_.constFind(device);
    if (known != foldingByDevice_.cend()) {
        return *known;
    }
    // A folder that cannot be probed is taken as one that tells case apart, as before; its outputs cannot
    // be written either.
    const std::optional<bool> folds = FolderFoldsCase(folder);
    if (folds) {
        foldingByDevice_.insert(device, *folds);
    }
    return folds.value_or(false);
}
