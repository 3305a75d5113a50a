// Start checks and the start of each decoder run.
#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/Settings.h"
#include "decode/BatchDecisions.h"
#include "decode/DecoderRun.h"
#include "decode/IBatchView.h"
#include "decode/OutputFolderCheck.h"
#include "decode/OutputKeys.h"
#include "decode/OutputPaths.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "filelist/PathParts.h"
#include "platform/AppError.h"
#include "platform/CommandLine.h"
#include "process/Redirect.h"

#include <QFileInfo>
#include <QHash>

#include <optional>
#include <utility>

namespace {

// The folder an entry's output will really go to: the chosen folder, also before it has been created.
QString plannedFolder(const QString &outDir, const TFileItem &item) {
    return IsBlankText(outDir) ? item.FilePath : WithTrailingSeparator(outDir);
}

// The file the entry's run will write, also when the chosen folder does not exist yet.
QString plannedOutput(const QString &outDir, const TFileItem &item, const QString &extension) {
    return plannedFolder(outDir, item) + OutputName(item.FileName, extension);
}

} // namespace

bool TBatch::CheckDecoder() {
    if (QFileInfo(ProgramPaths().decoderFile()).isFile()) {
        return true;
    }
    view_.NoticeDecoderMissing(ProgramPaths().decoderFile());
    return false;
}

bool TBatch::CheckOutputFolders() {
    const TFileListModel &model = queue_.model();
    QSet<QString> checked;
    for (int row = 0; row < model.count(); ++row) {
        const QString folder = plannedFolder(settings_.OutDir, model.item(row));
        if (checked.contains(folder)) {
            continue;
        }
        checked.insert(folder);
        if (const std::optional<QString> problem = OutputFolderProblem(folder)) {
            view_.NoticeOutputFolderProblem(*problem, false);
            return false;
        }
    }
    return true;
}

bool TBatch::CheckInputOutputDiffer(const QString &extension) {
    const TFileListModel &model = queue_.model();
    for (int row = 0; row < model.count(); ++row) {
        const TFileItem &item = model.item(row);
        const QString output = CheckRuleOutputPath(settings_.OutDir, item.FilePath, item.FileName, extension);
        if (output.compare(item.FullPath(), Qt::CaseInsensitive) == 0) {
            view_.NoticeInputOutputSame();
            return false;
        }
    }
    return true;
}

bool TBatch::CheckDistinctOutputs(const QString &extension) {
    const TFileListModel &model = queue_.model();
    // Outputs are one file when the file system says so: by a shared key, not by their spelling.
    QSet<QString> keys;
    keys.reserve(model.count());
    for (int row = 0; row < model.count(); ++row) {
        const QString output = plannedOutput(settings_.OutDir, model.item(row), extension);
        const QStringList outputKeys = outputKeys_->KeysOf(output);
        for (const QString &key : outputKeys) {
            if (keys.contains(key)) {
                view_.NoticeSameOutputTwice(output);
                return false;
            }
        }
        keys.unite(QSet<QString>(outputKeys.cbegin(), outputKeys.cend()));
    }
    return true;
}

bool TBatch::ConfirmOverwrite(const QString &extension) {
    const TFileListModel &model = queue_.model();
    for (int row = 0; row < model.count(); ++row) {
        const QString output = plannedOutput(settings_.OutDir, model.item(row), extension);
        if (!QFileInfo::exists(output)) {
            continue;
        }
        const TOverwriteAnswer answer = view_.AskOverwrite(output);
        if (answer == TOverwriteAnswer::YesToAll) {
            overwriteAll_ = true;
            return true;
        }
        if (answer != TOverwriteAnswer::Yes) {
            return false;
        }
    }
    return true;
}

TListedEntries TBatch::ListedEntries() const {
    const TFileListModel *model = &queue_.model();
    TOutputKeys *keys = outputKeys_.get();
    const QString outDir = settings_.OutDir;
    return {model->count(), [model](int row) { return model->item(row).FullPath(); },
            [model, keys, outDir](int row) {
                return keys->KeysOf(plannedOutput(outDir, model->item(row), WavExtension));
            }};
}

int TBatch::NextRow(const QSet<QString> &passedOver) const {
    QSet<QString> outputKeysBeingWritten;
    for (const auto &run : runs_) {
        const QStringList keys = outputKeys_->KeysOf(run->OutputPath());
        outputKeysBeingWritten.unite(QSet<QString>(keys.cbegin(), keys.cend()));
    }
    if (askingOverwrite_.isEmpty() && passedOver.isEmpty()) {
        return NextEntryToRun(ListedEntries(), ranThisBatch_, outputKeysBeingWritten);
    }
    return NextEntryToRun(ListedEntries(), ranThisBatch_ + askingOverwrite_ + passedOver,
                          outputKeysBeingWritten);
}

bool TBatch::EntryLeftToRun() const {
    return NextEntryToRun(ListedEntries(), ranThisBatch_, {}) >= 0;
}

void TBatch::StartFreeRuns(bool throwFirst) {
    QSet<QString> passedOver;
    while (run_.State == TBatchState::Running && std::cmp_less(runs_.size(), settings_.Decoders)) {
        const int row = NextRow(passedOver);
        if (row < 0) {
            return;
        }
        const TFileItem item = queue_.model().item(row);
        const QString input = item.FullPath();
        const QString output = plannedOutput(settings_.OutDir, item, WavExtension);
        // Only this entry fails; the runs that go and the entries after it are not its concern.
        if (ReplacesOutputOfOtherInput(outputsWritten_, outputKeys_->KeysOf(output), input)) {
            FailWithoutRun(row, ResStr::OutputDecodedEarlier.arg(output));
            continue;
        }
        if (!MayWriteOutput(item, passedOver)) {
            continue;
        }
        try {
            StartRun(row);
        } catch (const TOutputFolderError &error) {
            // This entry stays listed and has not failed; the runs that go finish.
            StopForOutputFolder(error.message());
            return;
        } catch (const AppError &error) {
            if (throwFirst && runs_.empty()) {
                throw;
            }
            // This entry stays listed; the runs that go are ended with the batch.
            StopAfterError(ResStr::CannotStart.arg(input, error.message()), error.message());
        }
    }
}

bool TBatch::MayWriteOutput(const TFileItem &item, QSet<QString> &passedOver) {
    const QString input = item.FullPath();
    if (overwriteAll_ || !addedSinceStart_.contains(input)) {
        return true;
    }
    const QString output = plannedOutput(settings_.OutDir, item, WavExtension);
    if (!QFileInfo::exists(output)) {
        return true;
    }
    if (!askingOverwrite_.isEmpty()) {
        passedOver.insert(input);
        return false;
    }
    // The other runs go on while the question is open.
    askingOverwrite_.insert(input);
    const TOverwriteAnswer answer = view_.AskOverwrite(output);
    askingOverwrite_.remove(input);
    if (answer == TOverwriteAnswer::YesToAll) {
        overwriteAll_ = true;
    } else if (answer == TOverwriteAnswer::Yes) {
        addedSinceStart_.remove(input);
    } else {
        // Not replaced: the entry stays queued and does not run in this batch.
        ranThisBatch_.insert(input);
    }
    return false;
}

void TBatch::FailWithoutRun(int row, const QString &logLine) {
    const TFileItem &item = queue_.model().item(row);
    const QString input = item.FullPath();
    ranThisBatch_.insert(input);
    run_.BytesCompleted += item.FileSize;
    CountFailedEntry(input, logLine);
    run_.LogLines.append(QString());
}

void TBatch::StartRun(int row) {
    const TFileItem item = queue_.model().item(row);
    if (const std::optional<QString> problem = OutputFolderProblem(plannedFolder(settings_.OutDir, item))) {
        throw TOutputFolderError(*problem);
    }
    QString folder;
    try {
        folder = StartRuleFolder(settings_.OutDir, item.FilePath);
    } catch (const AppError &error) {
        throw TOutputFolderError(error.message());
    }
    const QString output = folder + OutputName(item.FileName, WavExtension);
    auto run = std::make_unique<TDecoderRun>(item, output);
    TDecoderRun *started = run.get();
    run->Runner.SetCommandLine(QuoteArgument(ProgramPaths().decoderFile()) + QStringLiteral(" --decode ") +
                               QuoteArgument(item.FullPath()) + u' ' + QuoteArgument(output));
    run->Runner.OnData = [this, started](TRedirector *, const char *data, int size) {
        ParseDecoderOutput(*started, data, size);
    };
    run->Runner.OnErrorData = run->Runner.OnData;
    run->Runner.OnTerminated = [this, started](TRedirector *) {
        // An error here (the list cannot be saved) would leave nothing to end the loop once no decoder runs.
        try {
            FinishRun(*started);
        } catch (const AppError &error) {
            StopAfterError(ResStr::BatchStopped.arg(error.message()), error.message());
        }
    };
    run->Runner.Execute();
    runs_.push_back(std::move(run));
    ranThisBatch_.insert(item.FullPath());
    queue_.MarkRunning(item.FullPath());
}
