#pragma once
#include "app/Launcher.h"
#include "t3k/AsyncScope.h"
#include "t3k/LoopbackServer.h"
#include <functional>

namespace t3k
{
class Client;

struct FlowRequest
{
    int kind = 0; // 0 sign in; 1 and pick a tone; 2 and load a tone
    juce::String toneId;
    juce::String gears;
    juce::String format;
    bool calibrated = false;
    bool preview = false;
    juce::String locale;
    int architecture = 0;
    bool menubar = false;
};

struct FlowResult
{
    enum Kind
    {
        success = 0,
        cancelled = 1,
        failed = 2
    };
    int kind = failed;
    juce::String value;
    juce::String message;
};

class AuthFlow
{
public:
    virtual ~AuthFlow() = default;
    // Calls back once, on the message thread.
    virtual void start(const FlowRequest& request, std::function<void(FlowResult)> callback) = 0;
    virtual void cancel() = 0;

protected:
    void finish(FlowResult result);

    juce::String m_verifier;
    juce::String m_challenge;
    juce::String m_state;
    std::function<void(FlowResult)> m_callback;
    bool m_active = false;
    AsyncScope m_scope;
};

// Authorization code with PKCE S256 through the system browser and a loopback redirect. Message thread.
class BrowserAuthFlow final : public AuthFlow
{
public:
    BrowserAuthFlow(Client& client, app::Launcher& launcher);
    ~BrowserAuthFlow() override;

    void start(const FlowRequest& request, std::function<void(FlowResult)> callback) override;
    void cancel() override;

    // The authorize address for the given PKCE values and redirect.
    static juce::URL authorizeUrl(const juce::String& baseUrl, const juce::String& clientId,
                                  const juce::String& redirectUri, const juce::String& challenge,
                                  const juce::String& state, const FlowRequest& request);

private:
    void handleRedirect(const juce::String& query, const juce::String& redirectUri);

    Client& m_client;
    app::Launcher& m_launcher;
    LoopbackServer m_server { "You're all set", "You can close this tab and return to the app." };
};
}
