#include "ui/RepaintThrottle.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
        return true;
    default:
        return false;
    }
}

} // namespace

TRepaintThrottle::TRepaintThrottle(QWidget &window) : window_(window) {
    release_.setSingleShot(true);
    release_.setTimerType(Qt::PreciseTimer);
    connect(&release_, &QTimer::timeout, this, &TRepaintThrottle::ReleaseHeld);
}

void TRepaintThrottle::SetOn(bool on) {
    if (on == on_) {
        return;
    }
    on_ = on;
    // The window's update requests and the input to its widgets are seen on their way through the
    // application, and only while on.
    if (on_) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
        ReleaseNow();
    }
}

bool TRepaintThrottle::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &window_ && event->type() == QEvent::UpdateRequest) {
        return !MayPaint();
    }
    if (IsInput(event->type()) && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == &window_) {
        userActed_ = true;
        ReleaseNow();
    }
    return false;
}

bool TRepaintThrottle::MayPaint() {
    if (release_.isActive()) {
        return false;
    }
    const qint64 waited = sincePainted_.isValid() ? sincePainted_.elapsed() : IntervalMs;
    if (userActed_ || waited >= IntervalMs) {
        userActed_ = false;
        sincePainted_.start();
        return true;
    }
    // The window's repaint manager counts this request as sent and asks for no other: the release sends it.
    release_.start(static_cast<int>(IntervalMs - waited));
    return false;
}

void TRepaintThrottle::ReleaseNow() {
    if (release_.isActive()) {
        release_.stop();
        ReleaseHeld();
    }
}

void TRepaintThrottle::ReleaseHeld() {
    QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}
