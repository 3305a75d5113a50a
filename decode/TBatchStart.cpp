// Start checks and the start of each decoder run.
#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/globals.h"
#include "decode/BatchDecisions.h"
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
    view_.AskMessageBox(QString::fromUtf8(ResStr::DecoderNotFound).arg(GlobalVars.DecoderPath),
                        QString::fromUtf8(ResStr::HintCaption), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool TBatch::CheckInputOutputDiffer(const QString &extension) {
    const TFileListModel &model = queue_.model();
    for (int row = 0; row < model.count(); ++row) {
        const TFileItem &item = model.item(row);
        const QString output =
            CheckRuleOutputPath(GlobalVars.OutDir, item.FilePath, item.FileName, extension);
        if (output.compare(item.FullPath(), Qt::CaseInsensitive) == 0) {
            view_.AskMessageDialog(QString::fromUtf8(ResStr::InputOutputSame),
                                   QString::fromUtf8(ResStr::InformationCaption), mtInformation, {}, mbOK);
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
            view_.AskMessageDialog(QString::fromUtf8(ResStr::SameOutputTwice).arg(output),
                                   QString::fromUtf8(ResStr::InformationCaption), mtInformation, {}, mbOK);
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
        const int answer = view_.AskMessageDialog(QString::fromUtf8(ResStr::FileExists).arg(output),
                                                  QString::fromUtf8(ResStr::OverwriteCaption), mtConfirmation,
                                                  {}, mbYes | mbNo | mbCancel | mbYesToAll);
        if (answer == mrYesToAll) {
            return true;
        }
        if (answer != mrYes) {
            return false;
        }
    }
    return true;
}

bool TBatch::StartNextFile() {
    const int row = NextRow();
    if (row < 0) {
        return false;
    }
    const TFileItem item = queue_.model().item(row);
    const QString output =
        StartRuleFolder(GlobalVars.OutDir, item.FilePath) + OutputName(item.FileName, ".wav");
    if (ReplacesOutputOfOtherInput(outputsWritten_, output, item.FullPath())) {
        throw AppError(QString::fromUtf8(ResStr::OutputDecodedEarlier).arg(output));
    }
    redirector_.SetCommandLine(QuoteArgument(GlobalVars.DecoderPath) + QStringLiteral(" --decode ") +
                               QuoteArgument(item.FullPath()) + u' ' + QuoteArgument(output));
    GlobalVars.ProgressStarted = false;
    GlobalVars.CurFileFailed = false;
    run_ = TRunFacts();
    redirector_.Execute();
    GlobalVars.CurInputFile = item.FullPath();
    GlobalVars.CurFileName = item.FileName;
    GlobalVars.CurFileSize = item.FileSize;
    curOutputPath_ = output;
    ranThisBatch_.insert(item.FullPath());
    return true;
}
