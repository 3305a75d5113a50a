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

TOutputKeys::TOutputKeys() : TOutputKeys(TProbes{FolderFoldsCase, FolderTakesAsOneName}) {}

TOutputKeys::TOutputKeys(TProbes probes) : probes_(std::move(probes)) {}

QStringList TOutputKeys::KeysOf(const QString &outputPath) {
    const QFileInfo output(outputPath);
    TFolderFacts &folder = factsOf(output.path());
    QStringList keys{folder.key + u'/' +
                     (folder.foldsCase ? foldedName(folder, output.fileName()) : output.fileName())};
    if (const auto file = NodeIdOf(outputPath)) {
        keys.append(u"file "_s + idText(*file));
    }
    return keys;
}

TOutputKeys::TFolderFacts &TOutputKeys::factsOf(const QString &folder) {
    const auto known = folders_.find(folder);
    if (known != folders_.end()) {
        return *known;
    }
    TFolderFacts facts;
    if (const auto id = FolderIdOf(folder)) {
        facts.key = u"folder "_s + idText(*id);
        facts.probed = folder;
        facts.foldsCase = foldsCase(idText(*id), folder);
    } else {
        // Not made yet: it will be made below the nearest folder above it that exists, whose case folding a
        // new folder takes over.
        const QString path = QDir::cleanPath(QDir(folder).absolutePath());
        const std::optional<TNearestFolder> above = NearestFolderOf(path);
        facts.probed = above ? above->path : QDir::rootPath();
        facts.foldsCase = above && foldsCase(idText(above->id), above->path);
        facts.key = u"path "_s + (facts.foldsCase ? path.toCaseFolded() : path);
    }
    return *folders_.insert(folder, facts);
}

bool TOutputKeys::foldsCase(const QString &folderKey, const QString &folder) {
    const auto known = foldingByFolder_.constFind(folderKey);
    if (known != foldingByFolder_.cend()) {
        return *known;
    }
    // A folder that cannot be probed is taken as one that tells case apart, as before; its outputs cannot
    // be written either.
    const std::optional<bool> folds = probes_.FoldsCase(folder);
    if (folds) {
        foldingByFolder_.insert(folderKey, *folds);
    }
    return folds.value_or(false);
}

QString TOutputKeys::foldedName(TFolderFacts &folder, const QString &name) {
    const QString folded = name.toCaseFolded();
    QStringList &spellings = folder.spellings[folded];
    for (qsizetype i = 0; i < spellings.size(); ++i) {
        // A pair the folder cannot be asked about counts as one name: refusing a pair is safer than letting
        // one file replace the other.
        if (spellings.at(i) == name ||
            probes_.SameName(folder.probed, spellings.at(i), name).value_or(true)) {
            return i == 0 ? folded : folded + u'/' + QString::number(i);
        }
    }
    spellings.append(name);
    const qsizetype index = spellings.size() - 1;
    return index == 0 ? folded : folded + u'/' + QString::number(index);
}
