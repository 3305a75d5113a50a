#pragma once

#include <QString>
#include <QStringList>

// The answers to the questions the batch asks, in its own words. Closing a question without a choice gives
// the last answer of each.
enum class TOverwriteAnswer { Yes, YesToAll, No, NoToAll, Cancel };
enum class TStopAnswer { StopNow, WhenDone, GoOn };
enum class TCloseAnswer { StopAndClose, KeepRunning };
enum class TViewLogAnswer { View, DontView };

// What the batch needs of the screen. The main window implements it; tests record the calls and
// script the answers.
class IBatchView {
public:
    virtual ~IBatchView() = default;

    virtual void SetStatusText(const QString &text) = 0;    // LabelWorking
    virtual void SetRemainingText(const QString &text) = 0; // LabelBatchRemaining
    virtual void SetGaugePosition(int position) = 0;        // ProgressBarBatch, 0..1000
    virtual void SetTrayTooltip(const QString &text) = 0;
    // The batch has ended with this outcome; the view tells the user if the window is out of sight.
    virtual void NotifyBatchEnd(const QString &text) = 0;

    // Whether an existing output file may be replaced: No keeps it and its entry stays queued, No to All does
    // so for every such file of the batch, Cancel gives up the batch before it starts.
    virtual TOverwriteAnswer AskOverwrite(const QString &output) = 0;
    // The Cancel question: stop now, after the files being decoded, or go on.
    virtual TStopAnswer AskHowToStop() = 0;
    // A close of the window while a decoder runs.
    virtual TCloseAnswer AskCloseDuringBatch() = 0;
    // After a batch in which files failed.
    virtual TViewLogAnswer AskViewLog() = 0;

    // Why a batch does not start.
    virtual void NoticeDecoderMissing(const QString &decoderPath) = 0;
    virtual void NoticeInputOutputSame() = 0;
    virtual void NoticeSameOutputTwice(const QString &output, const QString &firstInput,
                                       const QString &secondInput) = 0;
    // The decoder cannot do what the options ask; lacking says what, in the user's words.
    virtual void NoticeDecoderLacks(const QString &decoderPath, const QStringList &lacking) = 0;
    // An output folder or drive that cannot take the WAV files, and what to do: before the batch (it does not
    // start) or during it (it stops; no file counts as failed for it).
    virtual void NoticeOutputFolderProblem(const QString &problem, const QString &fix, bool batchStarted) = 0;

    // The default system sound, for an end sound that cannot be played.
    virtual void Beep() = 0;
    // Shows an error in the "Error Report" box.
    virtual void ReportError(const QString &message) = 0;

    // Shows the log lines modally in the log window, from the line of focusLine (the first error or the
    // summary; -1 for the top).
    virtual void ShowLog(const QStringList &lines, int focusLine) = 0;

    // The batch has stopped or finished: a question about stopping it that is still open is moot and closes
    // as if answered "go on".
    virtual void BatchEnded() = 0;
    // How the batch ended, for the status line until the queue changes or another batch starts.
    virtual void ShowBatchSummary(const QString &text) = 0;

    virtual bool ExitWhenDoneChecked() const = 0; // CheckBoxCloseApp
    virtual void CloseMainWindow() = 0;
    virtual void UpdateActions() = 0; // the enabling rules
};
