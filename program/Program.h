#pragma once

#include "app/HandOverOutcome.h"
#include "app/Settings.h"

#include <QStringList>

#include <functional>
#include <memory>

class TBatch;
class TFileQueue;
class TFormMain;
class TrayController;
struct TStartupSwitches;

// The program's parts, made and joined in this one place: the settings, the queue, the main window that
// shows them, the tray, and the batch that runs the queue through the decoders and reports to the window.
// It runs the start (settings, then, once the message loop runs, the window, the list or the clipboard,
// the command line's files and "-C"), acts on the window's intents and saves the settings at the close.
class TProgram {
public:
    // arguments: the command line without the program name ("-C", "-c", files, folders, playlists).
    explicit TProgram(const QStringList &arguments);
    ~TProgram();
    TProgram(const TProgram &) = delete;
    TProgram &operator=(const TProgram &) = delete;

    TFileQueue &Queue() { return *queue_; }
    TFormMain &Window() { return *window_; }
    TBatch &Batch() { return *batch_; }
    TrayController &Tray() { return *tray_; }
    const TSettings &Settings() const { return settings_; }

    // The work another start of the program handed over: the window comes to the front, the files join the
    // queue (its clipboard's files as they stand, its paths as a drop's), and with "-C" a batch starts
    // unless one runs. answer learns what became of the work once the files are queued, or for a batch
    // this starts once it runs or asks a question first; at the latest when this returns.
    void AcceptHandOver(const TStartupSwitches &request, const std::function<void(THandOverOutcome)> &answer);

private:
    void ConnectIntents();
    // Once the message loop runs: the window shows, the queue is restored or taken from the clipboard, the
    // command line's files join it, and "-C" starts a batch.
    void Startup();
    void AddChosenFiles(const QStringList &files);

    QStringList arguments_;
    // The current settings: loaded at the start, shown by the window, edited by the options dialog, read by
    // the batch, saved when they change and at the close.
    TSettings settings_;
    // Destroyed in reverse: the batch first, ending the decoders that still run; the queue last.
    std::unique_ptr<TFileQueue> queue_;
    std::unique_ptr<TFormMain> window_;
    std::unique_ptr<TrayController> tray_;
    std::unique_ptr<TBatch> batch_;
    // The answer to a hand-over whose batch is being started: Started once the batch runs, Queued when the
    // start asks a question first.
    std::function<void(THandOverOutcome)> handOverAnswer_;
};
