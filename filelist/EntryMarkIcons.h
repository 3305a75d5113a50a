#pragma once

#include <QImage>

// The small pictures the list shows beside an entry's name, drawn rather than loaded, so that the list needs
// no resources and works in a program without a window system.

// A green arrow: the entry is being decoded.
QImage RunningMarkIcon();
// A red disc with a white cross: the entry's last run failed.
QImage FailedMarkIcon();
