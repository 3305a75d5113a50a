#pragma once

// Nestable hourglass cursor: the default cursor comes back when the outermost use ends.
void BeginWaitCursor();
void EndWaitCursor();
int WaitCursorDepth();

// Begins on construction and ends on destruction, so the end also comes when the work fails.
class WaitCursorScope {
public:
    WaitCursorScope() { BeginWaitCursor(); }
    ~WaitCursorScope() { EndWaitCursor(); }
    WaitCursorScope(const WaitCursorScope &) = delete;
    WaitCursorScope &operator=(const WaitCursorScope &) = delete;
};
