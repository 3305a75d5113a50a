#pragma once

#include <QString>

// Which commands apply, decided from the queue's entry count, its selected entries and whether a decoder
// runs.
struct TActionStates {
    bool ClearList = false;
    bool Decode = false;
    bool Remove = false;
    bool Cancel = false;
    // Idle: the status line, remaining time and gauge show the idle state; while decoding they belong to the
    // batch.
    bool ShowIdleStatus = false;
};

TActionStates ComputeActionStates(int count, int selected, bool active);

// The idle status line for a queue of count entries.
QString IdleStatusText(int count);
