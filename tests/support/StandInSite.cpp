/*
 * Runs a small HTTP server for tests on one background thread. The constructor binds the listener
 * and starts the thread, run() accepts connections one after another, and serve() reads a request,
 * records it, picks a reply and writes it before closing. Tests queue replies and read the record
 * from their own threads, so both containers are touched under m_lock. The destructor's signal on
 * m_stopped cuts short the waits inside a reply.
 */
#include "support/StandInSite.h"
#include <cerrno>
#include <memory>

namespace standin
{
namespace
{
constexpr int kMaxConnections = 2000;
// 1,048,576 bytes: reading stops once the buffer holds this much, and the request is parsed from
// what it has.
constexpr int kMaxRequestBytes = 1 << 20;
// Applies to each wait for more data, not to the request as a whole.
constexpr int kReadWaitMs = 2000;
// How long a client may leave the reply unread before the site gives up on it.
constexpr int kWriteWaitMs = 30000;

juce::String statusText(int status)
{
    switch (status)
    {
        case 200: return "OK";
        case 204: return "No Content";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        // Any other code still gets a reason phrase: 418 goes out as "HTTP/1.1 418 Status".
        default: return "Status";
    }
}

// "GET /a?b=1 HTTP/1.1" gives method "GET", target "/a?b=1" and path "/a". An empty buffer gives
// empty fields, and a repeated header keeps its last value.
Recorded parseRequest(const juce::MemoryBlock& buffer)
{
    const auto text = buffer.toString();
    const auto head = text.upToFirstOccurrenceOf("\r\n\r\n", false, false);
    auto lines = juce::StringArray::fromLines(head);
    Recorded request;
    const auto requestLine = lines[0];
    request.method = requestLine.upToFirstOccurrenceOf(" ", false, false);
    request.target = requestLine.fromFirstOccurrenceOf(" ", false, false).upToFirstOccurrenceOf(" ", false, false);
    request.path = request.target.upToFirstOccurrenceOf("?", false, false);
    for (int i = 1; i < lines.size(); ++i)
        request.headers.set(lines[i].upToFirstOccurrenceOf(":", false, false).trim(),
                            lines[i].fromFirstOccurrenceOf(":", false, false).trim());
    request.body = text.fromFirstOccurrenceOf("\r\n\r\n", false, false);
    return request;
}
}

// Splits before it decodes, so an escaped "&" or "=" stays inside its value. "a=1&&b" gives a =
// "1" and b = "": the empty piece is skipped, and a piece without "=" is a key with no value. A
// repeated key keeps its last value.
juce::StringPairArray parseForm(const juce::String& text)
{
    juce::StringPairArray pairs;
    for (const auto& piece : juce::StringArray::fromTokens(text, "&", ""))
        if (piece.isNotEmpty())
            pairs.set(juce::URL::removeEscapeChars(piece.upToFirstOccurrenceOf("=", false, false)),
                      juce::URL::removeEscapeChars(piece.fromFirstOccurrenceOf("=", false, false)));
    return pairs;
}

Server::Server(Fallback fallback, juce::uint32 lifetimeMs, int port)
    : juce::Thread("Stand-in server"), m_fallback(std::move(fallback)), m_lifetimeMs(lifetimeMs)
{
    if (m_listener.createListener(port, "127.0.0.1"))
    {
        // Read back because port 0 lets the system choose. When the port cannot be bound, m_port
        // stays 0 and no thread starts.
        m_port = m_listener.getBoundPort();
        startThread();
    }
}

Server::~Server()
{
    // The exit flag goes first: a reply woken by m_stopped returns to run(), whose loop must then
    // find the flag set. The event resets by hand, so every later wait on it ends at once too.
    signalThreadShouldExit();
    m_stopped.signal();
    stopThread(5000); // the thread closes the listener itself
}

void Server::script(const juce::String& method, const juce::String& path, Reply reply)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // The key, such as "GET /a", must be built the same way in serve(). Several replies under one
    // key are served first in, first out.
    m_scripts[method + " " + path].push_back(std::move(reply));
}

std::vector<Recorded> Server::requests()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Returns a copy, so the caller can go through it while new requests arrive.
    return m_requests;
}

int Server::count(const juce::String& method, const juce::String& path)
{
    std::lock_guard<std::mutex> lock(m_lock);
    int n = 0;
    for (const auto& request : m_requests)
        n += request.method == method && request.path == path ? 1 : 0;
    return n;
}

void Server::run()
{
    const auto endAt = juce::Time::getMillisecondCounter() + m_lifetimeMs;
    for (int served = 0; served < kMaxConnections && !threadShouldExit();)
    {
        // Checked between connections, so a reply under way when the lifetime ends is still
        // finished.
        if (juce::Time::getMillisecondCounter() > endAt)
            break;
        // Waits in slices of 200 ms, so a stop or the end of the lifetime is noticed without a
        // client.
        if (m_listener.waitUntilReady(true, 200) != 1)
            continue;
        std::unique_ptr<juce::StreamingSocket> connection(m_listener.waitForNextConnection());
        if (connection == nullptr)
            continue;
        serve(*connection);
        ++served;
    }
    m_listener.close();
}

void Server::serve(juce::StreamingSocket& connection)
{
    juce::MemoryBlock buffer;
    char chunk[4096];
    // -1 means not known yet, for the end of the headers and for the request's full size alike.
    int headerEnd = -1;
    int wanted = -1;
    while (!threadShouldExit() && (int) buffer.getSize() < kMaxRequestBytes)
    {
        if (headerEnd < 0)
        {
            // Searched again after each read, since the blank line may arrive split over two
            // chunks.
            const auto text = buffer.toString();
            headerEnd = text.indexOf("\r\n\r\n");
            if (headerEnd >= 0)
            {
                const auto lengthText =
                    text.substring(0, headerEnd).fromFirstOccurrenceOf("content-length:", false, true);
                // Headers ending at 80 with a length of 12 give 80 + 4 + 12 = 96 bytes. Without
                // the header the text is empty and reads as 0, so the request ends at the blank
                // line.
                wanted = headerEnd + 4 + lengthText.upToFirstOccurrenceOf("\r\n", false, false).trim().getIntValue();
            }
        }
        if (wanted >= 0 && (int) buffer.getSize() >= wanted)
            break;
        if (connection.waitUntilReady(true, kReadWaitMs) != 1)
            break;
        // Not blocking: takes what has arrived instead of waiting for a full chunk.
        const int got = connection.read(chunk, (int) sizeof(chunk), false);
        if (got <= 0)
            break;
        buffer.append(chunk, (size_t) got);
    }

    const auto request = parseRequest(buffer);
    Reply reply;
    bool scripted = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Recorded before the reply is sent, so a test can see the request while its reply is
        // still held. The lock ends before the fallback runs, which may therefore call requests()
        // or count() itself.
        m_requests.push_back(request);
        auto& queue = m_scripts[request.method + " " + request.path];
        if (!queue.empty())
        {
            reply = queue.front();
            queue.pop_front();
            scripted = true;
        }
    }
    if (!scripted)
        reply = m_fallback ? m_fallback(request) : Reply { 404, "Not found", {}, 0 };

    // wait() is true only when the site stops; the client then gets no reply, just a closed
    // connection.
    if (reply.delayMs > 0 && m_stopped.wait(reply.delayMs))
        return;
    // Alternates between the test's event and m_stopped, as one thread cannot wait on both at
    // once.
    if (reply.heldUntil != nullptr)
        while (!reply.heldUntil->wait(20))
            if (m_stopped.wait(0))
                return;

    const bool binary = !reply.bytes.empty();
    const char* body = binary ? reply.bytes.data() : reply.body.toRawUTF8();
    const int bodyBytes = binary ? (int) reply.bytes.size() : (int) reply.body.getNumBytesAsUTF8();
    juce::String head;
    // Real servers open with headers such as Server; JUCE 7.0.5's curl reader drops the first header line.
    head << "HTTP/1.1 " << reply.status << " " << statusText(reply.status) << "\r\nServer: stand-in\r\n";
    for (const auto& key : reply.headers.getAllKeys())
        head << key << ": " << reply.headers[key] << "\r\n";
    if (reply.announceLength)
        head << "Content-Length: " << bodyBytes << "\r\n";
    head << "Connection: close\r\n\r\n";
    // For a body of 100 bytes, closing after 60 and pausing after 20 gives sent = 60 and first =
    // 20, with 40 bytes following the pause. With both at -1, sent and first are 100 and there is
    // no pause.
    const int sent = reply.closeAfterBytes >= 0 ? juce::jmin(reply.closeAfterBytes, bodyBytes) : bodyBytes;
    const int first = reply.pauseAfterBytes >= 0 ? juce::jmin(reply.pauseAfterBytes, sent) : sent;
    if (writeAll(connection, head.toRawUTF8(), (int) head.getNumBytesAsUTF8()) && writeAll(connection, body, first)
        && first < sent && !m_stopped.wait(reply.pauseMs))
        writeAll(connection, body + first, sent - first);
    connection.close();
}

// Reading left the socket non-blocking, so a write takes only what fits in the socket's buffer and answers
// "would block" while the client has not read the rest: wait for room and go on from where it stopped.
bool Server::writeAll(juce::StreamingSocket& connection, const char* from, int count)
{
    while (count > 0)
    {
        const int written = connection.write(from, count);
        if (written > 0)
        {
            from += written;
            count -= written;
            continue;
        }
        // errno is read before waitForRoom(), whose own socket calls could change it.
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) && waitForRoom(connection))
            continue;
        return false; // the client left
    }
    return true;
}

bool Server::waitForRoom(juce::StreamingSocket& connection)
{
    // The limit starts anew with each wait, so a slow client that keeps reading is not cut off.
    const auto giveUpAt = juce::Time::getMillisecondCounter() + (juce::uint32) kWriteWaitMs;
    while (!threadShouldExit() && !m_stopped.wait(0) && juce::Time::getMillisecondCounter() < giveUpAt)
    {
        const int ready = connection.waitUntilReady(false, 200);
        // 1 means there is room and a negative value means the socket failed; 0 is just a slice
        // that ran out.
        if (ready != 0)
            return ready == 1;
    }
    return false;
}
}
