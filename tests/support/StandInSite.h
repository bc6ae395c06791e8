#pragma once
#include <juce_core/juce_core.h>
#include <deque>
#include <string>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace standin
{
// One request as the stand-in received it.
struct Recorded
{
    juce::String method;
    juce::String target; // path and query as sent
    juce::String path;
    juce::StringPairArray headers { true };
    juce::String body;
};

struct Reply
{
    int status = 200;
    juce::String body;
    juce::StringPairArray headers { true };
    // Waited before anything is sent.
    int delayMs = 0;
    // Without it the body ends when the connection closes, as servers that send no length do.
    bool announceLength = true;
    // Closes the connection after this many bytes of the body (the announced length stays the full one).
    int closeAfterBytes = -1;
    // Stalls for pauseMs after this many bytes of the body, then sends the rest.
    int pauseAfterBytes = -1;
    int pauseMs = 0;
    // Binary content; sent in place of body when not empty.
    std::string bytes {};
    // When set, nothing is sent until the test signals it (or the site stops).
    std::shared_ptr<juce::WaitableEvent> heldUntil {};
};

// A web site on 127.0.0.1 for tests: it records every request, serves scripted replies in order and answers the
// rest with the fallback (404 without one). One connection at a time; it stops by itself after lifetimeMs.
class Server : private juce::Thread
{
public:
    using Fallback = std::function<Reply(const Recorded&)>;

    // port 0 takes a free one; another listens on that port (a site that answers again where one stopped).
    explicit Server(Fallback fallback = {}, juce::uint32 lifetimeMs = 60000, int port = 0);
    ~Server() override;

    juce::String baseUrl() const { return "http://127.0.0.1:" + juce::String(m_port); }
    int port() const { return m_port; }

    // Served once, before the fallback, to the next request of method and path (without query).
    void script(const juce::String& method, const juce::String& path, Reply reply);

    std::vector<Recorded> requests();
    int count(const juce::String& method, const juce::String& path);

private:
    void run() override;
    void serve(juce::StreamingSocket& connection);
    // Sends all count bytes, waiting while the client reads; false when the client left or the site stops.
    bool writeAll(juce::StreamingSocket& connection, const char* from, int count);
    bool waitForRoom(juce::StreamingSocket& connection);

    Fallback m_fallback;
    juce::uint32 m_lifetimeMs;
    std::mutex m_lock;
    std::vector<Recorded> m_requests;
    std::map<juce::String, std::deque<Reply>> m_scripts;
    juce::WaitableEvent m_stopped { true };
    juce::StreamingSocket m_listener;
    int m_port = 0;
};

// Parses "a=b&c=d" with form decoding.
juce::StringPairArray parseForm(const juce::String& text);
}
