#pragma once

#include "decode/DecoderOutput.h"
#include "decode/RunVerdict.h"

#include <QObject>
#include <QSet>
#include <QString>

class IBatchView;
class TFileQueue;
class TRedirector;

// Runs the queue through the decoder one file at a time, always taking the first entry, and keeps the
// window alive meanwhile. All of it runs on the main thread; the decoder's output and end arrive through
// the runner's events.
class TBatch : public QObject {
    Q_OBJECT
public:
    static constexpr int GaugeMax = 1000;

    TBatch(TRedirector &redirector, TFileQueue &queue, IBatchView &view, QObject *parent = nullptr);

    // Start checks, then the whole batch in its own event loop; returns when the batch is over.
    void ActionDecodeExecute();
    // The Cancel question.
    void ActionCancelExecute();
    // The close query; sets canClose to false to keep the window open.
    void FormCloseQuery(bool &canClose);
    // A batch's own event loop is running (also between two files, when no decoder runs).
    bool Running() const { return loopRunning_; }

    // Start checks; each returns true to go on.
    bool CheckDecoder();
    bool CheckInputOutputDiffer(const QString &extension);
    bool CheckDistinctOutputs(const QString &extension);
    bool ConfirmOverwrite(const QString &extension);
    // Starts the decoder on the first entry; false when the list is empty. Throws AppError when the output
    // folder cannot be created or the decoder cannot be started.
    bool StartNextFile();

    // The runner's data events: one block of the decoder's console output.
    void ParseDecoderOutput(const char *data, int size);
    // The runner's end event.
    void FinishFile();

private:
    void RunBatch();
    void WMNextFile();
    // Ends the batch at once after an error that leaves no decoder running; the log says why.
    void StopAfterError(const QString &logLine, const QString &message);
    void EndBatch();
    void OfferOrWriteLog();
    void ParseLine(const QString &line);
    void ReadProgressLine(const QString &line);
    void NoteLastFrame(const TProgressNumbers &numbers);
    // Counts a progress line toward the time left, shown on every 101st line that allows an estimate.
    void CountTowardRemainingText();
    // The gauge, and the time left when asked for and known.
    void UpdateBatchDisplay(bool showRemaining);
    void ShowWorkingOnFile();
    void ResetForBatch();

    TRedirector &redirector_;
    TFileQueue &queue_;
    IBatchView &view_;

    // Progress lines seen since the program started; the remaining time is shown on every 101st.
    int remainingUpdateCount_ = 0;
    // A line of the block being read was such a 101st line.
    bool remainingDue_ = false;
    // Whether the block being read held a progress line.
    bool progressInBlock_ = false;
    TRunFacts run_;
    QString curOutputPath_;
    bool loopRunning_ = false;
    // Outputs written by this batch, so that no later entry replaces one of them.
    QSet<QString> outputsWritten_;
};
