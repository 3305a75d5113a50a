// Start checks and the start of each decoder run.
#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/globals.h"
#include "decode/BatchDecisions.h"
#include "decode/DecoderRun.h"
#include "decode/IBatchView.h"
#include "decode/OutputPaths.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "filelist/PathParts.h"
#include "platform/AppError.h"
#include "platform/CommandLine.h"
#include "process/Redirect.h"

#include <QFileInfo>
#include <QHash>

#include <utility>

namespace {

// The folder an entry's output will really go to: the chosen folder, also before it has been created.
QString plannedFolder(const TFileItem &item) {
    return IsBlankText(GlobalVars.OutDir) ? item.FilePath : WithTrailingSeparator(GlobalVars.OutDir);
}

} // namespace

bool TBatch::CheckDecoder() {
    if (QFileInfo(GlobalVars.DecoderPath).isFile()) {
        return true;
    }
    view_.AskMessageBox(ResStr::DecoderNotFound.arg(GlobalVars.DecoderPath), ResStr::HintCaption,
                        MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool TBatch::CheckInputOutputDiffer(const QString &extension) {
    const TFileListModel &model = queue_.model();
    for (int row = 0; row < model.count(); ++row) {
        const TFileItem &item = model.item(row);
        const QString output =
            CheckRuleOutputPath(GlobalVars.OutDir, item.FilePath, item.FileName, extension);
        if (output.compare(item.FullPath(), Qt::CaseInsensitive) == 0) {
            view_.AskMessageDialog(ResStr::InputOutputSame, ResStr::InformationCaption, mtInformation, {},
                                   mbOK);
            return false;
        }
    }
    return true;
}

bool TBatch::CheckDistinctOutputs(const QString &extension) {
    const TFileListModel &model = queue_.model();
    QSet<QString> outputs;
    outputs.reserve(model.count());
    for (int row = 0; row < model.count(); ++row) {
        const TFileItem &item = model.item(row);
        const QString output = plannedFolder(item) + OutputName(item.FileName, extension);
        if (outputs.contains(output)) {
            view_.AskMessageDialog(ResStr::SameOutputTwice.arg(output), ResStr::InformationCaption,
                                   mtInformation, {}, mbOK);
            return false;
        }
        outputs.insert(output);
    }
    return true;
}

bool TBatch::ConfirmOverwrite(const QString &extension) {
    const TFileListModel &model = queue_.model();
    for (int row = 0; row < model.count(); ++row) {
        const TFileItem &item = model.item(row);
        // The file the run will write, also when the chosen folder does not exist yet.
        const QString output = plannedFolder(item) + OutputName(item.FileName, extension);
        if (!QFileInfo::exists(output)) {
            continue;
        }
        const int answer = view_.AskMessageDialog(ResStr::FileExists.arg(output), ResStr::OverwriteCaption,
                                                  mtConfirmation, {}, mbYes | mbNo | mbCancel | mbYesToAll);
        if (answer == mrYesToAll) {
            return true;
        }
        if (answer != mrYes) {
            return false;
        }
    }
    return true;
}

TListedEntries TBatch::ListedEntries() const {
    const TFileListModel *model = &queue_.model();
    return {model->count(), [model](int row) { return model->item(row).FullPath(); },
            // The return type is named: a deduced one would be a QStringBuilder that refers to the
            // temporaries it was made of.
            [model](int row) -> QString {
                const TFileItem &item = model->item(row);
                return plannedFolder(item) + OutputName(item.FileName, WavExtension);
            }};
}

int TBatch::NextRow() const {
    QSet<QString> outputsBeingWritten;
    for (const auto &run : runs_) {
        outputsBeingWritten.insert(run->OutputPath());
    }
    return NextEntryToRun(ListedEntries(), ranThisBatch_, outputsBeingWritten);
}

bool TBatch::EntryLeftToRun() const {
    return NextEntryToRun(ListedEntries(), ranThisBatch_, {}) >= 0;
}

void TBatch::StartFreeRuns(bool throwFirst) {
    while (GlobalVars.BatchState == bsRunning && std::cmp_less(runs_.size(), GlobalVars.Decoders)) {
        const int row = NextRow();
        if (row < 0) {
            return;
        }
        if (throwFirst && runs_.empty()) {
            StartRun(row);
            continue;
        }
        const QString input = queue_.model().item(row).FullPath();
        try {
            StartRun(row);
        } catch (const AppError &error) {
            // This entry stays listed; the runs that go are ended with the batch.
            StopAfterError(ResStr::CannotStart.arg(input, error.message()), error.message());
        }
    }
}

void TBatch::StartRun(int row) {
    const TFileItem item = queue_.model().item(row);
    const QString output =
        StartRuleFolder(GlobalVars.OutDir, item.FilePath) + OutputName(item.FileName, WavExtension);
    if (ReplacesOutputOfOtherInput(outputsWritten_, output, item.FullPath())) {
        throw AppError(ResStr::OutputDecodedEarlier.arg(output));
    }
    auto run = std::make_unique<TDecoderRun>(item, output);
    TDecoderRun *started = run.get();
    run->Runner.SetCommandLine(QuoteArgument(GlobalVars.DecoderPath) + QStringLiteral(" --decode ") +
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
}
