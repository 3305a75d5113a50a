#pragma once

#include "filelist/FileListModel.h"
#include "platform/FileFacts.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

// What the window does after removing the selected entries.
struct TRemoveOutcome {
    int selectRow = -1; // the row to select afterwards; -1: the list is empty or nothing was selected
    QString message;    // shown in a plain message box when not empty ("%1 is decoding now!")
};

// The queue of files to decode: its entries and every way of adding, removing and saving them.
// Runs on the main thread only.
class TFileQueue : public QObject {
    Q_OBJECT
public:
    explicit TFileQueue(QObject *parent = nullptr);

    TFileListModel &model() { return model_; }
    const TFileListModel &model() const { return model_; }

    // Set whenever entries are added or removed, and by the add-files dialog; the batch clears it when it
    // has rewritten its status line.
    bool ListChanged = false;

    // Lists the file if it is a regular file with an accepted extension and not listed yet (name and folder
    // compared exactly); refuses silently otherwise. The path is listed absolute and clean: a relative path
    // is taken from the current folder, "." and ".." parts and doubled separators are dropped. A name
    // holding a line break is refused too, and the add operation that met it reports it (namesRefused).
    // Keeps the batch totals current and hides the sort arrow. Does not save.
    void AddFile(const QString &path);
    // The row of the entry of name and folder, or -1.
    int FindFileEntry(const QString &name, const QString &folder) const;

    // The add-files dialog's paths in order, M3U and PLS playlists replaced by the files they name; then
    // saves. A playlist that cannot be read throws AppError and ends the call without saving.
    void AddFiles(const QStringList &paths);
    // Adds every file below the folder, depth first, each folder's names in file-manager order. Playlists
    // are skipped: the files they name lie in the folder too, and a playlist itself never decodes.
    void AddFolder(const QString &folder);
    // Files, folders and playlists given by path, as dropped onto the window, in order: a folder is
    // scanned, a playlist opened as the add-files dialog opens it. Saves at the end, also when adding
    // failed.
    void AddDropped(const QStringList &names);

    // Writes the list file (one full path per line, CR LF, replaced atomically) and, on the first save that
    // succeeds, erases section "Files" of the settings file, which only an old version wrote. Throws AppError
    // when either file cannot be written.
    void SaveFileList();
    // Fills the list at start-up from the clipboard's text (one path or file URL per line), or else from
    // section "Files" of the settings file followed by the list file. Does not save.
    void LoadFileList(bool fromClipboard, const QString &clipboardText);

    // Removes the selected rows from the end; the entries of decodingPaths, wherever the user has moved
    // them, stay and the outcome carries the message to show, naming the first of them in the list. Keeps
    // the batch totals current.
    TRemoveOutcome RemoveSelected(const QList<int> &selectedRows, const QStringList &decodingPaths);
    // Removes every entry; the batch totals stay as they are.
    void ClearList();
    // How many entries the last Remove or Clear took off that can still be put back; 0 when there is
    // nothing to take back.
    int UndoableCount() const { return static_cast<int>(lastRemoval_.size()); }
    // Takes back the last Remove or Clear: its entries return to their rows (an entry listed again meanwhile
    // stays where it is), with their marks, and the list file follows. Returns the rows they take.
    QList<int> UndoRemoval();
    // The entry of a decoded file leaves the list. The caller saves: no deferred save is requested.
    void RemoveFinishedEntry(const QString &fullPath);
    // The entry of a failed file moves behind all others. The caller saves: no deferred save is requested.
    void MoveEntryToEnd(const QString &fullPath);
    // Marks the file's entry as being decoded; the mark replaces a failure's until the run ends.
    void MarkRunning(const QString &fullPath);
    // Marks the file's entry as failed, with the log's line for it as the reason, until it runs again.
    void MarkFailed(const QString &fullPath, const QString &reason);
    // The run of the file ended: its entry loses the running mark (a failure's mark stays).
    void MarkRunEnded(const QString &fullPath);
    // The batch has no runs any more: no entry is marked as running. The saved list is not touched: marks
    // are not saved.
    void ClearRunningMarks();

signals:
    // Entries left the list: the list file must be rewritten once the current operation has finished.
    // Several requests before the save runs need only one save.
    void saveRequested();
    // Remove or Clear took count entries off the list; UndoRemoval can put them back.
    void removalUndoable(int count);
    // An add operation refused files the list cannot keep; the message says which. Once per operation.
    void namesRefused(const QString &message);

private:
    int findByFullPath(const QString &fullPath) const;
    // AddFile for an absolute, clean path whose facts are known.
    void addRegularFile(const QString &fullPath, const TRegularFileFacts &facts);
    void addFileOrPlaylist(const QString &path);
    void startAdding();
    void reportRefusals();
    void keepForUndo(std::vector<TRemovedEntry> removed);

    TFileListModel model_;
    QString lastFolder_;
    // What the last Remove or Clear took off, in the order of its rows.
    std::vector<TRemovedEntry> lastRemoval_;
    int lineBreakRefusals_ = 0;
    QString firstLineBreakRefusal_;
    // The settings file's section "Files" has been erased.
    bool oldListErased_ = false;
    // The change under way is saved by its caller: the model's deletions request no deferred save.
    bool callerSaves_ = false;
};
