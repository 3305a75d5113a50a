#pragma once

#include "decode/IBatchView.h"
#include "ui/BatchQuestions.h"
#include "ui/FormGeometry.h"
#include "ui/RepaintThrottle.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QTimer;
class TFileQueue;
class TrayController;
struct TRemoveOutcome;
struct TSettings;

namespace Ui {
class TFormMain;
}

// The main window: the queue, the command buttons, the batch's status line and gauge. It shows the queue,
// the settings and the batch's progress (as the batch's view), and sends the user's intents as signals that
// the program acts on.
class TFormMain : public QWidget, public IBatchView {
    Q_OBJECT
public:
    // The window shows the queue's model and the settings as they are whenever it shows them.
    TFormMain(TFileQueue &queue, const TSettings &settings, QWidget *parent = nullptr);
    ~TFormMain() override;

    // Shows the settings the window reflects: the exit-when-done box and stay-on-top.
    void ShowSettings();
    // Shows the window at the program's start, in front and active.
    void ShowAtStart();
    // Runs the Decode action as its shortcut does: only while it is enabled.
    void ExecuteDecode();
    // Selects the row a removal left and shows its message, if any.
    void ShowRemoveOutcome(const TRemoveOutcome &outcome);
    // Selects the entries an undo put back and withdraws the offer to undo.
    void ShowRestoredRows(const QList<int> &rows);
    // Shows the window (from the tray too), restored and active.
    void BringToFront();

    // The enabling rules: enables the actions and their buttons from the queue and the decoder, and while
    // no decoder runs shows the idle status line.
    void ActionListUpdate();

    TFileQueue &Queue() { return *FileQueue; }

    // The tray, made after the window because it needs it. Set once, before the message loop runs.
    void Attach(TrayController &tray);

    // Whether a decoder process runs, for the enabling rules; the program asks the batch.
    std::function<bool()> DecoderActive;

    // The tray icon's tooltip as the batch last set it.
    const QString &TrayTooltip() const;

    // IBatchView
    void SetStatusText(const QString &text) override;
    void SetRemainingText(const QString &text) override;
    void SetGaugePosition(int position) override;
    void SetTrayTooltip(const QString &text) override;
    void NotifyBatchEnd(const QString &text) override;
    TOverwriteAnswer AskOverwrite(const QString &output) override;
    TStopAnswer AskHowToStop() override;
    TCloseAnswer AskCloseDuringBatch() override;
    TViewLogAnswer AskViewLog() override;
    void NoticeDecoderMissing(const QString &decoderPath) override;
    void NoticeInputOutputSame() override;
    void NoticeSameOutputTwice(const QString &output, const QString &firstInput,
                               const QString &secondInput) override;
    void NoticeDecoderLacks(const QString &decoderPath, const QStringList &lacking) override;
    void NoticeOutputFolderProblem(const QString &problem, const QString &fix, bool batchStarted) override;
    void Beep() override;
    void ReportError(const QString &message) override;
    void ShowLog(const QStringList &lines, int focusLine) override;
    void BatchEnded() override;
    void ShowBatchSummary(const QString &text) override;
    bool ExitWhenDoneChecked() const override;
    void CloseMainWindow() override;
    void UpdateActions() override;

signals:
    // The user's intents.
    void decodeRequested();
    void cancelRequested();
    // A close of the window: whoever keeps it open sets canClose to false.
    void closeRequested(bool *canClose);
    // The window closes; its placement is saved.
    void closing();
    void filesChosen(const QStringList &files);
    void filesDropped(const QStringList &names);
    void removeRequested(const QList<int> &rows);
    void clearRequested();
    void undoRemovalRequested();
    void showLogRequested();
    void optionsAccepted(const TSettings &settings);
    void stayOnTopToggled(bool on);
    void exitWhenDoneToggled(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void customEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    using Handler = void (TFormMain::*)();

    void CreateActions();
    QAction *CreateAction(const char *name, const char *category, const char *caption,
                          const QKeySequence &shortcut, Handler work);
    void CreateMenus();
    void ConnectControls();
    void FitToLayout();

    void FormCreate();
    void PrepareWindow();
    void FormClose();
    void FormDestroy();
    void AppException(const QString &message);

    // Runs the enabling rules, then the action's work only if the action is enabled.
    void ExecuteAction(QAction *action, Handler work);
    void ActionAddFilesExecute();
    void ActionRemoveExecute();
    void ActionClearListExecute();
    void ActionUndoRemoveExecute();
    void ActionShowLogExecute();
    // Offers for a few seconds, in the status line, to take back a removal of count entries.
    void OfferUndo(int count);
    void WithdrawUndoOffer();
    void ActionOptionsExecute();
    void ActionDecodeExecute();
    void ActionCancelExecute();

    // What a click on a button or a menu item of an action does: the action's work as its shortcut runs
    // it, then the enabling rules.
    std::function<void()> ClickOf(QAction *action, Handler work);
    void mnuStayontopClick();
    void CheckBoxCloseAppClick();
    void ApplyStayOnTop(bool on);

    void ShowHelpMenu();
    void ImgTrayMouseMove();
    void Image4MouseMove();

    void PostSaveFileList();
    void WMSaveFileList();

    std::unique_ptr<Ui::TFormMain> ui;
    TFileQueue *FileQueue;
    const TSettings &Settings;
    TrayController *Tray = nullptr;

    QAction *ActionAddFiles = nullptr;
    QAction *ActionRemove = nullptr;
    QAction *ActionClearList = nullptr;
    QAction *ActionUndoRemove = nullptr;
    QAction *ActionShowLog = nullptr;
    QAction *ActionOptions = nullptr;
    QAction *ActionDecode = nullptr;
    QAction *ActionCancel = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *mnuStayontop = nullptr;
    QTimer *Timer1 = nullptr;
    // Ends the offer to undo a removal.
    QTimer *UndoOfferTimer = nullptr;

    // What the add-files dialog keeps between uses: its filter, the filter last chosen, the name last chosen.
    QString OpenDialogFilter;
    QString OpenDialogFilterChoice;
    QString OpenDialogFileName;

    QPixmap ImgOrg;
    QPixmap ImgMov;
    bool ImgTrayHighlighted = false;
    // The Cancel question while it is open: it closes when the batch ends.
    TRevocableQuestion StopQuestionOpen;
    // Paints the window a few times a second while a batch runs.
    TRepaintThrottle Repaints{*this};
    // How the last batch ended: shown before what is left in the idle status line, until the queue changes or
    // another batch starts.
    QString BatchSummary;
    // What the last removal took off, shown with the offer to undo it.
    QString UndoNote;
    bool SaveFileListPosted = false;
};
