/*
 * Runs a browser sign-in from the authorize address to stored tokens. start opens the loopback
 * server, makes a fresh verifier and state and sends the browser off; the redirect comes back to
 * handleRedirect, which checks the state and has the client exchange the code. Endings that are
 * reported go through finish, which acts only while m_active is set, so a start gets at most one
 * result. Destroying the flow reports nothing.
 */
#include "t3k/AuthFlow.h"
#include "t3k/Client.h"
#include "t3k/Pkce.h"

namespace t3k
{
namespace
{
// Plus signs become spaces before the percent escapes are decoded, so an escaped plus survives:
// "a%2Bb+c" gives "a+b c".
juce::String decodeComponent(const juce::String& text)
{
    return juce::URL::removeEscapeChars(text.replaceCharacter('+', ' '));
}
}

void AuthFlow::finish(FlowResult result)
{
    if (!m_active)
        return;
    m_active = false;
    m_verifier.clear();
    m_challenge.clear();
    m_state.clear();
    // The callback is moved out and the flow is already inactive before the call, so the callback
    // may start a new flow without its state being cleared afterwards.
    auto callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback)
        callback(std::move(result));
}

BrowserAuthFlow::BrowserAuthFlow(Client& client, app::Launcher& launcher) : m_client(client), m_launcher(launcher) {}

BrowserAuthFlow::~BrowserAuthFlow()
{
    m_server.setHandler(nullptr);
    m_server.stop();
    // The scope belongs to the base class and would outlive this class's members; resetting it
    // here turns late redirects and token answers into no-ops.
    m_scope.reset();
}

juce::URL BrowserAuthFlow::authorizeUrl(const juce::String& baseUrl, const juce::String& clientId,
                                        const juce::String& redirectUri, const juce::String& challenge,
                                        const juce::String& state, const FlowRequest& request)
{
    auto url = juce::URL(baseUrl + "/api/v1/oauth/authorize")
                   .withParameter("client_id", clientId)
                   .withParameter("redirect_uri", redirectUri)
                   .withParameter("response_type", "code")
                   .withParameter("code_challenge", challenge)
                   .withParameter("code_challenge_method", "S256")
                   .withParameter("state", state);
    // Optional filters are sent only when set; a kind of 0 adds no prompt at all.
    if (request.gears.isNotEmpty())
        url = url.withParameter("gears", request.gears);
    if (request.format.isNotEmpty())
        url = url.withParameter("format", request.format);
    if (request.calibrated)
        url = url.withParameter("calibrated", "true");
    if (request.preview)
        url = url.withParameter("preview", "true");
    if (request.locale.isNotEmpty())
        url = url.withParameter("locale", request.locale);
    if (request.architecture > 0)
        url = url.withParameter("architecture", juce::String(request.architecture));
    if (request.menubar)
        url = url.withParameter("menubar", "true");
    if (request.kind == 2)
        url = url.withParameter("prompt", "load_tone").withParameter("tone_id", request.toneId);
    else if (request.kind == 1)
        url = url.withParameter("prompt", "select_tone");
    return url;
}

void BrowserAuthFlow::start(const FlowRequest& request, std::function<void(FlowResult)> callback)
{
    m_callback = std::move(callback);
    m_active = true;

    // Port 0 means the server is not listening yet; one that still listens is used again.
    int port = m_server.port();
    if (port == 0 && (port = m_server.start()) == 0)
    {
        finish({ FlowResult::failed, {}, "Could not open a local port for the sign-in redirect." });
        return;
    }
    // This string goes into the authorize address and later into the token request, where OAuth
    // requires the two to be identical.
    const auto redirectUri = "http://127.0.0.1:" + juce::String(port) + "/callback";
    m_server.setHandler(
        m_scope.wrap([this, redirectUri](const juce::String& query) { handleRedirect(query, redirectUri); }));

    m_verifier = randomBytes(32);
    m_state = randomBytes(16);
    if (m_verifier.isEmpty() || m_state.isEmpty())
    {
        m_server.stop();
        finish({ FlowResult::failed, {}, "Could not open your browser." });
        return;
    }
    m_challenge = pkceChallenge(m_verifier);

    const auto url = authorizeUrl(m_client.baseUrl(), m_client.clientId(), redirectUri, m_challenge, m_state, request);
    if (m_client.baseUrl().isEmpty() || !m_launcher.OpenUrl(url.toString(true)))
    {
        // Stopping comes before finish, as a callback that starts again would otherwise have its
        // new server stopped.
        m_server.stop();
        finish({ FlowResult::failed, {}, "Could not open your browser." });
    }
}

void BrowserAuthFlow::cancel()
{
    m_server.stop();
    finish({ FlowResult::cancelled, {}, {} });
}

void BrowserAuthFlow::handleRedirect(const juce::String& received, const juce::String& redirectUri)
{
    m_server.stop();
    if (!m_active)
        return;

    // Takes a whole address or a bare query: "/callback?code=ab&state=xy#z" is cut to
    // "code=ab&state=xy". If a name is repeated, its last value counts.
    auto query = received.containsChar('?') ? received.fromFirstOccurrenceOf("?", false, false) : received;
    query = query.upToFirstOccurrenceOf("#", false, false);
    juce::String code, state, error, toneId;
    bool canceled = false;
    for (const auto& piece : juce::StringArray::fromTokens(query, "&", ""))
    {
        const auto name = decodeComponent(piece.upToFirstOccurrenceOf("=", false, false));
        const auto value = decodeComponent(piece.fromFirstOccurrenceOf("=", false, false));
        if (name == "code")
            code = value;
        else if (name == "state")
            state = value;
        else if (name == "error")
            error = value;
        else if (name == "tone_id")
            toneId = value;
        else if (name == "canceled")
            canceled = value == "true";
    }

    // The state is checked before a cancel, an error or a code is acted on. The empty test keeps
    // an answer without a state from matching an m_state that has been cleared.
    if (state != m_state || state.isEmpty())
        return finish({ FlowResult::failed, {}, "state_mismatch" });
    if (canceled && code.isEmpty())
        return finish({ FlowResult::cancelled, {}, {} });
    if (error.isNotEmpty())
        return finish({ FlowResult::failed, {}, error });
    if (code.isEmpty())
        return finish({ FlowResult::failed, {}, "missing_code" });

    // The verifier is copied and the members cleared, so the values serve one exchange. m_active
    // stays set, which lets cancel still end the flow while the exchange runs.
    const auto verifier = m_verifier;
    m_verifier.clear();
    m_challenge.clear();
    m_state.clear();
    m_client.redeemCode(code, verifier, redirectUri, m_scope.wrap([this, toneId](Result<Nothing> result) {
        if (!m_active)
            return;
        if (result.value)
            finish({ FlowResult::success, toneId, {} });
        else
            finish({ FlowResult::failed, {}, result.message });
    }));
}
}
