#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner that centres a window of the given size over the owner's rectangle. The halves are
// truncated toward zero and the result is not kept on screen.
QPoint CentredOver(const QRect &owner, const QSize &size);
