/*
 * Builds the program's parts, joins them and turns the window's signals into calls on the queue,
 * the batch and the settings. The constructor makes the parts, connects the signals, loads the
 * settings and shows them, then queues Startup for the event loop. After that, control comes in
 * through the lambdas of ConnectIntents, which share settings_ and handOverAnswer_ with the rest
 * of the class.
 */
#include "program/Program.h"

#include "app/AppPaths.h"
#include "decode/LogDisplay.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "ui/TApplication.h"
#include "ui/TFormMain.h"
#include "ui/TrayController.h"

// Members are initialised in the order the header declares them, so each part may take references
// to earlier ones: settings_ and queue_ must stay ahead of window_, and window_ ahead of tray_ and
// batch_.
TProgram::TProgram(const QStringList &arguments)
    : arguments_(arguments), queue_(std::make_unique<TFileQueue>()),
      window_(std::make_unique<TFormMain>(*queue_, settings_)),
      tray_(std::make_unique<TrayController>(*window_, [this] { return window_->close(); })),
      batch_(std::make_unique<TBatch>(*queue_, settings_, *window_)) {
    window_->Attach(*tray_);
    window_->DecoderActive = [this] { return batch_->DecoderActive(); };
    ConnectIntents();
    // A settings file that cannot be created is reported; the window still opens and can be closed.
    TApplication::Guarded([this] { LoadSettings(settings_); });
    window_->ShowSettings();
    // With the window as context, the queued call is discarded if the window is destroyed first.
    QMetaObject::invokeMethod(
        window_.get(), [this] { TApplication::Guarded([this] { Startup(); }); }, Qt::QueuedConnection);
}

// Defined here because the unique_ptr members need complete types, which the header only
// forward-declares.
TProgram::~TProgram() = default;

void TProgram::ConnectIntents() {
    TFormMain *window = window_.get();
    QObject::connect(window, &TFormMain::decodeRequested, window, [this] { batch_->ActionDecodeExecute(); });
    QObject::connect(window, &TFormMain::cancelRequested, window, [this] { batch_->ActionCancelExecute(); });
    // The answer returns through canClose, so the slot must run inside the emit; a queued one
    // would write too late.
    QObject::connect(window, &TFormMain::closeRequested, window,
                     [this](bool *canClose) { batch_->FormCloseQuery(*canClose); });
    QObject::connect(window, &TFormMain::closing, window, [this] { SaveSettings(settings_); });
    QObject::connect(window, &TFormMain::filesChosen, window,
                     [this](const QStringList &files) { AddChosenFiles(files); });
    QObject::connect(window, &TFormMain::filesDropped, window,
                     [this](const QStringList &names) { queue_->AddDropped(names); });
    QObject::connect(window, &TFormMain::removeRequested, window, [this](const QList<int> &rows) {
        window_->ShowRemoveOutcome(queue_->RemoveSelected(rows, batch_->FilesBeingDecoded()));
    });
    QObject::connect(window, &TFormMain::clearRequested, window, [this] { queue_->ClearList(); });
    QObject::connect(window, &TFormMain::showLogRequested, window,
                     [this] { window_->ShowLog(ReadSavedLog(ProgramPaths().logFile()), -1); });
    QObject::connect(window, &TFormMain::undoRemovalRequested, window,
                     [this] { window_->ShowRestoredRows(queue_->UndoRemoval()); });
    QObject::connect(window, &TFormMain::optionsAccepted, window, [this](const TSettings &edited) {
        settings_ = edited;
        SaveSettings(settings_);
    });
    QObject::connect(window, &TFormMain::stayOnTopToggled, window,
                     [this](bool on) { settings_.StayOnTop = on; });
    QObject::connect(window, &TFormMain::exitWhenDoneToggled, window,
                     [this](bool on) { settings_.ExitWhenDone = on; });
    // The batch has started its first files: a hand-over that started it learns so.
    QObject::connect(batch_.get(), &TBatch::runsStarted, window, [this] {
        // exchange empties the member before calling, so the timer in AcceptHandOver finds nothing
        // left to answer.
        if (handOverAnswer_ && batch_->Run().State == TBatchState::Running) {
            std::exchange(handOverAnswer_, nullptr)(THandOverOutcome::Started);
        }
    });
}
