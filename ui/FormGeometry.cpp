#include "ui/FormGeometry.h"

namespace {

// One axis: the start and length of a control along it, given which of the two sides hold it.
struct Span {
    int start;
    int length;
};

Span anchoredSpan(Span design, bool nearSide, bool farSide, int growth) {
    if (nearSide && farSide) {
        return {design.start, design.length + growth};
    }
    if (farSide) {
        return {design.start + growth, design.length};
    }
    return design;
}

} // namespace

QPoint CentredOver(const QRect &owner, const QSize &size) {
    return {owner.left() + (owner.width() - size.width()) / 2,
            owner.top() + (owner.height() - size.height()) / 2};
}

QRect AnchoredRect(const QRect &design, TAnchors anchors, QSize designParent, QSize parent) {
    const Span x = anchoredSpan({design.x(), design.width()}, (anchors & akLeft) != 0,
                                (anchors & akRight) != 0, parent.width() - designParent.width());
    const Span y = anchoredSpan({design.y(), design.height()}, (anchors & akTop) != 0,
                                (anchors & akBottom) != 0, parent.height() - designParent.height());
    return {x.start, y.start, x.length, y.length};
}
