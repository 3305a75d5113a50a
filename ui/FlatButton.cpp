/*
 * Draws a button without a frame: its pixmap if it has one, otherwise its text, and a focus
 * rectangle over either. sizeHint and paintEvent choose by the same test, so the size asked for
 * fits what is drawn.
 */
#include "ui/FlatButton.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

TFlatButton::TFlatButton(QWidget *parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void TFlatButton::setPixmap(const QPixmap &pixmap) {
    pixmap_ = pixmap;
    // The size hint depends on the pixmap, so the layout has to ask again.
    updateGeometry();
    update();
}

void TFlatButton::setLinkLook(bool on) {
    linkLook_ = on;
    QFont look = font();
    look.setUnderline(on);
    setFont(look);
    update();
}

QSize TFlatButton::sizeHint() const {
    if (!pixmap_.isNull()) {
        // A picture 64 pixels wide with a device pixel ratio of 2 asks for 32.
        return pixmap_.deviceIndependentSize().toSize();
    }
    return fontMetrics().size(Qt::TextShowMnemonic, text());
}

void TFlatButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    if (!pixmap_.isNull()) {
        painter.drawPixmap(0, 0, pixmap_);
    } else {
        painter.drawItemText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                             isEnabled(), text(), linkLook_ ? QPalette::Link : QPalette::WindowText);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void TFlatButton::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Menu:
        // A key held down clicks once, not with every repeat.
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}
