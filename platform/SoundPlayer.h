#pragma once

#include <QString>

// Plays a WAV file to its end before returning, serving every event meanwhile, so the window stays usable.
// Waits no longer than the sound's playing time (from its header) and a short margin, in case the sound
// service never reports the end. Returns false at once when the file is missing, is not a WAV file or there
// is no audio output at all, and false when it cannot be played, so the caller can give the default sound
// instead.
bool PlaySoundFileToEnd(const QString &path);
