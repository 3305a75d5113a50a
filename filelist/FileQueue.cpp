#include "filelist/FileQueue.h"

#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "filelist/FileTypes.h"
#include "filelist/FileUrls.h"
#include "filelist/FolderWalk.h"
#include "filelist/PathParts.h"
#include "filelist/Playlists.h"
#include "filelist/TextLines.h"
#include "platform/AsciiCase.h"
#include "platform/AtomicFile.h"
#include "platform/DayTime.h"
#include "platform/FileFacts.h"
#include "platform/ProfileDocument.h"
#include "platform/ProfileFile.h"
#include "platform/WaitCursor.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

const QString filesSection = QStringLiteral("Files");

bool holdsLineBreak(const QString &path) {
    return path.contains(u'\r') || path.contains(u'\n');
}

enum class PlaylistKind { None, M3U, PLS };

PlaylistKind playlistKindOf(const QString &path) {
    const QString ext = AsciiLower(ExtractFileExt(path));
    if (ext == u".m3u") {
        return PlaylistKind::M3U;
    }
    return ext == u".pls" ? PlaylistKind::PLS : PlaylistKind::None;
}

// A name as one line of a message: its line breaks shown as a visible mark.
QString onOneLine(QString name) {
    return name.replace(QStringLiteral("\r\n"), QStringLiteral("\u21B5"))
        .replace(u'\r', QChar(0x21B5))
        .replace(u'\n', QChar(0x21B5));
}

// One operation that adds a set of files: the dates follow the zone as it is when the operation starts,
// and the views take in the new entries at its end, also when it fails.
class AddingScope {
public:
    explicit AddingScope(TFileListModel &model) : model_(model) {
        RefreshLocalZone();
        model_.beginAppending();
    }
    ~AddingScope() { model_.endAppending(); }
    AddingScope(const AddingScope &) = delete;
    AddingScope &operator=(const AddingScope &) = delete;

private:
    TFileListModel &model_;
};

} // namespace

TFileQueue::TFileQueue(QObject *parent) : QObject(parent) {
    connect(&model_, &TFileListModel::entriesDeleted, this, [this] {
        if (!callerSaves_) {
            emit saveRequested();
        }
    });
}

void TFileQueue::AddFile(const QString &path) {
    if (path.isEmpty()) {
        return;
    }
    // One spelling per file, so that "./a.mp3" and "../music/a.mp3" cannot list one file twice.
    const QString fullPath = AbsoluteCleanPath(path);
    if (!IsAcceptedExt(ExtractFileExt(fullPath))) {
        return;
    }
    // Only regular files: a pipe or device would block the decoder. One look at the file gives its type,
    // size (the size GetFileSize gives for a regular file) and date.
    if (const std::optional<TRegularFileFacts> facts = RegularFileFacts(fullPath)) {
        addRegularFile(fullPath, *facts);
    }
}

void TFileQueue::addRegularFile(const QString &fullPath, const TRegularFileFacts &facts) {
    // The saved list holds one path per line: such an entry would vanish at the next start.
    if (holdsLineBreak(fullPath)) {
        if (lineBreakRefusals_++ == 0) {
            firstLineBreakRefusal_ = fullPath;
        }
        return;
    }
    QString folder = ExtractFilePath(fullPath);
    // Files of one folder share one copy of its name.
    if (folder == lastFolder_) {
        folder = lastFolder_;
    } else {
        lastFolder_ = folder;
    }
    // The model refuses a file it lists already, with the one look-up that also indexes a new entry.
    if (model_.append(TFileItem{ExtractFileName(fullPath), folder, facts.size, facts.date})) {
        ListChanged = true;
        model_.hideSortArrow();
    }
}

int TFileQueue::FindFileEntry(const QString &name, const QString &folder) const {
    return model_.FindFileEntry(name, folder);
}

void TFileQueue::addFileOrPlaylist(const QString &path) {
    const auto addFile = [this](const QString &listed) { AddFile(listed); };
    switch (playlistKindOf(path)) {
    case PlaylistKind::M3U:
        ReadM3U(path, addFile);
        break;
    case PlaylistKind::PLS: {
        const QStringList listed = ReadPLS(path);
        std::for_each(listed.begin(), listed.end(), addFile);
        break;
    }
    case PlaylistKind::None:
        AddFile(path);
        break;
    }
}

void TFileQueue::AddFiles(const QStringList &paths) {
    startAdding();
    {
        const AddingScope adding(model_);
        for (const QString &path : paths) {
            addFileOrPlaylist(path);
        }
    }
    SaveFileList();
    reportRefusals();
}

void TFileQueue::AddFolder(const QString &folder) {
    const WaitCursorScope waitCursor;
    const AddingScope adding(model_);
    // The walk's paths are absolute and clean when its folder is; each file was looked at by the walk.
    WalkFolder(AbsoluteCleanPath(folder), [this](const QString &path,
                                                 const std::optional<TRegularFileFacts> &facts) {
        // A playlist beside its files names files that the scan lists anyway.
        if (facts && IsAcceptedExt(ExtractFileExt(path)) && playlistKindOf(path) == PlaylistKind::None) {
            addRegularFile(path, *facts);
        }
    });
}

void TFileQueue::AddDropped(const QStringList &names) {
    const WaitCursorScope waitCursor;
    startAdding();
    std::exception_ptr failure;
    try {
        const AddingScope adding(model_);
        for (const QString &name : names) {
            if (QFileInfo(name).isDir()) {
                AddFolder(name);
            } else {
                addFileOrPlaylist(name);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // What was added before a failure is saved too.
    SaveFileList();
    reportRefusals();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void TFileQueue::startAdding() {
    lineBreakRefusals_ = 0;
    firstLineBreakRefusal_.clear();
}

void TFileQueue::reportRefusals() {
    if (lineBreakRefusals_ == 0) {
        return;
    }
    const QString name = onOneLine(firstLineBreakRefusal_);
    emit namesRefused(lineBreakRefusals_ == 1 ? ResStr::NameWithLineBreak.arg(name)
                                              : ResStr::NamesWithLineBreak.arg(lineBreakRefusals_).arg(name));
    startAdding();
}

void TFileQueue::SaveFileList() {
    QByteArray lines;
    // Entries of one folder share its text, which is encoded once for all of them.
    const QChar *folderEncoded = nullptr;
    QByteArray folderBytes;
    for (int row = 0; row < model_.count(); ++row) {
        const TFileItem &item = model_.item(row);
        if (item.FilePath.constData() != folderEncoded) {
            folderEncoded = item.FilePath.constData();
            folderBytes = item.FilePath.toUtf8();
        }
        lines += folderBytes;
        lines += item.FileName.toUtf8();
        lines += "\r\n";
    }
    ReplaceFileAtomically(ProgramPaths().listFile(), lines);
    // Nothing writes the section again: reading the settings file once is enough, not on every save.
    if (!oldListErased_) {
        EraseProfileSection(ProgramPaths().settingsFile(), filesSection);
        oldListErased_ = true;
    }
}

void TFileQueue::LoadFileList(bool fromClipboard, const QString &clipboardText) {
    const AddingScope adding(model_);
    if (fromClipboard) {
        ForEachLine(clipboardText, [this](QStringView line) { AddFile(PathOfClipboardLine(line)); });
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
        ReadTextLines(listFile, CtrlZ::IsText, TextCode::Utf8,
                      [this](const QString &line) { AddFile(line); });
    }
}

TRemoveOutcome TFileQueue::RemoveSelected(const QList<int> &selectedRows, const QStringList &decodingPaths) {
    QList<int> rows = selectedRows;
    rows.removeIf([this](int row) { return row < 0 || row >= model_.count(); });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty()) {
        return {};
    }
    TRemoveOutcome outcome;
    const int selectAfter = rows.front();
    int firstDecodingRow = -1;
    for (const QString &decodingPath : decodingPaths) {
        const int decodingRow = findByFullPath(decodingPath);
        if (rows.removeOne(decodingRow) && (outcome.message.isEmpty() || decodingRow < firstDecodingRow)) {
            firstDecodingRow = decodingRow;
            outcome.message = ResStr::IsDecodingNow.arg(model_.item(decodingRow).FileName);
        }
    }
    if (!rows.isEmpty()) {
        ListChanged = true;
        keepForUndo(model_.removeEntries(rows));
    }
    if (model_.count() > 0) {
        outcome.selectRow = std::min(selectAfter, model_.count() - 1);
    }
    return outcome;
}

void TFileQueue::ClearList() {
    if (model_.count() > 0) {
        ListChanged = true;
        keepForUndo(model_.clear());
    }
}

void TFileQueue::keepForUndo(std::vector<TRemovedEntry> removed) {
    lastRemoval_ = std::move(removed);
    emit removalUndoable(UndoableCount());
}

QList<int> TFileQueue::UndoRemoval() {
    if (lastRemoval_.empty()) {
        return {};
    }
    ListChanged = true;
    // The model requests the save of the restored list.
    return model_.restoreEntries(std::exchange(lastRemoval_, {}));
}

int TFileQueue::findByFullPath(const QString &fullPath) const {
    return model_.FindFileEntry(ExtractFileName(fullPath), ExtractFilePath(fullPath));
}

void TFileQueue::RemoveFinishedEntry(const QString &fullPath) {
    const int row = findByFullPath(fullPath);
    if (row >= 0) {
        const QScopedValueRollback callerSaves(callerSaves_, true);
        model_.removeEntries({row});
    }
}

void TFileQueue::MoveEntryToEnd(const QString &fullPath) {
    const int row = findByFullPath(fullPath);
    if (row >= 0) {
        const QScopedValueRollback callerSaves(callerSaves_, true);
        model_.moveEntryToEnd(row);
    }
}

void TFileQueue::MarkRunning(const QString &fullPath) {
    model_.setMark(findByFullPath(fullPath), {TEntryMark::State::Running, QString()});
}

void TFileQueue::MarkFailed(const QString &fullPath, const QString &reason) {
    model_.setMark(findByFullPath(fullPath), {TEntryMark::State::Failed, reason});
}

void TFileQueue::MarkRunEnded(const QString &fullPath) {
    const int row = findByFullPath(fullPath);
    if (row >= 0 && model_.mark(row).Kind == TEntryMark::State::Running) {
        model_.setMark(row, {});
    }
}

void TFileQueue::ClearRunningMarks() {
    model_.clearRunningMarks();
}
