#pragma once
#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>
#include <functional>
#include <mutex>

namespace t3k
{
// Answers the sign-in redirect on 127.0.0.1: a GET of "/callback" or "/" gets a fixed page and its query is
// handed to the handler on the message thread; anything else gets an empty 404.
class LoopbackServer : private juce::Thread
{
public:
    LoopbackServer(const juce::String& pageTitle, const juce::String& pageMessage);
    ~LoopbackServer() override;

    // Listens on a port the system picks; returns it, or 0 on failure. Message thread.
    int start();
    // Ends the thread within 3000 ms; safe to repeat. Message thread.
    void stop();

    int port() const { return m_port; }
    // Receives each redirect's query on the message thread; an empty handler drops it.
    void setHandler(std::function<void(const juce::String&)> handler);

    // The 200 reply with its page.
    juce::String pageReply() const;

private:
    void run() override;
    void handleConnection(juce::StreamingSocket& connection);

    std::mutex m_handlerLock;
    std::function<void(const juce::String&)> m_handler;
    const juce::String m_pageTitle;
    const juce::String m_pageMessage;
    juce::StreamingSocket m_listener;
    int m_port = 0;
};
}
