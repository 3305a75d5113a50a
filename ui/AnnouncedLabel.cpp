/*
 * Shows each text at once but lets the accessible name follow only at intervals.
 */
#include "ui/AnnouncedLabel.h"

TAnnouncedLabel::TAnnouncedLabel(QWidget *parent) : TElidedLabel(parent) {
    pending_.setSingleShot(true);
    connect(&pending_, &QTimer::timeout, this, &TAnnouncedLabel::announce);
}

void TAnnouncedLabel::setText(const QString &text) {
    TElidedLabel::setText(text);
    // announce() reads text() when the timer fires, so the latest change wins.
    if (pending_.isActive()) {
        return;
    }
    // 300 ms after an announcement the timer gets 700; the first one does not wait.
    const qint64 waited = sinceAnnounced_.isValid() ? sinceAnnounced_.elapsed() : MinimumInterval;
    if (waited >= MinimumInterval) {
        announce();
    } else {
        pending_.start(static_cast<int>(MinimumInterval - waited));
    }
}

// A new accessible name is told to the screen reader, which reads it.
void TAnnouncedLabel::announce() {
    if (accessibleName() != text()) {
        setAccessibleName(text());
    }
    sinceAnnounced_.start();
}
