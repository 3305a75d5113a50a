/*
 * Centres by halving the size difference; an oversized window gets negative offsets.
 */
#include "ui/FormGeometry.h"

QPoint CentredOver(const QRect &owner, const QSize &size) {
    return {owner.left() + (owner.width() - size.width()) / 2,
            owner.top() + (owner.height() - size.height()) / 2};
}
