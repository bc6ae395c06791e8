/*
 * Sends whole byte strings over a connected socket and waits for input with a time limit.
 */
#include "app/LocalSocket.h"
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace app::localsocket
{
bool PeerIsThisUser(int connection)
{
    struct ucred peer
    {
    };
    socklen_t length = sizeof(peer);
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == getuid();
}

bool SendAll(int connection, const std::string& bytes)
{
    for (size_t sent = 0; sent < bytes.size();)
    {
        // One send may take only part: of 10 bytes it may take 4, and the next round offers 6 from
        // offset 4. Without MSG_NOSIGNAL a closed peer would raise SIGPIPE.
        const auto n = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

int WaitReadable(int fd, int waitMs)
{
    pollfd entry { fd, POLLIN, 0 };
    const int n = poll(&entry, 1, waitMs);
    if (n < 0)
        return errno == EINTR ? 0 : -1;
    // A hang-up also counts as 1, so the read that follows may find the end.
    return n;
}
}
