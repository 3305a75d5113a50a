// The end of each decoder run and of the batch.
#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/globals.h"
#include "decode/BatchDecisions.h"
#include "decode/DecoderRun.h"
#include "decode/IBatchView.h"
#include "decode/OutputKeys.h"
#include "decode/OutputPaths.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "platform/AppError.h"
#include "platform/DayTime.h"
#include "platform/FileDisposal.h"
#include "platform/FileFacts.h"
#include "platform/ShellOpen.h"
#include "platform/SoundPlayer.h"

#include <QFile>
#include <QMetaObject>

#include <algorithm>

void TBatch::FinishRun(TDecoderRun &run) {
    if (GlobalVars.BatchState == bsStopNow) {
        return;
    }
    // The run leaves the batch now; it is destroyed when this handler returns or throws, which its runner
    // allows from within its end event.
    const auto going =
        std::find_if(runs_.begin(), runs_.end(), [&run](const auto &r) { return r.get() == &run; });
    const std::unique_ptr<TDecoderRun> ended = std::move(*going);
    runs_.erase(going);

    TRunFacts &facts = run.Facts;
    facts.exitedWithZero = run.Runner.ChildExit().Exited && run.Runner.ChildExit().Code == 0;
    facts.outputSize = GetFileSize(run.OutputPath());
    const bool failed = !IsDecodedRun(facts);
    GlobalVars.BytesCompleted += run.FileSize();

    if (!failed) {
        // Registered at once: another entry of this output must not run while the source is disposed of.
        for (const QString &key : outputKeys_->KeysOf(run.OutputPath())) {
            outputsWritten_.insert(key, run.InputPath());
        }
    }
    if (!failed && GlobalVars.DeleteSource) {
        // The decoder is free for the next file meanwhile.
        disposals_.Start(run.InputPath(), run.OutputPath());
        UpdateBytesProcessed();
        UpdateBatchDisplay(true);
        QMetaObject::invokeMethod(this, &TBatch::WMNextFile, Qt::QueuedConnection);
        return;
    }
    if (!failed) {
        FinishDecodedEntry(run.InputPath());
    } else {
        GlobalVars.ErrorsOccurred = true;
        ++GlobalVars.FilesFailed;
        queue_.MoveEntryToEnd(run.InputPath());
        // An output that holds no audio is removed; a partial one stays for the user to judge.
        if (facts.outputSize >= 0 && facts.outputSize <= WavHeaderSize) {
            QFile::remove(run.OutputPath());
        }
        LogLines.append(ResStr::DecodeError.arg(run.InputPath()));
    }
    EndBatchOrGoOn();
}

void TBatch::FinishDecodedEntry(const QString &input) {
    queue_.RemoveFinishedEntry(input);
    ++GlobalVars.FilesDecoded;
    if (GlobalVars.FilesDecoded == GlobalVars.TotalFiles) {
        view_.SetGaugePosition(0);
        view_.SetRemainingText(ResStr::DecodingFinished);
    }
}

void TBatch::EndBatchOrGoOn() {
    if (BatchIsOver(GlobalVars.StopWhenDone, static_cast<int>(runs_.size()) + disposals_.Pending(),
                    EntryLeftToRun())) {
        EndBatch();
        return;
    }
    UpdateBytesProcessed();
    UpdateBatchDisplay(true);
    LogLines.append(QString());
    QMetaObject::invokeMethod(this, &TBatch::WMNextFile, Qt::QueuedConnection);
}

void TBatch::DisposalDone(const QString &input, const QString &output, TDisposal outcome) {
    switch (outcome) {
    case TDisposal::MovedToTrash:
        LogLines.append(ResStr::MovedToTrash.arg(input));
        break;
    case TDisposal::Deleted:
        break;
    case TDisposal::Failed:
        LogLines.append(ResStr::SourceKept.arg(input));
        break;
    case TDisposal::OutputNotOnDisk:
        LogLines.append(ResStr::SourceKeptOutputNotOnDisk.arg(input, output));
        break;
    }
    // The output is complete whatever stopped the batch meanwhile: the entry leaves the queue all the same.
    try {
        FinishDecodedEntry(input);
    } catch (const AppError &error) {
        StopAfterError(ResStr::BatchStopped.arg(error.message()), error.message());
        return;
    }
    if (GlobalVars.BatchState != bsStopNow) {
        EndBatchOrGoOn();
    }
}

void TBatch::EndBatch() {
    // Over from here on: files added while the end sound plays (its loop serves the window) wait for the next
    // batch instead of being started and then ended with this one.
    GlobalVars.BatchState = bsFinished;
    if (GlobalVars.PlaySound && !PlaySoundFileToEnd(ProgramPaths().soundFile())) {
        view_.Beep();
    }
    if (GlobalVars.AutoOpen && !IsBlankText(GlobalVars.OutDir)) {
        OpenInShell(GlobalVars.OutDir);
    }
    LogLines.append(QString());
    const QString duration = FormatHms(NowAsDays() - GlobalVars.BatchStartTime);
    LogLines.append(GlobalVars.FilesDecoded == 1
                        ? ResStr::DecodedOne.arg(duration)
                        : ResStr::DecodedMany.arg(GlobalVars.FilesDecoded).arg(duration));
    QString outcome = LogLines.last();
    if (GlobalVars.FilesFailed == 1) {
        LogLines.append(ResStr::OneFailed);
    } else if (GlobalVars.FilesFailed > 1) {
        LogLines.append(ResStr::ManyFailed.arg(GlobalVars.FilesFailed));
    }
    if (GlobalVars.FilesFailed > 0) {
        outcome += u'\n' + LogLines.last();
    }
    view_.SetTrayTooltip(ResStr::FinishedDecode);
    view_.NotifyBatchEnd(outcome);
}
