#pragma once

#include <QtGlobal>

// Whether the process at the other end of a connected local socket runs as this process's user. False when
// that cannot be told.
bool PeerIsSameUser(qintptr socketDescriptor);
