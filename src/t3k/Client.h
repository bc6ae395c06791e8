#pragma once
#include "app/Clock.h"
#include "app/SecretStore.h"
#include "t3k/AsyncScope.h"
#include "t3k/Errors.h"
#include "net/Http.h"
#include "t3k/Records.h"
#include "t3k/Result.h"
#include <mutex>
#include <utility>
#include <vector>

namespace t3k
{
// The service and the place of its tokens; the address and client id come from the settings
// TONE3000_API_BASE and TONE3000_CLIENT_ID (GlobalConfiguration::m_tone3000ApiBase, m_tone3000ClientId).
struct ServiceConfig
{
    juce::String baseUrl; // https origin; http only for a loopback host
    juce::String clientId;
    juce::String keychainService { "Quillon/TONE3000" };
    juce::String keychainAccount { "oauth-tokens" };
};

// True for an https origin, or an http one whose host is the loopback address.
bool isAllowedBaseUrl(const juce::String& url);

// Access token, refresh token and expiry (ms since 1970); the empty set means signed out.
struct TokenSet
{
    juce::String accessToken;
    juce::String refreshToken;
    juce::int64 expiresAt = 0;
};

// The outcome of one authorised exchange; the error pair is set only for no token or no reply.
struct SendResult
{
    net::HttpResponse response;
    int errorStatus = 0;
    juce::String errorMessage;
};

// The single entry point to the TONE3000 web API. Announces sign-in, sign-out and a rejected refresh.
class Client : public juce::ChangeBroadcaster
{
public:
    Client(const ServiceConfig& config, app::SecretStore& store, app::Clock& clock = app::Clock::System());
    ~Client() override;

    bool isConnected() const;
    // Whether a typed request is still running; its answer is posted to the message thread before it ends.
    bool requestsUnderWay() const { return m_requestJobs.IsBusy(); }
    const juce::String& baseUrl() const { return m_baseUrl; }
    const juce::String& clientId() const { return m_config.clientId; }
    net::Http& http() { return m_http; }
    // Wall time in ms since 1970 as the client reads it.
    juce::int64 nowMs() const;

    // The access token to use now, refreshed first when fewer than 60000 ms remain or when forced;
    // empty when signed out. Blocking: worker threads only.
    juce::String getAccessToken(bool forceRefresh);
    void saveTokens(const TokenSet& tokens, bool notify);
    TokenSet parseTokenResponse(const juce::var& json) const;
    static juce::String formEncode(const std::vector<std::pair<juce::String, juce::String>>& pairs);

    // One authorised exchange with one forced refresh and retry after 401. Blocking: worker threads only.
    SendResult send(const juce::String& method, const juce::String& path, const juce::String& body);

    // Exchanges a sign-in code for tokens and stores them; calls back on the message thread.
    void redeemCode(const juce::String& code, const juce::String& verifier, const juce::String& redirectUri,
                    std::function<void(Result<Nothing>)> callback);

    // A typed request run on the request pool; the callback gets the result on the message thread.
    template <typename T>
    void request(const juce::String& method, const juce::String& path, const juce::String& body,
                 std::function<T(const juce::var&)> parser, std::function<void(Result<T>)> callback);

    // Endpoints.
    // Each runs on the request pool and calls back once on the message thread.
    // Asks the service's site for its front page, signed in or not: any answer means it can be reached; a
    // failure carries the reason ("Could not reach www.tone3000.com").
    void checkReachable(std::function<void(Result<Nothing>)> callback);
    void getCurrentUser(std::function<void(Result<User>)> callback);
    void listUsers(const ListQuery& query, std::function<void(Result<Page<PublicUser>>)> callback);
    void listModels(int toneId, std::function<void(Result<juce::Array<Model>>)> callback);
    void getToneWithModels(int toneId, std::function<void(Result<ToneWithModels>)> callback);
    void searchTones(const SearchQuery& query, std::function<void(Result<Page<Tone>>)> callback);
    // kind: "created", "favorited" or "downloaded".
    void yourTones(const char* kind, const YourTonesQuery& query, std::function<void(Result<Page<Tone>>)> callback);
    void trendingTones(const juce::String& gear, std::function<void(Result<juce::Array<Tone>>)> callback);
    void latestTones(std::function<void(Result<juce::Array<Tone>>)> callback);
    void favoriteTone(int toneId, std::function<void(Result<Nothing>)> callback);
    void unfavoriteTone(int toneId, std::function<void(Result<Nothing>)> callback);
    void downloadModelData(const Model& model, std::function<void(Result<juce::MemoryBlock>)> callback);
    void listMakes(const ListQuery& query, std::function<void(Result<Page<Taxonomy>>)> callback);
    void listTags(const ListQuery& query, std::function<void(Result<Page<Taxonomy>>)> callback);

    static juce::String yourTonesPath(const char* kind, const YourTonesQuery& query);
    static juce::String taxonomyPath(const char* path, const ListQuery& query);
    static juce::String searchPath(const SearchQuery& query);
    static juce::String trendingPath(const juce::String& gear);
    static juce::String usersPath(const ListQuery& query);
    static juce::String modelsPath(int toneId);
    static juce::String tonePath(int toneId);

    static constexpr juce::int64 kMaxModelBytes = 64 * 1024 * 1024;

private:
    net::HttpRequest tokenRequest(const std::vector<std::pair<juce::String, juce::String>>& form) const;
    net::HttpResponse attempt(const juce::String& method, const juce::String& path, const juce::String& body,
                              const juce::String& token, juce::int64 maxBytes);
    SendResult sendWithLimit(const juce::String& method, const juce::String& path, const juce::String& body,
                             juce::int64 maxBytes);
    TokenSet copyTokens() const;
    void addRequestJob(std::function<void()> job);

    template <typename T>
    static void post(std::function<void(Result<T>)> callback, Result<T> result)
    {
        auto shared = std::make_shared<Result<T>>(std::move(result));
        juce::MessageManager::callAsync([callback = std::move(callback), shared] { callback(std::move(*shared)); });
    }

    AsyncScope m_scope; // first to go: late answers no longer reach a destroyed client
    ServiceConfig m_config;
    juce::String m_baseUrl;
    app::SecretStore& m_store;
    app::Clock& m_clock;
    juce::int64 m_epochOffsetMs;
    net::Http m_http;
    mutable juce::CriticalSection m_tokenLock;
    TokenSet m_tokens;
    std::mutex m_refreshMutex;
    net::JobThreads m_requestJobs { "TONE3000 request", juce::SystemStats::getNumCpus() };
};

template <typename T>
void Client::request(const juce::String& method, const juce::String& path, const juce::String& body,
                     std::function<T(const juce::var&)> parser, std::function<void(Result<T>)> callback)
{
    addRequestJob([this, method, path, body, parser = std::move(parser), callback = std::move(callback)] {
        const auto sent = send(method, path, body);
        Result<T> result;
        const auto& response = sent.response;
        if (sent.errorStatus != 0 || sent.errorMessage.isNotEmpty())
        {
            result.status = sent.errorStatus;
            result.message = sent.errorMessage;
        }
        else if (response.status >= 200 && response.status <= 299)
            result.value = parser(parseJson(response.body));
        else
        {
            result.status = response.status;
            result.message = parseErrorBody(response.body.getData(), response.body.getSize());
        }
        post(callback, std::move(result));
    });
}
}
