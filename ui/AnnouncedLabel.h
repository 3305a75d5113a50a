#pragma once

#include "ui/ElidedLabel.h"

#include <QElapsedTimer>
#include <QTimer>

// A label whose changes a screen reader speaks: the status line and the time left. Its accessible name is its
// text, brought up to date at most once a second (a change within the second is told at its end), so that a
// batch's quick updates do not flood the reader. A text too long for the label is shortened in the middle.
class TAnnouncedLabel : public TElidedLabel {
    Q_OBJECT
public:
    static constexpr int MinimumInterval = 1000; // milliseconds between two announcements

    explicit TAnnouncedLabel(QWidget *parent = nullptr);

    // Shows the text; the screen reader hears of it now or at the end of the second.
    void setText(const QString &text);

private:
    void announce();

    QElapsedTimer sinceAnnounced_;
    QTimer pending_;
};
