/*
 * Sends requests to the editor over a Unix domain socket as lines of tab-separated words and reads
 * one reply line for each. Connect must succeed before Ask can do anything, and a failed send, a
 * failed read or a timeout closes the socket, so later requests fail at once until Connect is
 * called again. Get and the WaitFor methods are built on Ask; Connect and the WaitFor methods
 * share Poll for their repeated tries.
 */
#include "support/driver/DriverClient.h"
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace driver
{
DriverClient::~DriverClient()
{
    Close();
}

void DriverClient::Close()
{
    if (m_socket >= 0)
        close(m_socket);
    m_socket = -1;
    // Bytes left from the old connection must not be read as a reply on the next one.
    m_pending.clear();
}

bool DriverClient::Connect(const juce::File& folder, int limitMs, const std::function<bool()>& stillRunning)
{
    Close();
    const auto path = folder.getChildFile("driver.sock").getFullPathName().toStdString();
    sockaddr_un address {};
    // The path must leave room for a closing zero: copy writes none, and the zeroed address
    // supplies it.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    return Poll(
               [&] {
                   // True only ends the polling here; the check of m_socket after Poll makes
                   // Connect return false when the editor has stopped.
                   if (!stillRunning())
                       return true;
                   // Each try uses a new socket, and a failed one is closed before the next, so no
                   // descriptors pile up.
                   const int candidate = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                   if (candidate < 0)
                       return false;
                   if (connect(candidate, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
                   {
                       m_socket = candidate;
                       return true;
                   }
                   close(candidate);
                   return false;
               },
               limitMs, 50)
           && m_socket >= 0;
}

Reply DriverClient::Ask(const juce::StringArray& words, int limitMs)
{
    Reply reply;
    if (m_socket < 0)
    {
        reply.problem = "not connected to the editor";
        return reply;
    }
    const auto request = words.joinIntoString("\t").toStdString() + "\n";
    for (size_t sent = 0; sent < request.size();)
    {
        // One send may take only part of the request, hence the loop. MSG_NOSIGNAL turns a closed
        // peer into an error return instead of a SIGPIPE that would end the test process.
        const auto n = send(m_socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0 && errno != EINTR)
        {
            Close();
            reply.problem = "the editor closed the driver socket";
            return reply;
        }
        sent += n > 0 ? static_cast<size_t>(n) : 0;
    }
    // One deadline covers the whole reply, however many reads it arrives in; it starts once the
    // request is sent.
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + limitMs;
    auto end = m_pending.find('\n');
    while (end == std::string::npos)
    {
        const auto left = static_cast<int>(deadline - juce::Time::getMillisecondCounterHiRes());
        pollfd entry { m_socket, POLLIN, 0 };
        if (left <= 0 || poll(&entry, 1, left) <= 0)
        {
            // Closing matters here: a reply that came late would otherwise be taken as the answer
            // to the next request.
            Close();
            reply.problem = "the editor did not answer " + words.joinIntoString(" ") + " in time";
            return reply;
        }
        char buffer[4096];
        const auto n = recv(m_socket, buffer, sizeof(buffer), 0);
        if (n <= 0)
        {
            Close();
            reply.problem = "the editor closed the driver socket";
            return reply;
        }
        m_pending.append(buffer, static_cast<size_t>(n));
        end = m_pending.find('\n');
    }
    const auto line = juce::String::fromUTF8(m_pending.data(), static_cast<int>(end));
    m_pending.erase(0, end + 1);
    // A line of "ok", "3" and "1" gives ok with the values 3 and 1; "error" and "no block 5" gives
    // the problem "no block 5".
    auto parts = juce::StringArray::fromTokens(line, "\t", "");
    reply.ok = parts[0] == "ok";
    parts.remove(0);
    if (reply.ok)
        reply.values = parts;
    else
        reply.problem = parts.joinIntoString(" ");
    return reply;
}

juce::String DriverClient::Get(const juce::String& id, const juce::String& property)
{
    const auto reply = Ask({ "get", id, property });
    return reply.ok ? reply.Value() : juce::String();
}

bool DriverClient::WaitFor(const juce::String& id, const juce::String& property,
                           const std::function<bool(const juce::String&)>& done, int limitMs, juce::String* last)
{
    return Poll(
        [&] {
            const auto reply = Ask({ "get", id, property });
            if (last != nullptr)
                *last = reply.ok ? reply.Value() : "(" + reply.problem + ")";
            // A failed request counts as not done yet, so a component that does not exist at first
            // can still be waited for.
            return reply.ok && done(reply.Value());
        },
        limitMs);
}

bool DriverClient::WaitForValue(const juce::String& id, const juce::String& property, const juce::String& expected,
                                int limitMs)
{
    return WaitFor(
        id, property, [&](const juce::String& value) { return value == expected; }, limitMs);
}

bool DriverClient::Poll(const std::function<bool()>& done, int limitMs, int stepMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + limitMs;
    while (juce::Time::getMillisecondCounterHiRes() < deadline)
    {
        if (done())
            return true;
        juce::Thread::sleep(stepMs);
    }
    // A last check after the deadline catches a condition that came true during the final sleep,
    // and gives a limit of 0 one try.
    return done();
}
}
