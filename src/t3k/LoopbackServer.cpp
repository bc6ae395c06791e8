/*
 * Runs a small HTTP listener on its own thread to catch the sign-in redirect. start binds the port
 * and launches the thread, run accepts one connection at a time, and handleConnection reads the
 * request, answers it and posts the query to the message thread. The handler is shared between
 * threads and guarded by a mutex; the page texts are const and need no lock.
 */
#include "t3k/LoopbackServer.h"
#include "t3k/Errors.h"
#include <memory>

namespace t3k
{
namespace
{
constexpr int kMaxRequestBytes = 16383;
constexpr int kReadWaitMs = 2000;
const char* const kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

LoopbackServer::LoopbackServer(const juce::String& pageTitle, const juce::String& pageMessage)
    : juce::Thread("TONE3000 loopback"), m_pageTitle(pageTitle), m_pageMessage(pageMessage)
{
}

// The thread uses the listener and the handler, so it must have ended before these members are
// destroyed.
LoopbackServer::~LoopbackServer()
{
    stop();
}

void LoopbackServer::setHandler(std::function<void(const juce::String&)> handler)
{
    std::lock_guard<std::mutex> lock(m_handlerLock);
    m_handler = std::move(handler);
}

int LoopbackServer::start()
{
    if (m_port > 0)
        return m_port;
    if (!m_listener.createListener(0, "127.0.0.1") || m_listener.getBoundPort() < 1)
    {
        m_listener.close();
        return 0;
    }
    m_port = m_listener.getBoundPort();
    startThread();
    return m_port;
}

void LoopbackServer::stop()
{
    if (m_port == 0 && !isThreadRunning())
        return;
    signalThreadShouldExit();
    // Closing the listener wakes a waiting accept, and a connection being read ends within one read wait once
    // the thread is told to exit, so the wait below ends; a timed wait would kill the thread by force on a busy
    // machine, in the middle of a reply.
    m_listener.close();
    stopThread(-1);
    m_port = 0;
}

juce::String LoopbackServer::pageReply() const
{
    juce::String page;
    page << "<!doctype html><html><head><meta charset=\"utf-8\"><title>" << m_pageTitle
         << "</title><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><style>body{margin:0;"
            "min-height:100vh;display:flex;align-items:center;justify-content:center;background:#0f0f10;color:#f5f5f5;"
            "font:16px/1.5 -apple-system,Segoe UI,Helvetica,Arial,sans-serif}main{text-align:center;padding:32px}"
            "h1{font-size:22px;margin:0 0 8px}p{margin:0;opacity:.75}</style></head><body><main><h1>"
         << m_pageTitle << "</h1><p>" << m_pageMessage << "</p></main></body></html>";
    juce::String reply;
    // Content-Length must count UTF-8 bytes, not characters: an accented letter such as "é" counts
    // as 2, and a smaller number would cut the page short.
    reply << "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
          << (int) page.getNumBytesAsUTF8() << "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n"
          << page;
    return reply;
}

void LoopbackServer::run()
{
    while (!threadShouldExit())
    {
        std::unique_ptr<juce::StreamingSocket> connection(m_listener.waitForNextConnection());
        if (connection == nullptr)
        {
            // A null connection with the listener still open is just a failed accept, so the loop
            // tries again.
            if (!m_listener.isConnected())
                return; // closed by stop
            continue;
        }
        if (threadShouldExit())
            return;
        handleConnection(*connection);
    }
}

void LoopbackServer::handleConnection(juce::StreamingSocket& connection)
{
    juce::MemoryBlock buffer;
    char chunk[1024];
    // Reads until the blank line that ends the headers. The size is checked before a read of up to
    // 1024 bytes, so the buffer can grow to 16383 + 1024 = 17407 bytes.
    while (!threadShouldExit() && (int) buffer.getSize() <= kMaxRequestBytes && connection.isConnected()
           && !textFromUtf8(buffer.getData(), buffer.getSize()).contains("\r\n\r\n"))
    {
        if (connection.waitUntilReady(true, kReadWaitMs) != 1)
            break;
        // With false, read returns whatever has arrived; with true it would wait for a full 1024
        // bytes, which a short request never fills.
        const int got = connection.read(chunk, (int) sizeof(chunk), false);
        if (got <= 0)
            break;
        buffer.append(chunk, (size_t) got);
    }

    const auto text = textFromUtf8(buffer.getData(), buffer.getSize());
    const auto requestLine = text.upToFirstOccurrenceOf("\r\n", false, false);
    // "GET /callback?code=a&state=b HTTP/1.1" gives the path "/callback" and the query
    // "code=a&state=b", still percent-encoded. Without a "?" the query is empty, and if nothing
    // was read the request line is empty and gets the 404.
    const auto target = requestLine.fromFirstOccurrenceOf(" ", false, false).upToFirstOccurrenceOf(" ", false, false);
    const auto path = target.upToFirstOccurrenceOf("?", false, false);
    const auto query = target.fromFirstOccurrenceOf("?", false, false);

    juce::String reply;
    if (!requestLine.startsWith("GET ") || (path != "/callback" && path != "/"))
        reply = kNotFound;
    else
    {
        reply = pageReply();
        std::function<void(const juce::String&)> call;
        {
            // The handler is copied under the lock and called later without it, so it may itself
            // call setHandler. A call already posted keeps its copy and still runs after the
            // handler is replaced.
            std::lock_guard<std::mutex> lock(m_handlerLock);
            call = m_handler;
        }
        if (call)
            juce::MessageManager::callAsync([call, query] { call(query); });
    }
    if (connection.isConnected())
        connection.write(reply.toRawUTF8(), (int) reply.getNumBytesAsUTF8());
    connection.close();
}
}
