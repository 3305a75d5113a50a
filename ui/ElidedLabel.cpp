/*
 * Paints a shortened form while text() keeps the whole, which the tooltip then shows.
 */
#include "ui/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

TElidedLabel::TElidedLabel(QWidget *parent) : QLabel(parent) {}

// QLabel::setText is not virtual, so a call through a QLabel pointer would leave the tooltip as it
// was.
void TElidedLabel::setText(const QString &text) {
    QLabel::setText(text);
    updateToolTip();
}

QString TElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void TElidedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shownText(), foregroundRole());
}

void TElidedLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    // A new width can start or end the shortening.
    updateToolTip();
}

void TElidedLabel::updateToolTip() {
    const QString tip = shownText() == text() ? QString() : text();
    if (toolTip() != tip) {
        setToolTip(tip);
    }
}
