/*
 * Moves the main window between the screen and the tray icon. ImgTrayClick hides the window, and
 * TrayIconDblClick is the way back, which the menu and a click on a notification also take. The
 * two share quitOnLastWindowClosed_: one saves Qt's setting, the other gives it back.
 * iconOnlyForMessage_ tells an icon put up by ShowMessage from one that stands for a hidden
 * window, so that activating the window removes only the former.
 */
#include "ui/TrayController.h"

#include "app/ResStr.h"
#include "ui/Artwork.h"
#include "ui/TApplication.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

namespace {

// The first MaxTooltipLength characters of a text, never splitting a character made of two UTF-16 units.
QString shownTooltip(const QString &text) {
    // end counts UTF-16 units, characters counts code points: 61 letters and then an emoji of two
    // units make 62 characters, so end stops at 63. A lone surrogate counts as one character.
    qsizetype end = 0;
    for (int characters = 0; characters < TrayController::MaxTooltipLength && end < text.size();
         ++characters) {
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate()
                   ? 2
                   : 1;
    }
    return text.left(end);
}

} // namespace

TrayController::TrayController(QWidget &window, std::function<bool()> closeWindow,
                               std::function<bool()> trayAvailable)
    : window_(window), closeWindow_(std::move(closeWindow)), trayAvailable_(std::move(trayAvailable)) {
    InitArtwork();
    PopupMenu3.setObjectName(QStringLiteral("PopupMenu3"));
    connect(PopupMenu3.addAction(ResStr::TrayShowWindow), &QAction::triggered, this,
            &TrayController::mnuShowClick);
    connect(PopupMenu3.addAction(ResStr::TrayExit), &QAction::triggered, this, &TrayController::mnuExitClick);

    TrayIcon.setIcon(QIcon(QStringLiteral(":/artwork/tray-32.png")));
    TrayIcon.setContextMenu(&PopupMenu3);
    connect(&TrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) {
            TrayIconClick();
        } else if (reason == QSystemTrayIcon::DoubleClick) {
            TrayIconDblClick();
        }
    });
    connect(&TrayIcon, &QSystemTrayIcon::messageClicked, this, [this] {
        // A visible window only needs restoring; a hidden one is in the tray and takes the whole
        // way back, quit rule included.
        if (window_.isVisible()) {
            AppRestore();
        } else {
            TrayIconDblClick();
        }
    });
    window_.installEventFilter(this);
}

TrayController::~TrayController() {
    if (TrayIcon.isVisible()) {
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed_);
    }
}

void TrayController::ImgTrayClick() {
    if (!trayAvailable_()) {
        AppMinimize();
        return;
    }
    // Hiding the window also takes its taskbar button away.
    window_.hide();
    // Read before the rule is turned off, as this is the value given back later.
    quitOnLastWindowClosed_ = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    SetTooltip(ResStr::AppTitle);
    // The icon may already be up for a notification. From here on it stands for the hidden window
    // and must outlast hideMessageIcon.
    iconOnlyForMessage_ = false;
    TrayIcon.show();
}

void TrayController::TrayIconClick() {
    PopupMenu3.popup(QCursor::pos());
}

void TrayController::TrayIconDblClick() {
    window_.show();
    AppRestore();
    iconOnlyForMessage_ = false;
    TrayIcon.hide();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed_);
}

void TrayController::mnuShowClick() {
    TrayIconDblClick();
}

void TrayController::mnuExitClick() {
    // Stays false unless closeWindow_ returns true, so a declined close leaves the program
    // running.
    bool closed = false;
    TApplication::Guarded([this, &closed] { closed = closeWindow_(); });
    if (closed) {
        QCoreApplication::quit();
    }
}

void TrayController::AppMinimize() {
    window_.setWindowState(window_.windowState() | Qt::WindowMinimized);
}

void TrayController::AppRestore() {
    // Clears just the minimised bit, so a maximised window comes back maximised.
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.raise();
    window_.activateWindow();
    hideMessageIcon();
}

void TrayController::SetTooltip(const QString &text) {
    tooltip_ = text;
    TrayIcon.setToolTip(shownTooltip(text));
}

void TrayController::ShowMessage(const QString &text) {
    if (!trayAvailable_()) {
        return;
    }
    // The desktop shows a tray message only from a visible icon.
    if (!TrayIcon.isVisible()) {
        iconOnlyForMessage_ = true;
        TrayIcon.show();
    }
    TrayIcon.showMessage(ResStr::AppTitle, text, QSystemTrayIcon::Information);
}

void TrayController::hideMessageIcon() {
    if (iconOnlyForMessage_) {
        iconOnlyForMessage_ = false;
        TrayIcon.hide();
    }
}

bool TrayController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &window_ && event->type() == QEvent::WindowActivate) {
        hideMessageIcon();
    }
    return QObject::eventFilter(watched, event);
}
