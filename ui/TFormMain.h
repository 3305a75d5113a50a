#pragma once

#include "app/HandOverOutcome.h"
#include "decode/IBatchView.h"
#include "ui/FormGeometry.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QTimer;
class TBatch;
class TFileQueue;
class TrayController;
struct TSettings;
struct TStartupSwitches;

namespace Ui {
class TFormMain;
}

// The main window: the queue, the command buttons, the batch's status line and gauge. It wires the controls
// to the queue, the batch and the settings, and shows the batch's progress as its view.
class TFormMain : public QWidget, public IBatchView {
    Q_OBJECT
public:
    // arguments: the command line without the program name ("-C", "-c", files, folders, playlists). The
    // window shows the queue and forwards the user's actions to it; it loads the program's settings into
    // settings, shows and edits them, and saves them.
    TFormMain(const QStringList &arguments, TFileQueue &queue, TSettings &settings,
              QWidget *parent = nullptr);
    ~TFormMain() override;

    // The enabling rules: enables the actions and their buttons from the queue and the decoder, and while
    // no decoder runs shows the idle status line.
    void ActionListUpdate();

    TFileQueue &Queue() { return *FileQueue; }

    // The batch and the tray the window forwards the user's actions to, made after the window because both
    // need it. Set once, before the message loop runs.
    void Attach(TBatch &batch, TrayController &tray);

    // The work another start of the program handed over: the window comes to the front, the files join the
    // queue (its clipboard's files as they stand, its paths as a drop's), and with "-C" a batch starts
    // unless one runs. answer learns what became of the work once the files are queued, or for a batch
    // this starts once it runs or asks a question first; at the latest when this returns.
    void AcceptHandOver(const TStartupSwitches &request, const std::function<void(THandOverOutcome)> &answer);

    // Whether a decoder process runs: the batch's answer unless replaced (tests fake a running decoder).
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
    void NoticeSameOutputTwice(const QString &output) override;
    void Beep() override;
    void ReportError(const QString &message) override;
    void ShowLog(const QStringList &lines) override;
    bool ExitWhenDoneChecked() const override;
    void CloseMainWindow() override;
    void UpdateActions() override;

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
    void RememberDesignLayout();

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
    void ActionOptionsExecute();
    void ActionDecodeExecute();
    void ActionCancelExecute();

    // What a click on a button or a menu item of an action does: the action's work as its shortcut runs
    // it, then the enabling rules.
    std::function<void()> ClickOf(QAction *action, Handler work);
    void mnuStayontopClick();
    void CheckBoxCloseAppClick();
    void ApplyStayOnTop(bool on);

    void Label1MouseDown(const QPoint &position);
    void ImgTrayMouseMove();
    void Image4MouseMove();

    void PostSaveFileList();
    void WMSaveFileList();
    void WMStartup();
    // Shows the window (from the tray too), restored and active.
    void BringToFront();

    std::unique_ptr<Ui::TFormMain> ui;
    QStringList Arguments;
    TFileQueue *FileQueue;
    TSettings &Settings;
    TBatch *Batch = nullptr;
    TrayController *Tray = nullptr;

    QAction *ActionAddFiles = nullptr;
    QAction *ActionRemove = nullptr;
    QAction *ActionClearList = nullptr;
    QAction *ActionOptions = nullptr;
    QAction *ActionDecode = nullptr;
    QAction *ActionCancel = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *mnuStayontop = nullptr;
    QTimer *Timer1 = nullptr;

    // What the add-files dialog keeps between uses: its filter, the filter last chosen, the name last chosen.
    QString OpenDialogFilter;
    QString OpenDialogFilterChoice;
    QString OpenDialogFileName;

    QPixmap ImgOrg;
    QPixmap ImgMov;
    bool ImgTrayHighlighted = false;
    bool SaveFileListPosted = false;
    // The answer to a hand-over whose batch is being started: Started once the batch runs, Queued when
    // the start asks a question first.
    std::function<void(THandOverOutcome)> HandOverAnswer;

    struct TControlPlace {
        QWidget *control;
        TAnchors anchors;
        QRect design;
    };
    std::vector<TControlPlace> ControlPlaces;
};
