/*
 * Binds a local stream socket named after the settings folder, or sends the command line to the
 * process that already has that name. The constructor settles this before it returns and leaves
 * the result in m_listener and m_handedOver. A process that bound the name runs a thread that
 * takes connections one by one, reads each to its end and queues the text. An async update then
 * empties the queue on the message thread and passes the lines on.
 */
#include "app/InstanceGate.h"
#include "app/LocalSocket.h"
#include "app/Sha256.h"
#include "app/Utf8Text.h"
#include <cerrno>
#include <cstddef>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace app
{
namespace
{
constexpr int kPollMs = 100;
// A command line is short; one that goes on is cut here.
constexpr size_t kLongestCommandLine = 16 * 1024;
// How long a later instance may take to hand over its command line.
constexpr int kHandOverLimitMs = 2000;

// The socket's name in the abstract namespace (a leading zero byte): one per settings folder.
std::string GateName(const juce::File& settingsFolder)
{
    const auto path = settingsFolder.getFullPathName().toStdString();
    // Hashing fits a path of any length into sun_path: one zero byte, 17 prefix characters and 32
    // hex digits make 50 bytes.
    const auto digest = Sha256Of(path.data(), path.size());
    return std::string(1, '\0') + "Corvane-instance-" + juce::String::toHexString(digest.data(), 16, 0).toStdString();
}

socklen_t AddressOf(const std::string& name, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    const auto length = std::min(name.size(), sizeof(address.sun_path));
    name.copy(address.sun_path, length);
    // The length covers just the bytes in use, since trailing zeros would count as part of an
    // abstract name.
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + length);
}
}

InstanceGate::InstanceGate(const juce::File& settingsFolder, const juce::String& commandLine, Heard heard)
    : juce::Thread("Instance gate"), m_name(GateName(settingsFolder)), m_heard(std::move(heard))
{
    if (Take())
        return;
    // Only a name already in use means there is an instance to talk to; after other failures this
    // one runs without the gate.
    if (errno != EADDRINUSE)
        return;
    if (HandOver(commandLine))
    {
        m_handedOver = true;
        return;
    }
    // The holder ended between the two steps.
    Take();
}

InstanceGate::~InstanceGate()
{
    // The thread polls m_listener and can trigger updates, so it is stopped before the pending
    // update is cancelled and the socket closed.
    signalThreadShouldExit();
    stopThread(kHandOverLimitMs + 1000);
    cancelPendingUpdate();
    if (m_listener >= 0)
        close(m_listener);
}

bool InstanceGate::Take()
{
    sockaddr_un address;
    const auto length = AddressOf(m_name, address);
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return false;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 4) != 0)
    {
        // close may change errno, which the constructor reads after a failed Take.
        const int error = errno;
        close(listener);
        errno = error;
        return false;
    }
    // Set before the thread starts, because run reads it.
    m_listener = listener;
    startThread();
    return true;
}

bool InstanceGate::HandOver(const juce::String& commandLine)
{
    sockaddr_un address;
    const auto length = AddressOf(m_name, address);
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return false;
    const timeval limit { kHandOverLimitMs / 1000, (kHandOverLimitMs % 1000) * 1000 };
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    const auto bytes = commandLine.toStdString().substr(0, kLongestCommandLine);
    const bool told = connect(connection, reinterpret_cast<sockaddr*>(&address), length) == 0
                      && localsocket::PeerIsThisUser(connection) && localsocket::SendAll(connection, bytes);
    // Closing marks the end of the command line: Hear queues the text once recv returns 0.
    close(connection);
    return told;
}

void InstanceGate::run()
{
    while (!threadShouldExit())
    {
        const int ready = localsocket::WaitReadable(m_listener, kPollMs);
        if (ready < 0)
            return;
        if (ready == 0)
            continue;
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        if (localsocket::PeerIsThisUser(connection))
            Hear(connection);
        close(connection);
    }
}

// Reads the later instance's command line until it closes its end.
void InstanceGate::Hear(int connection)
{
    std::string bytes;
    char buffer[1024];
    // One deadline covers the whole connection, as later ones wait meanwhile. A line still
    // unfinished after 2000 ms is dropped, not queued in part.
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + kHandOverLimitMs;
    while (!threadShouldExit() && juce::Time::getMillisecondCounterHiRes() < deadline)
    {
        const int ready = localsocket::WaitReadable(connection, kPollMs);
        if (ready < 0)
            return;
        if (ready == 0)
            continue;
        const auto n = recv(connection, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return;
        if (n == 0)
        {
            {
                const std::lock_guard<std::mutex> hold(m_heardLinesLock);
                m_heardLines.push_back(TextFromUtf8(bytes.data(), bytes.size()));
            }
            triggerAsyncUpdate();
            return;
        }
        bytes.append(buffer, static_cast<size_t>(n));
        // Reading goes on past the limit and the surplus is discarded, so the sender can finish
        // and close.
        if (bytes.size() > kLongestCommandLine)
            bytes.resize(kLongestCommandLine);
    }
}

void InstanceGate::handleAsyncUpdate()
{
    // Several triggers may merge into one call, so the whole queue is taken. Swapping it out lets
    // the callbacks run without the lock.
    std::deque<juce::String> lines;
    {
        const std::lock_guard<std::mutex> hold(m_heardLinesLock);
        lines.swap(m_heardLines);
    }
    for (const auto& line : lines)
        if (m_heard)
            m_heard(line);
}
}
