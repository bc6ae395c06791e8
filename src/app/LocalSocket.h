#pragma once
#include <string>

// Small helpers for the local (Unix-domain) sockets through which processes of this user talk to the editor.
namespace app::localsocket
{
// Whether the process at the other end of a connected local socket runs as this user.
bool PeerIsThisUser(int connection);

// Sends every byte, going on after interruptions; false when the peer went or the send failed.
bool SendAll(int connection, const std::string& bytes);

// Waits up to waitMs for fd to be readable: 1 readable, 0 not yet (or interrupted), -1 failed.
int WaitReadable(int fd, int waitMs);
}
