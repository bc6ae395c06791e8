#pragma once
#include <juce_core/juce_core.h>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace t3ktest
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
    int delayMs = 0;
};

// A stand-in for the web service on 127.0.0.1: it records every request, answers the OAuth and API endpoints
// as the service does and serves scripted replies first. It stops by itself after a bounded time.
class StandInServer : private juce::Thread
{
public:
    StandInServer();
    ~StandInServer() override;

    juce::String baseUrl() const { return "http://127.0.0.1:" + juce::String(m_port); }
    int port() const { return m_port; }

    // Served once, before the built-in answer, to the next request of method and path (without query).
    void script(const juce::String& method, const juce::String& path, Reply reply);

    std::vector<Recorded> requests();
    int count(const juce::String& method, const juce::String& path);

    // Makes a token pair valid, as if issued earlier.
    void grant(const juce::String& accessToken, const juce::String& refreshToken);
    // Refresh answers leave out the refresh token.
    void omitRefreshToken(bool omit);

    static constexpr const char* clientId = "t3k_pub_standin0000000000000000000000000";
    // User ids are UUID texts, as the service sends them: the signed-in user, and the creator of every tone.
    static constexpr const char* currentUserId = "6d0f3c1a-8b2e-4f7d-a1c9-0e5b7d3f2a64";
    static constexpr const char* creatorId = "57af4bb9-1d3e-4c2a-9f80-3b6e5d7c1a92";

private:
    void run() override;
    void serve(juce::StreamingSocket& connection);
    Reply answer(const Recorded& request);
    Reply authorize(const juce::StringPairArray& query);
    Reply token(const juce::StringPairArray& form);
    Reply api(const Recorded& request);

    std::mutex m_lock;
    std::vector<Recorded> m_requests;
    std::map<juce::String, std::deque<Reply>> m_scripts;
    struct PendingCode
    {
        juce::String challenge;
        juce::String redirectUri;
    };
    std::map<juce::String, PendingCode> m_codes;
    juce::StringArray m_accessTokens;
    juce::StringArray m_refreshTokens;
    bool m_omitRefresh = false;
    int m_issued = 0;

    juce::WaitableEvent m_stopped { true };
    juce::StreamingSocket m_listener;
    int m_port = 0;
};

// Parses "a=b&c=d" with form decoding.
juce::StringPairArray parseForm(const juce::String& text);
}
