// The end of each decoder run and of the batch.
#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/globals.h"
#include "decode/BatchDecisions.h"
#include "decode/IBatchView.h"
#include "decode/OutputPaths.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "platform/DayTime.h"
#include "platform/FileDisposal.h"
#include "platform/FileFacts.h"
#include "platform/ShellOpen.h"
#include "platform/SoundPlayer.h"
#include "process/Redirect.h"

#include <QFile>
#include <QMetaObject>

namespace {
// An output of no more than a WAV header holds no audio.
constexpr int64_t wavHeaderSize = 44;
} // namespace

void TBatch::FinishFile() {
    if (GlobalVars.BatchState == bsStopNow) {
        return;
    }
    run_.exitedWithZero = redirector_.ChildExit().Exited && redirector_.ChildExit().Code == 0;
    run_.outputSize = GetFileSize(curOutputPath_);
    GlobalVars.CurFileFailed = !IsDecodedRun(run_);

    if (!GlobalVars.CurFileFailed) {
        if (GlobalVars.DeleteSource && DisposeOfFile(GlobalVars.CurInputFile) == TDisposal::MovedToTrash) {
            LogLines.append(QString::fromUtf8(ResStr::MovedToTrash).arg(GlobalVars.CurInputFile));
        }
        queue_.RemoveFinishedEntry(GlobalVars.CurInputFile);
        outputsWritten_.insert(curOutputPath_, GlobalVars.CurInputFile);
        ++GlobalVars.FilesDecoded;
        if (GlobalVars.FilesDecoded == GlobalVars.TotalFiles) {
            view_.SetGaugePosition(0);
            view_.SetRemainingText(QString::fromUtf8(ResStr::DecodingFinished));
        }
    } else {
        GlobalVars.ErrorsOccurred = true;
        ++GlobalVars.FilesFailed;
        queue_.MoveEntryToEnd(GlobalVars.CurInputFile);
        // An output that holds no audio is removed; a partial one stays for the user to judge.
        if (run_.outputSize >= 0 && run_.outputSize <= wavHeaderSize) {
            QFile::remove(curOutputPath_);
        }
        LogLines.append(QString::fromUtf8(ResStr::DecodeError).arg(GlobalVars.CurInputFile));
    }

    if (BatchIsOver(GlobalVars.StopWhenDone, ListedPaths(), ranThisBatch_)) {
        EndBatch();
        return;
    }
    GlobalVars.BytesCompleted += GlobalVars.CurFileSize;
    GlobalVars.BytesProcessed = GlobalVars.BytesCompleted;
    UpdateBatchDisplay(true);
    LogLines.append(QString());
    QMetaObject::invokeMethod(this, &TBatch::WMNextFile, Qt::QueuedConnection);
}

void TBatch::EndBatch() {
    if (GlobalVars.PlaySound && !PlaySoundFileToEnd(ProgramPaths().soundFile())) {
        view_.Beep();
    }
    if (GlobalVars.AutoOpen && !IsBlankText(GlobalVars.OutDir)) {
        OpenInShell(GlobalVars.OutDir);
    }
    GlobalVars.BatchState = bsFinished;
    LogLines.append(QString());
    const QString duration = FormatHms(NowAsDays() - GlobalVars.BatchStartTime);
    LogLines.append(GlobalVars.FilesDecoded == 1
                        ? QString::fromUtf8(ResStr::DecodedOne).arg(duration)
                        : QString::fromUtf8(ResStr::DecodedMany).arg(GlobalVars.FilesDecoded).arg(duration));
    QString outcome = LogLines.last();
    if (GlobalVars.FilesFailed == 1) {
        LogLines.append(QString::fromUtf8(ResStr::OneFailed));
    } else if (GlobalVars.FilesFailed > 1) {
        LogLines.append(QString::fromUtf8(ResStr::ManyFailed).arg(GlobalVars.FilesFailed));
    }
    if (GlobalVars.FilesFailed > 0) {
        outcome += u'\n' + LogLines.last();
    }
    view_.SetTrayTooltip(QString::fromUtf8(ResStr::FinishedDecode));
    view_.NotifyBatchEnd(outcome);
}
