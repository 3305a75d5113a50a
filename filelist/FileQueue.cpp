#include "filelist/FileQueue.h"

#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/globals.h"
#include "filelist/FileTypes.h"
#include "filelist/FolderWalk.h"
#include "filelist/PathParts.h"
#include "filelist/Playlists.h"
#include "filelist/TextLines.h"
#include "platform/AsciiCase.h"
#include "platform/AtomicFile.h"
#include "platform/FileFacts.h"
#include "platform/ProfileDocument.h"
#include "platform/ProfileFile.h"
#include "platform/WaitCursor.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace {

const QString filesSection = QStringLiteral("Files");

bool holdsLineBreak(const QString &path) {
    return path.contains(u'\r') || path.contains(u'\n');
}

} // namespace

TFileQueue::TFileQueue(QObject *parent) : QObject(parent) {
    connect(&model_, &TFileListModel::entriesDeleted, this, &TFileQueue::saveRequested);
}

void TFileQueue::AddFile(const QString &path) {
    if (path.isEmpty()) {
        return;
    }
    const QString fullPath = QDir::isRelativePath(path) ? QDir::current().absoluteFilePath(path) : path;
    if (!IsAcceptedExt(ExtractFileExt(fullPath))) {
        return;
    }
    // Only regular files: a pipe or device would block the decoder. One look at the file gives its type
    // and size (the size GetFileSize gives for a regular file).
    const QFileInfo info(fullPath);
    if (!info.isFile()) {
        return;
    }
    QString folder = ExtractFilePath(fullPath);
    // Files of one folder share one copy of its name.
    if (folder == lastFolder_) {
        folder = lastFolder_;
    } else {
        lastFolder_ = folder;
    }
    const QString name = ExtractFileName(fullPath);
    if (model_.FindFileEntry(name, folder) >= 0) {
        return;
    }
    TFileItem item{name, folder, info.size(), GetFileDate(fullPath)};
    const int64_t size = item.FileSize;
    model_.append(std::move(item));
    GlobalVars.TotalFiles += 1;
    GlobalVars.TotalBytes += size;
    ListChanged = true;
    model_.hideSortArrow();
}

int TFileQueue::FindFileEntry(const QString &name, const QString &folder) const {
    return model_.FindFileEntry(name, folder);
}

void TFileQueue::AddFiles(const QStringList &paths) {
    const auto addFile = [this](const QString &path) { AddFile(path); };
    for (const QString &path : paths) {
        const QString ext = AsciiLower(ExtractFileExt(path));
        if (ext == u".m3u") {
            ReadM3U(path, addFile);
        } else if (ext == u".pls") {
            const QStringList listed = ReadPLS(path);
            std::for_each(listed.begin(), listed.end(), addFile);
        } else {
            AddFile(path);
        }
    }
    SaveFileList();
}

void TFileQueue::AddFolder(const QString &folder) {
    const WaitCursorScope waitCursor;
    WalkFolder(folder, [this](const QString &path) { AddFile(path); });
}

void TFileQueue::WMDropFiles(const QStringList &names) {
    const WaitCursorScope waitCursor;
    std::exception_ptr failure;
    try {
        for (const QString &name : names) {
            if (QFileInfo(name).isDir()) {
                AddFolder(name);
            } else {
                AddFile(name);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // What was added before a failure is saved too.
    SaveFileList();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void TFileQueue::SaveFileList() const {
    QByteArray lines;
    for (int row = 0; row < model_.count(); ++row) {
        const QString path = model_.item(row).FullPath();
        if (!holdsLineBreak(path)) {
            lines += path.toUtf8();
            lines += "\r\n";
        }
    }
    ReplaceFileAtomically(ProgramPaths().listFile(), lines);
    EraseProfileSection(ProgramPaths().settingsFile(), filesSection);
}

void TFileQueue::LoadFileList(bool fromClipboard, const QString &clipboardText) {
    if (fromClipboard) {
        ForEachLine(clipboardText, [this](QStringView line) { AddFile(line.toString()); });
        return;
    }
    const ProfileDocument settings = ProfileDocument::load(ProgramPaths().settingsFile());
    const QStringList keys = settings.keys(filesSection);
    const auto listed = std::count_if(keys.begin(), keys.end(), [&](const QString &key) {
        return !settings.readString(filesSection, key, QString()).isEmpty();
    });
    for (qsizetype number = 1; number <= listed; ++number) {
        AddFile(settings.readString(filesSection, QString::number(number), QString()));
    }
    const QString listFile = ProgramPaths().listFile();
    if (QFileInfo::exists(listFile)) {
        ReadTextLines(listFile, CtrlZ::IsText, [this](const QString &line) { AddFile(line); });
    }
}

TRemoveOutcome TFileQueue::RemoveSelected(const QList<int> &selectedRows, const QString &decodingPath) {
    QList<int> rows = selectedRows;
    rows.removeIf([this](int row) { return row < 0 || row >= model_.count(); });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty()) {
        return {};
    }
    TRemoveOutcome outcome;
    const int selectAfter = rows.front();
    const int decodingRow = decodingPath.isEmpty() ? -1 : findByFullPath(decodingPath);
    if (rows.removeOne(decodingRow)) {
        outcome.message = QString::fromLatin1(ResStr::IsDecodingNow).arg(model_.item(decodingRow).FileName);
    }
    for (const int row : rows) {
        GlobalVars.TotalFiles -= 1;
        GlobalVars.TotalBytes -= model_.item(row).FileSize;
    }
    if (!rows.isEmpty()) {
        ListChanged = true;
        model_.removeEntries(rows);
    }
    if (model_.count() > 0) {
        outcome.selectRow = std::min(selectAfter, model_.count() - 1);
    }
    return outcome;
}

void TFileQueue::ClearList() {
    if (model_.count() > 0) {
        ListChanged = true;
        model_.clear();
    }
}

int TFileQueue::findByFullPath(const QString &fullPath) const {
    return model_.FindFileEntry(ExtractFileName(fullPath), ExtractFilePath(fullPath));
}

void TFileQueue::RemoveFinishedEntry(const QString &fullPath) {
    const int row = findByFullPath(fullPath);
    if (row >= 0) {
        model_.removeEntries({row});
        SaveFileList();
    }
}

void TFileQueue::MoveEntryToEnd(const QString &fullPath) {
    const int row = findByFullPath(fullPath);
    if (row >= 0) {
        model_.moveEntryToEnd(row);
        SaveFileList();
    }
}
