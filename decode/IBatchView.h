#pragma once

#include "app/DialogCodes.h"

#include <QString>
#include <QStringList>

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

    // The questions and notices, answered with TModalResult codes.
    virtual int AskMessageBox(const QString &text, const QString &caption, uint32_t flags) = 0;
    virtual int AskMessageDialog(const QString &text, const QString &caption, TMsgDlgType type,
                                 const QStringList &buttonCaptions, TMsgDlgButtons buttons) = 0;
    // The default system sound, for an end sound that cannot be played.
    virtual void Beep() = 0;
    // Shows an error in the "Error Report" box.
    virtual void ReportError(const QString &message) = 0;

    // Shows the log lines modally in the log window.
    virtual void ShowLog(const QStringList &lines) = 0;

    virtual bool ExitWhenDoneChecked() const = 0; // CheckBoxCloseApp
    virtual void CloseMainWindow() = 0;
    virtual void UpdateActions() = 0; // the enabling rules
};
