#pragma once
#include "net/JobThreads.h"
#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>
#include <functional>
#include <memory>
#include <mutex>
#include <set>

namespace net
{
// One HTTP exchange.
struct HttpRequest
{
    juce::URL url;
    juce::String method { "GET" };
    juce::StringPairArray headers { true };
    juce::String body; // sent only for "POST", "PUT" and "PATCH"
    int timeoutMs = 30000;
    int maxRedirects = 5;
    juce::int64 maxResponseBytes = 8 * 1024 * 1024;
};

struct HttpResponse
{
    int status = 0; // 0: no HTTP response was obtained
    juce::MemoryBlock body;
    juce::StringPairArray headers { true }; // names lower-cased
    juce::String error; // set only when status is 0
};

// The program's one door to the web: http and https only, time-outs, size caps, cancellation; a reply shorter
// than its announced length is an error, never data.
class Http
{
public:
    Http();
    // Cancels every exchange in flight and empties the pool (waiting at most 5000 ms).
    ~Http();

    // Blocking; worker threads only. Never throws.
    HttpResponse perform(const HttpRequest& request);

    // Runs perform on a thread of its own and calls back once on the message thread. The callback must not be empty.
    void send(const HttpRequest& request, std::function<void(HttpResponse)> callback);

    // Ends every exchange in flight with status 0; later ones run normally.
    void cancelAll();
    // Ends every exchange in flight and refuses later ones.
    void shutdown();

private:
    std::mutex m_activeLock;
    std::set<juce::WebInputStream*> m_active;
    bool m_closed = false; // guarded by m_activeLock
    // Their threads start with the first send, so blocking users never start them.
    JobThreads m_jobs { "Web request", juce::SystemStats::getNumCpus() };
};
}
