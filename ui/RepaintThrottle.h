#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// While on, lets a window paint at most every IntervalMs. A batch changes the gauge, the status line and the
// list many times a second, and each paint costs the program and the X server more than the change itself,
// which a core could spend decoding. The widgets' state changes at once (what a screen reader or a test reads
// is always current); only their pixels wait. Input to the window (keys, mouse, wheel) lets the next paint
// through at once, so the window never answers late, and turning it off paints what was held back.
class TRepaintThrottle : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 250;

    explicit TRepaintThrottle(QWidget &window);

    void SetOn(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether an update request of the window may paint now; holds it back otherwise.
    bool MayPaint();
    // Sends the update request held back.
    void ReleaseHeld();
    // Sends a held request at once instead of when its interval ends.
    void ReleaseNow();

    QWidget &window_;
    bool on_ = false;
    // The user acted on the window since it last painted.
    bool userActed_ = false;
    QElapsedTimer sincePainted_;
    QTimer release_;
};
