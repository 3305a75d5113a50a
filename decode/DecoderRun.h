#pragma once

#include "decode/ClipReport.h"
#include "decode/OutputFailure.h"
#include "decode/PartialOutput.h"
#include "decode/RunVerdict.h"
#include "filelist/FileItem.h"
#include "process/Redirect.h"

#include <QString>

#include <cstdint>
#include <optional>

// One decoder run of a batch: the runner with its child, the queue entry it decodes, the output it writes and
// what its verdict needs. The batch owns it from the start of the child until the end has been judged.
class TDecoderRun {
public:
    TDecoderRun(const TFileItem &entry, const QString &outputPath);

    // The entry as it was when the run started; the entry in the queue may move meanwhile.
    const QString &InputPath() const { return inputPath_; }
    const QString &FileName() const { return fileName_; }
    int64_t FileSize() const { return fileSize_; }
    const QString &OutputPath() const { return outputPath_; }

    // The bytes of the input counted as processed: its size times its percentage.
    int64_t BytesProcessed() const { return (fileSize_ * filePercent) / 100; }

    TRedirector Runner;
    TRunFacts Facts;
    int32_t filePercent = 0;
    // The batch ended the child before the decoder finished ("Stop now", a close): its output is removed.
    bool EndedByBatch = false;
    // The run only checks whether the existing output is complete for the input; it decodes nothing.
    bool Checking = false;
    // The check was sent to the batch's check-list child, whose answer has not come yet.
    bool CheckPending = false;
    // That child's answer: the output is complete.
    bool ListedComplete = false;

    // The child still works on this run's file: its own decoder, or the check-list child on its check.
    bool Active() const { return Runner.Active() || CheckPending; }
    // A check run has ended and found the output complete: the check-list child said so, or the decoder's
    // own check exited with 0.
    bool CheckFoundComplete() const {
        return ListedComplete || (Runner.ChildExit().Exited && Runner.ChildExit().Code == 0);
    }
    // The decoder's report of clipped samples, when it gave one.
    std::optional<TClipReport> Clip;
    // The decoder's report of an output it could not write, when it gave one.
    TOutputReport Output;
    // The decoder's first report of a fault in its input, when it gave one.
    std::optional<TInputFault> InputFault;

private:
    QString inputPath_;
    QString fileName_;
    int64_t fileSize_ = 0;
    QString outputPath_;
};
