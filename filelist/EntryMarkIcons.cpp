/*
 * Paints two 16 by 16 marks in code: each function starts from a transparent image, draws on it
 * with an antialiasing painter and returns it by value.
 */
#include "filelist/EntryMarkIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int iconSize = 16;

// A new QImage holds uninitialised pixels, so the fill is needed before shapes are painted that
// cover only part of it.
QImage blankIcon() {
    QImage image(iconSize, iconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage RunningMarkIcon() {
    QImage image = blankIcon();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(3, 2);
    arrow.lineTo(14, 8);
    arrow.lineTo(3, 14);
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor(0x2e, 0x8b, 0x3e));
    return image;
}

QImage FailedMarkIcon() {
    QImage image = blankIcon();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without this the default pen would outline the disc.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc6, 0x28, 0x28));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    return image;
}
