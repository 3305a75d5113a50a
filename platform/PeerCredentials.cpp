/*
 * Compares the peer's effective user id, as the kernel recorded it at connection, with this
 * process's real one.
 */
#include "platform/PeerCredentials.h"

#include <sys/socket.h>
#include <unistd.h>

bool PeerIsSameUser(qintptr socketDescriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        size != sizeof peer) {
        return false;
    }
    return peer.uid == getuid();
}
