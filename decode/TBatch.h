#pragma once

#include "decode/BatchRun.h"
#include "decode/DecoderOutput.h"
#include "decode/SourceDisposals.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

class IBatchView;
class TCheckListChild;
class TDecoderRun;
class TOutputKeys;
class TOutputNames;
struct TNamePart;
struct TSettings;
class TFileItem;
class TFileQueue;
struct TListedEntries;

// Runs the queue through the decoder, up to the settings' Decoders files at once, always taking the first
// entries that have not run in this batch, and keeps the window alive meanwhile. All of it runs on the main
// thread; each run's output and end arrive through its runner's events. Only a decoded source that is to go
// is disposed of on a thread of its own, which reports back to the main thread.
class TBatch : public QObject {
    Q_OBJECT
public:
    static constexpr int GaugeMax = 1000;

    // The batch reads the settings as they are when it needs them.
    TBatch(TFileQueue &queue, const TSettings &settings, IBatchView &view, QObject *parent = nullptr);
    ~TBatch() override;

    // Start checks, then the whole batch in its own event loop; returns when the batch is over.
    void ActionDecodeExecute();
    // The Cancel question.
    void ActionCancelExecute();
    // The close query; sets canClose to false to keep the window open. A close agreed to while the batch's
    // loop runs is kept open too: the batch closes the window once its end steps have run.
    void FormCloseQuery(bool &canClose);
    // A batch's own event loop is running (also between two files, when no decoder runs).
    bool Running() const { return loopRunning_; }
    // Whether a decoder runs.
    bool DecoderActive() const;
    // The input paths of the files decoders are working on, in the order they started.
    QStringList FilesBeingDecoded() const;
    // The current or last batch: its state, counts, totals and log.
    const TBatchRun &Run() const { return run_; }

signals:
    // A batch has started its first files; it runs on in its own loop.
    void runsStarted();

public:
    // Start checks; each returns true to go on.
    bool CheckDecoder();
    // Every output folder the queue's entries would write into can take the WAV files.
    bool CheckOutputFolders();
    // The decoder can do what the options ask of it; asked once per batch, only when they ask anything.
    bool CheckDecoderCapabilities();
    // Without SafeNames: no entry's output has a name its drive refuses (the notice names them all).
    bool CheckOutputNames();
    bool CheckInputOutputDiffer(const QString &extension);
    bool CheckDistinctOutputs(const QString &extension);
    bool ConfirmOverwrite(const QString &extension);

    // Tests put a slow or failing disposal of decoded sources in the place of DisposeOfDecodedSource.
    void SetSourceDisposer(TSourceDisposals::TDisposer disposer) {
        disposals_.SetDisposer(std::move(disposer));
    }

private:
    void RunBatch();
    // Starts runs on the next entries until the settings' Decoders run or no entry can start. A start that
    // fails ends the batch (StopAfterError), unless throwFirst asks the first start's error to be thrown.
    // Without mayAsk it stops at an entry whose start needs a question, which a later call asks.
    void StartFreeRuns(bool throwFirst, bool mayAsk = true);
    // Starts the decoder on the entry of the row, or only its check of an existing output when checking.
    // Throws TOutputFolderError when its output folder cannot take the WAV file or cannot be created,
    // AppError when the output belongs to another input or the decoder cannot be started.
    void StartRun(int row, bool checking);
    // Starts the run's own child: the decoder, or its check of the existing output ("--check").
    void StartDecoder(TDecoderRun &run);
    // Sends the run's check to a check-list child that holds no other pair, started when none is free.
    void StartListedCheck(TDecoderRun &run);
    TCheckListChild &FreeChecker();
    // A check-list child has answered the check of a run (which may have been given up meanwhile).
    void AnswerListedCheck(TDecoderRun *checked, bool complete);
    // The folder whose tree is kept below the output folder, or empty.
    QString KeepBelow() const;
    // Where an entry's output goes: the folder the names below it start from (the output folder, or the
    // entry's own), the kept folders below it ("A/Album/", as the entry's folders are named) and the file
    // name.
    struct TOutputPlace {
        QString Root;
        QString Below;
        QString Name;
    };
    TOutputPlace PlaceOf(const TFileItem &item, const QString &extension) const;
    // The folder the entry's run will write into, also when it does not exist yet; with SafeNames the kept
    // folders are named as their drive takes them.
    QString PlannedFolder(const TFileItem &item) const;
    // The file the entry's run will write, also when its folder does not exist yet; with SafeNames its name
    // is the one its drive takes.
    QString PlannedOutput(const TFileItem &item, const QString &extension) const;
    // What the drive refuses of the names of the entry's kept folders and file, as written without SafeNames.
    QList<TNamePart> RefusedParts(const TFileItem &item) const;
    // Whether the entry's existing output is to be checked before it is decoded: "skip if complete" is
    // chosen, the output exists and no check of this batch found it incomplete.
    bool NeedsCheck(const TFileItem &item, const QString &output) const;
    // A check run has ended: a complete output skips its entry, any other answer has it decoded.
    void FinishCheck(TDecoderRun &run);
    // A skipped entry leaves the queue and counts as skipped; its source stays.
    void FinishSkippedEntry(const QString &input);
    // Once every entry is decoded or skipped, the gauge empties and the time left says so.
    void ShowFinishedWhenAllDone();
    // A decoded run that reported clipped samples counts as clipped and the log says how many.
    void NoteClipping(const TDecoderRun &run);
    // The summary lines of skipped and clipped files.
    void AppendLibraryCounts();
    // Fails the entry of the row without running it: it goes to the end of the queue and the log says why.
    void FailWithoutRun(int row, const QString &logLine);
    // Whether the entry's run may write over its output. Only "Ask" asks: an entry that was queued when the
    // batch started was asked about by the start checks; one added since is asked about now when its output
    // exists, unless "Yes to All" was answered ("No to All" keeps it without a question). While that question
    // is open, other entries that need one are passed over. After a question, or an entry kept, it gives
    // false: the queue may have changed meanwhile and is looked at again.
    // Without mayAsk, an entry that needs the question gives NotNow.
    enum class TMayWrite { Yes, No, NotNow };
    TMayWrite MayWriteOutput(const TFileItem &item, QSet<QString> &passedOver, bool mayAsk);
    int NextRow(const QSet<QString> &passedOver) const;
    TListedEntries ListedEntries() const;
    bool EntryLeftToRun() const;
    // Starts the next files once a run has ended (posted, so that it runs after the run's end event), or
    // ends the batch when nothing is left to wait for.
    void StartNextFiles();
    // Ends the batch at once after an error that leaves no decoder running; the log says why.
    void StopAfterError(const QString &logLine, const QString &message);
    // Stops the batch for an output folder or drive that cannot take the WAV files: the entry stays queued
    // and is not counted as failed, the running files finish, no more start, and the user is told what to do.
    void StopForOutput(const QString &problem, const QString &fix);
    // A run found its output drive full: the batch stops as for an output folder, and the user learns how
    // much room the files left need. Later runs that find it full only stay queued.
    void StopForFullDrive(const TDecoderRun &run);
    // Appends a log line that tells of a failure; the log window shows the first of them first.
    void AppendErrorLine(const QString &logLine);
    // Ends the children of the runs still going; their outputs are removed once the children have ended.
    void EndRunsNow();
    // Gives up every run: their children end, their ends are not reported, and the outputs of the runs ended
    // before their decoders finished are removed (their entries stay queued and run again).
    void AbandonRuns();
    void EndBatch();
    // Appends the summary to the log and shows it in the status line; returns the lines that tell the
    // outcome, for the notification.
    QString AppendSummary();
    // Offers the log after failures, writes the log file and closes the window when that is due.
    void EndSteps();
    // Writes the log file; a failure is reported and gives false.
    bool WriteLogFile();

    // The runner's data events: one block of a decoder's console output.
    void ParseDecoderOutput(TDecoderRun &run, const char *data, int size);
    void ParseLine(TDecoderRun &run, QStringView line);
    void ReadProgressLine(TDecoderRun &run, QStringView line);
    // The runner's end event: the run is judged, its entry leaves the queue or goes to its end.
    void FinishRun(TDecoderRun &run);
    // A failed entry counts as failed, goes to the end of the queue and the log says why. The caller saves
    // the queue.
    void CountFailedEntry(const QString &input, const QString &logLine);
    // A decoded entry is finished: it leaves the queue and counts as decoded. The caller saves the queue.
    void FinishDecodedEntry(const QString &input);
    // After an entry has finished: saves the queue, and ends the batch when it is over, else goes on with the
    // next file.
    void EndBatchOrGoOn();
    // Starts the next files at once, saves the queue when it changed and brings the display up to date.
    void GoOn(bool queueChanged);
    // The source of a decoded run has been disposed of off the main thread: its entry finishes now.
    void DisposalDone(const QString &input, const QString &output, TDisposal outcome);
    // Whether the progress of a decoder's output may be shown now: at most every ProgressIntervalMs.
    bool ProgressDisplayDue();
    // Counts a progress line toward the time left, shown on every 101st line that allows an estimate.
    void CountTowardRemainingText();
    // The finished files' bytes and each running file's share.
    void UpdateBytesProcessed();
    // The gauge, and the time left when asked for and known.
    void UpdateBatchDisplay(bool showRemaining);
    void ShowWorkingOnFile();
    void ShowProgressInTray();
    void ResetForBatch();
    // The totals follow the queue's rows: entries added raise them, entries the user removes lower them;
    // the entries the batch itself takes off as finished stay counted.
    void CountAddedRows(int first, int last);
    void UncountRemovedRows(int first, int last);
    // After the queue was reset (cleared, or many rows removed at once): its entries and the finished ones.
    void RecountTotals();

    TFileQueue &queue_;
    const TSettings &settings_;
    IBatchView &view_;
    TBatchRun run_;
    // The batch is taking a finished entry off the queue.
    bool removingFinished_ = false;
    // The finished entries this batch took off the queue, and their bytes: still counted in its totals.
    int32_t finishedTakenOff_ = 0;
    int64_t finishedBytesTakenOff_ = 0;

    // Progress lines seen since the program started; the remaining time is shown on every 101st.
    int remainingUpdateCount_ = 0;
    // A line read since the time left was last shown was such a 101st line.
    bool remainingDue_ = false;
    static constexpr int ProgressIntervalMs = 250;
    // Since the progress of decoders' output was last shown.
    QElapsedTimer progressShown_;
    // Whether the block being read held a progress line.
    bool progressInBlock_ = false;
    // The memory that each block of decoder output is decoded into.
    QString blockBuffer_;
    // The runs going, in the order they started.
    std::vector<std::unique_ptr<TDecoderRun>> runs_;
    bool loopRunning_ = false;
    // Inputs this batch has started, so that none runs twice.
    QSet<QString> ranThisBatch_;
    // What the file systems say of the outputs' names; made anew for each batch.
    std::unique_ptr<TOutputKeys> outputKeys_;
    // What the output drives refuse of names; made anew for each batch.
    std::unique_ptr<TOutputNames> outputNames_;
    // The keys of this batch's decoded runs' outputs with their inputs, so that no other entry replaces one.
    QHash<QString, QString> outputsWritten_;
    // Inputs queued since the start checks ran, which asked about the outputs of the others.
    QSet<QString> addedSinceStart_;
    // The input whose overwrite question is open.
    QSet<QString> askingOverwrite_;
    // "Yes to All" was answered in this batch.
    bool overwriteAll_ = false;
    // "No to All" was answered in this batch.
    bool keepAll_ = false;
    // Entries whose outputs the start checks were told not to replace: they stay queued and do not run.
    QSet<QString> keptAtStart_;
    // Entries whose existing outputs a check of this batch found incomplete: they are decoded again.
    QSet<QString> checkedIncomplete_;
    // A run of this batch found the output drive full.
    bool driveFull_ = false;
    // The decoder checks pairs sent to one long-lived child ("--check-list") rather than one child a check.
    bool checkListOffered_ = false;
    // This batch's check-list children, at most one for each run; they end with the batch.
    std::vector<std::unique_ptr<TCheckListChild>> checkers_;
    // The window was asked to close while the batch's loop ran.
    bool closeWhenOver_ = false;
    // The batch neither ends nor leaves its loop while one of these is pending.
    TSourceDisposals disposals_{[this](const QString &input, const QString &output, TDisposal outcome) {
        DisposalDone(input, output, outcome);
    }};
};
