#pragma once

#include "filelist/FileListModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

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

    // Lists the file if it is a regular file with an accepted extension and not listed yet (name compared
    // without regard to case, folder exactly); refuses silently otherwise. A relative path is taken from
    // the current folder and listed with its full path. Keeps the batch totals current and hides the sort
    // arrow. Does not save.
    void AddFile(const QString &path);
    // The row of the entry of name and folder, or -1.
    int FindFileEntry(const QString &name, const QString &folder) const;

    // The add-files dialog's paths in order, M3U and PLS playlists replaced by the files they name; then
    // saves. A playlist that cannot be read throws AppError and ends the call without saving.
    void AddFiles(const QStringList &paths);
    // Adds every file below the folder, depth first.
    void AddFolder(const QString &folder);
    // Files and folders dropped onto the window, in order; saves at the end, also when adding failed.
    void WMDropFiles(const QStringList &names);

    // Writes the list file (one full path per line, CR LF, replaced atomically) and erases section "Files"
    // of the settings file. A name holding a line break cannot be stored one per line and is left out.
    // Throws AppError when either file cannot be written.
    void SaveFileList() const;
    // Fills the list at start-up from the clipboard's text (one path per line), or else from section
    // "Files" of the settings file followed by the list file. Does not save.
    void LoadFileList(bool fromClipboard, const QString &clipboardText);

    // Removes the selected rows from the end; the entry of decodingPath (empty: none), wherever the user has
    // moved it, stays and the outcome carries the message to show. Keeps the batch totals current.
    TRemoveOutcome RemoveSelected(const QList<int> &selectedRows, const QString &decodingPath);
    // Removes every entry; the batch totals stay as they are.
    void ClearList();
    // The entry of a decoded file leaves the list; saves.
    void RemoveFinishedEntry(const QString &fullPath);
    // The entry of a failed file moves behind all others; saves.
    void MoveEntryToEnd(const QString &fullPath);

signals:
    // Entries left the list: the list file must be rewritten once the current operation has finished.
    // Several requests before the save runs need only one save.
    void saveRequested();

private:
    int findByFullPath(const QString &fullPath) const;

    TFileListModel model_;
    QString lastFolder_;
};
