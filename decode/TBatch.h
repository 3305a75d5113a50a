#pragma once

#include "decode/DecoderOutput.h"
#include "decode/RunVerdict.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class IBatchView;
class TFileQueue;
class TRedirector;

// Runs the queue through the decoder one file at a time, always taking the first entry that has not run in
// this batch, and keeps the window alive meanwhile. All of it runs on the main thread; the decoder's output
// and end arrive through the runner's events.
class TBatch : public QObject {
    Q_OBJECT
public:
    static constexpr int GaugeMax = 1000;

    TBatch(TRedirector &redirector, TFileQueue &queue, IBatchView &view, QObject *parent = nullptr);

    // Start checks, then the whole batch in its own event loop; returns when the batch is over.
    void ActionDecodeExecute();
    // The Cancel question.
    void ActionCancelExecute();
    // The close query; sets canClose to false to keep the window open. A close agreed to while the batch's
    // loop runs is kept open too: the batch closes the window once its end steps have run.
    void FormCloseQuery(bool &canClose);
    // A batch's own event loop is running (also between two files, when no decoder runs).
    bool Running() const { return loopRunning_; }
    // The input path of the file a decoder is working on, or empty when none runs.
    QString FileBeingDecoded() const;

    // Start checks; each returns true to go on.
    bool CheckDecoder();
    bool CheckInputOutputDiffer(const QString &extension);
    bool CheckDistinctOutputs(const QString &extension);
    bool ConfirmOverwrite(const QString &extension);
    // Starts the decoder on the first entry not yet run in this batch; false when there is none. Throws
    // AppError when the output folder cannot be created or the decoder cannot be started.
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
    // Offers the log after failures, writes the log file and closes the window when that is due.
    void EndSteps();
    // Writes the log file; a failure is reported and gives false.
    bool WriteLogFile();
    QStringList ListedPaths() const;
    int NextRow() const;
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
    // Inputs this batch has started, so that none runs twice.
    QSet<QString> ranThisBatch_;
    // Outputs of this batch's decoded runs with their inputs, so that no other entry replaces one of them.
    QHash<QString, QString> outputsWritten_;
    // The window was asked to close while the batch's loop ran.
    bool closeWhenOver_ = false;
};
