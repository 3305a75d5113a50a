#include "platform/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
int depth = 0;
}

void BeginWaitCursor() {
    ++depth;
    // The override cursor is a stack in Qt; keep exactly one entry however deep the nesting is.
    if (depth == 1) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

void EndWaitCursor() {
    if (depth <= 0) {
        return;
    }
    --depth;
    if (depth == 0) {
        QGuiApplication::restoreOverrideCursor();
    }
}

int WaitCursorDepth() {
    return depth;
}
