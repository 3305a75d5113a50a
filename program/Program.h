#pragma once

#include "app/Settings.h"

#include <QStringList>

#include <memory>

class TBatch;
class TFileQueue;
class TFormMain;
class TrayController;

// The program's parts, made and joined in this one place: the queue, the main window that shows it, the
// tray, and the batch that runs the queue through the decoders and reports to the window.
class TProgram {
public:
    // arguments: the command line without the program name, as the main window takes it.
    explicit TProgram(const QStringList &arguments);
    ~TProgram();
    TProgram(const TProgram &) = delete;
    TProgram &operator=(const TProgram &) = delete;

    TFileQueue &Queue() { return *queue_; }
    TFormMain &Window() { return *window_; }
    TBatch &Batch() { return *batch_; }
    TrayController &Tray() { return *tray_; }
    TSettings &Settings() { return settings_; }

private:
    // The current settings: the window loads, shows and saves them, the batch reads them.
    TSettings settings_;
    // Destroyed in reverse: the batch first, ending the decoders that still run; the queue last.
    std::unique_ptr<TFileQueue> queue_;
    std::unique_ptr<TFormMain> window_;
    std::unique_ptr<TrayController> tray_;
    std::unique_ptr<TBatch> batch_;
};
