#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>

// The tray icon with its menu, and the moves of the main window between the screen and the notification
// area. Shown: the window and its taskbar button visible, no icon (the state at start). In the tray: the
// window hidden, the icon present. Where the desktop has no notification area, "Send to tray" minimises the
// window instead, so it is never hidden without a way back.
// Qt ends the program when the last visible window closes, and only then: in the tray a message box closing
// would end it, and closing the hidden main window would not. So in the tray that rule is off, and "&Exit"
// ends the program itself.
class TrayController : public QObject {
    Q_OBJECT
public:
    // The tooltip shows at most this many characters of its text.
    static constexpr int MaxTooltipLength = 62;

    // closeWindow closes the main window the usual way (through its close query) and tells whether it closed;
    // trayAvailable tells whether the desktop has a notification area (tests replace it).
    TrayController(QWidget &window, std::function<bool()> closeWindow,
                   std::function<bool()> trayAvailable = &QSystemTrayIcon::isSystemTrayAvailable);
    // Gives the application back its rule for the last window.
    ~TrayController() override;

    // Click on the "Send to tray" image: hide the window, set the tooltip to the program's title, show the
    // icon.
    void ImgTrayClick();
    // Click on the icon: the tray menu at the pointer.
    void TrayIconClick();
    // Double-click on the icon: the window back, the icon gone.
    void TrayIconDblClick();
    // "&ShowWindow": the same as a double-click.
    void mnuShowClick();
    // "&Exit": close the main window, which ends the program unless its close query declines.
    void mnuExitClick();
    // The application's minimise and restore: only the window's own state changes, never the tray.
    void AppMinimize();
    void AppRestore();

    // The tooltip text as last set (the batch's progress); the icon shows its first MaxTooltipLength
    // characters.
    void SetTooltip(const QString &text);
    const QString &Tooltip() const { return tooltip_; }

    // A desktop notification from the tray icon, where the desktop has a notification area. An icon shown
    // only to carry it goes again when the window is next activated or the notification is clicked, which
    // also brings the window back.
    void ShowMessage(const QString &text);

    QMenu PopupMenu3;
    QSystemTrayIcon TrayIcon; // after the menu, so it goes first and never points at a destroyed menu

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hideMessageIcon();

    QWidget &window_;
    std::function<bool()> closeWindow_;
    std::function<bool()> trayAvailable_;
    QString tooltip_;
    bool quitOnLastWindowClosed_ = true;
    bool iconOnlyForMessage_ = false;
};
