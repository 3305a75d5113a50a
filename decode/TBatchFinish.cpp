// The end of each decoder run and of the batch.
#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/Settings.h"
#include "decode/BatchDecisions.h"
#include "decode/BatchSummaryText.h"
#include "decode/DecoderRun.h"
#include "decode/IBatchView.h"
#include "decode/OutputKeys.h"
#include "decode/OutputPaths.h"
#include "decode/PartialOutput.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "platform/AppError.h"
#include "platform/DayTime.h"
#include "platform/DriveSpace.h"
#include "platform/FileDisposal.h"
#include "platform/FileFacts.h"
#include "platform/ShellOpen.h"
#include "platform/SoundPlayer.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaObject>

#include <algorithm>
#include <utility>

namespace {

// The log line of a run that could not be decoded.
QString failedRunLine(const TDecoderRun &run) {
    const QString error = ResStr::DecodeError.arg(run.InputPath());
    const TRunFacts &facts = run.Facts;
    if (facts.outputSize <= facts.headerSize) {
        return error;
    }
    // A partial output stays for the user to judge: the line says so, as the entry's tooltip then does.
    TInputFault fault;
    if (run.InputFault) {
        fault = *run.InputFault;
    } else if (facts.bitstreamProblem) {
        fault.Kind = TInputFaultKind::DamageStopped;
    }
    return error + u' ' + PartialOutputSentences(run.OutputPath(), fault);
}

} // namespace

void TBatch::FinishRun(TDecoderRun &run) {
    if (run_.State == TBatchState::StopNow) {
        return;
    }
    // The run leaves the batch now; it is destroyed when this handler returns or throws, which its runner
    // allows from within its end event.
    const auto going =
        std::find_if(runs_.begin(), runs_.end(), [&run](const auto &r) { return r.get() == &run; });
    const std::unique_ptr<TDecoderRun> ended = std::move(*going);
    runs_.erase(going);
    queue_.MarkRunEnded(run.InputPath());
    if (run.Checking) {
        FinishCheck(run);
        return;
    }

    TRunFacts &facts = run.Facts;
    facts.exitedWithZero = run.Runner.ChildExit().Exited && run.Runner.ChildExit().Code == 0;
    facts.outputSize = GetFileSize(run.OutputPath());
    const TRunOutcome outcome = RunOutcomeOf(facts);
    const bool failed = outcome != TRunOutcome::Decoded;
    run_.BytesCompleted += run.FileSize();
    if (outcome == TRunOutcome::DriveFull) {
        StopForFullDrive(run);
        return;
    }

    if (!failed) {
        NoteClipping(run);
        // Registered at once: another entry of this output must not run while the source is disposed of.
        for (const QString &key : outputKeys_->KeysOf(run.OutputPath())) {
            outputsWritten_.insert(key, run.InputPath());
        }
    }
    if (!failed && settings_.DeleteSource) {
        // The decoder is free for the next file meanwhile.
        disposals_.Start(run.InputPath(), run.OutputPath());
        GoOn(false);
        return;
    }
    if (!failed) {
        FinishDecodedEntry(run.InputPath());
    } else {
        // An output that holds no audio is removed; a partial one stays for the user to judge.
        if (facts.outputSize >= 0 && facts.outputSize <= facts.headerSize) {
            QFile::remove(run.OutputPath());
        }
        if (outcome == TRunOutcome::NotWritten) {
            ++run_.FilesNotWritten;
            CountFailedEntry(run.InputPath(), ResStr::NotWrittenLine.arg(
                                                  run.InputPath(), OutputFailureSentence(facts.outputFailure),
                                                  run.Output.Reason));
        } else {
            CountFailedEntry(run.InputPath(), failedRunLine(run));
        }
    }
    EndBatchOrGoOn();
}

void TBatch::StopForFullDrive(const TDecoderRun &run) {
    // The decoder removed its incomplete output; the entry stays where it is, as the files after it do.
    if (std::exchange(driveFull_, true)) {
        EndBatchOrGoOn();
        return;
    }
    const TFileListModel &model = queue_.model();
    int64_t restBytes = 0;
    for (int row = 0; row < model.count(); ++row) {
        restBytes += std::max<int64_t>(model.item(row).FileSize, 0);
    }
    const TDriveFacts drive = DriveOf(QFileInfo(run.OutputPath()).path());
    const std::optional<int64_t> needed =
        SpaceNeededForRest(run.Output.WholeFileBytes, run.FileSize(), restBytes);
    const QLocale locale;
    const QString problem =
        needed && drive.FreeBytes >= 0
            ? ResStr::DriveFull.arg(drive.Name, run.InputPath(), locale.formattedDataSize(*needed),
                                    locale.formattedDataSize(drive.FreeBytes))
            : ResStr::DriveFullNeedUnknown.arg(drive.Name, run.InputPath());
    StopForOutput(problem, ResStr::DriveFullFix);
}

void TBatch::CountFailedEntry(const QString &input, const QString &logLine) {
    run_.ErrorsOccurred = true;
    ++run_.FilesFailed;
    queue_.MoveEntryToEnd(input);
    AppendErrorLine(logLine);
    queue_.MarkFailed(input, logLine);
}

void TBatch::FinishDecodedEntry(const QString &input) {
    removingFinished_ = true;
    queue_.RemoveFinishedEntry(input);
    removingFinished_ = false;
    ++run_.FilesDecoded;
    ShowFinishedWhenAllDone();
}

void TBatch::EndBatchOrGoOn() {
    if (BatchIsOver(run_.StopWhenDone, static_cast<int>(runs_.size()) + disposals_.Pending(),
                    EntryLeftToRun())) {
        queue_.SaveFileList();
        EndBatch();
        return;
    }
    run_.LogLines.append(QString());
    GoOn(true);
}

void TBatch::GoOn(bool queueChanged) {
    // The decoder that came free takes its next file first: the save and the display can wait a moment, a
    // core cannot. A start that needs a question waits for the posted start below.
    if (run_.State == TBatchState::Running) {
        StartFreeRuns(false, false);
    }
    if (queueChanged) {
        queue_.SaveFileList();
    }
    // A start that failed has stopped or ended the batch.
    if (!BatchStillRuns(run_.State)) {
        return;
    }
    UpdateBytesProcessed();
    UpdateBatchDisplay(true);
    QMetaObject::invokeMethod(this, &TBatch::StartNextFiles, Qt::QueuedConnection);
}

void TBatch::DisposalDone(const QString &input, const QString &output, TDisposal outcome) {
    switch (outcome) {
    case TDisposal::MovedToTrash:
        run_.LogLines.append(ResStr::MovedToTrash.arg(input));
        break;
    case TDisposal::Deleted:
        run_.LogLines.append(ResStr::DeletedForGood.arg(input));
        break;
    case TDisposal::Failed:
        run_.LogLines.append(ResStr::SourceKept.arg(input));
        break;
    case TDisposal::OutputNotOnDisk:
        run_.LogLines.append(ResStr::SourceKeptOutputNotOnDisk.arg(input, output));
        break;
    }
    // The output is complete whatever stopped the batch meanwhile: the entry leaves the queue all the same.
    try {
        FinishDecodedEntry(input);
        if (run_.State == TBatchState::StopNow) {
            queue_.SaveFileList();
        } else {
            EndBatchOrGoOn();
        }
    } catch (const AppError &error) {
        StopAfterError(ResStr::BatchStopped.arg(error.message()), error.message());
    }
}

void TBatch::EndBatch() {
    // Over from here on: files added while the end sound plays (its loop serves the window) wait for the next
    // batch instead of being started and then ended with this one.
    run_.State = TBatchState::Finished;
    if (settings_.PlaySound && !PlaySoundFileToEnd(ProgramPaths().soundFile())) {
        view_.Beep();
    }
    if (settings_.AutoOpen && !IsBlankText(settings_.OutDir)) {
        OpenInShell(settings_.OutDir);
    }
    // A Cancel question still open is about a batch that has ended.
    view_.BatchEnded();
    const QString outcome = AppendSummary();
    view_.SetTrayTooltip(ResStr::FinishedDecode);
    view_.NotifyBatchEnd(outcome);
}

QString TBatch::AppendSummary() {
    run_.LogLines.append(QString());
    const QString duration = FormatHms(NowAsDays() - run_.StartTime);
    QString summary;
    if (run_.Stopped) {
        summary =
            ResStr::StoppedAfter.arg(run_.FilesDecoded + run_.FilesFailed).arg(run_.TotalFiles).arg(duration);
    } else if (run_.FilesDecoded == 1) {
        summary = ResStr::DecodedOne.arg(duration);
    } else {
        summary = ResStr::DecodedMany.arg(run_.FilesDecoded).arg(duration);
    }
    run_.SummaryLine = static_cast<int>(run_.LogLines.size());
    run_.LogLines.append(summary);
    // Files the output drive did not take are counted apart: their MP3 files are not to blame.
    const int32_t notDecoded = run_.FilesFailed - run_.FilesNotWritten;
    if (notDecoded == 1) {
        run_.LogLines.append(ResStr::OneFailed);
    } else if (notDecoded > 1) {
        run_.LogLines.append(ResStr::ManyFailed.arg(notDecoded));
    }
    if (run_.FilesNotWritten == 1) {
        run_.LogLines.append(ResStr::OneNotWritten);
    } else if (run_.FilesNotWritten > 1) {
        run_.LogLines.append(ResStr::ManyNotWritten.arg(run_.FilesNotWritten));
    }
    const QStringList failureLines = run_.LogLines.mid(run_.SummaryLine + 1);
    AppendLibraryCounts();
    const QString counted = SummaryWithCounts(
        summary, {run_.Stopped, run_.FilesDecoded, run_.FilesFailed, run_.FilesSkipped, run_.FilesClipped});
    view_.ShowBatchSummary(counted);
    QString outcome = counted;
    for (const QString &line : failureLines) {
        outcome += u'\n' + line;
    }
    return outcome;
}
