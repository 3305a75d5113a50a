#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner that centres a window of the given size over the owner's rectangle. The halves are
// truncated toward zero and the result is not kept on screen.
QPoint CentredOver(const QRect &owner, const QSize &size);

// Sides of its parent that a control keeps its distance to.
enum TAnchor : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

// A control's rectangle in a parent of the given size, from its rectangle in the parent's design size: an
// edge anchored to a side keeps its distance to that side, so anchored to both sides the control stretches.
QRect AnchoredRect(const QRect &design, TAnchors anchors, QSize designParent, QSize parent);
