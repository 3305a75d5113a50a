#pragma once

#include <QString>

// Plays a WAV file to its end before returning; user input waits meanwhile. Returns false when the file is
// missing or cannot be played, so the caller can give the default sound instead.
bool PlaySoundFileToEnd(const QString &path);
