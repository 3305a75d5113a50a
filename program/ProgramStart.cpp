// The program's start and the work that later starts hand over.
#include "app/SettingsTable.h"
#include "app/StartupSwitches.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "filelist/PathParts.h"
#include "platform/WaitCursor.h"
#include "program/Program.h"
#include "ui/TFormMain.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QScopeGuard>
#include <QTimer>

#include <utility>

void TProgram::Startup() {
    window_->ShowAtStart();
    const TStartupSwitches switches = ParseStartupSwitches(arguments_, QDir::currentPath());
    queue_->LoadFileList(switches.ListFromClipboard,
                         switches.ListFromClipboard ? QGuiApplication::clipboard()->text() : QString());
    // Files named on the command line join the restored list as if they were dropped on the window.
    if (!switches.Paths.isEmpty()) {
        queue_->AddDropped(switches.Paths);
    }
    queue_->model().hideSortArrow();
    if (switches.DecodeAtOnce) {
        window_->ExecuteDecode();
    }
    window_->ActionListUpdate();
}

void TProgram::AddChosenFiles(const QStringList &files) {
    if (!files.isEmpty()) {
        const WaitCursorScope waitCursor;
        queue_->AddFiles(files);
        settings_.LastOpenDir = ExtractFilePath(files.first());
        SaveSetting(settings_, SettingRow<&TSettings::LastOpenDir>());
    }
    queue_->ListChanged = true;
}

void TProgram::AcceptHandOver(const TStartupSwitches &request,
                              const std::function<void(THandOverOutcome)> &answer) {
    // Also when adding failed or no batch started: what was queued stays queued. Later answers do not count.
    const auto answerQueued = qScopeGuard([&] {
        handOverAnswer_ = nullptr;
        answer(THandOverOutcome::Queued);
    });
    window_->BringToFront();
    // Work of another start is added to the queue; the list shown stays.
    if (request.ListFromClipboard) {
        queue_->LoadFileList(true, request.ClipboardFiles.join(u'\n'));
    }
    if (!request.Paths.isEmpty()) {
        queue_->AddDropped(request.Paths);
    } else if (request.ListFromClipboard) {
        queue_->SaveFileList();
    }
    switch (NextHandOverStep(request.DecodeAtOnce, batch_->Running(),
                             batch_->Run().State == TBatchState::Running,
                             QApplication::activeModalWidget() != nullptr)) {
    case THandOverStep::AnswerStarted:
        answer(THandOverOutcome::Started);
        break;
    case THandOverStep::StartBatch:
        // The batch runs inside this call: runsStarted answers once it has started. The other start is not
        // kept waiting for the user: events handled before that come from a start check's question.
        handOverAnswer_ = answer;
        QTimer::singleShot(0, window_.get(), [this] {
            if (handOverAnswer_) {
                std::exchange(handOverAnswer_, nullptr)(THandOverOutcome::Queued);
            }
        });
        window_->ExecuteDecode();
        break;
    case THandOverStep::AnswerQueued:
        break;
    }
    window_->ActionListUpdate();
}
