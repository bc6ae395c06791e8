/*
 * Holds the service's tokens, keeps them fresh and sends requests with them. Construction checks
 * the address and loads the saved tokens; redeemCode replaces them after a sign-in, and
 * getAccessToken renews them shortly before they run out. Authorised calls pass through
 * sendWithLimit, which takes a token, makes an attempt and, after a 401, refreshes and tries once
 * more. m_tokenLock is held just long enough to copy or change m_tokens, while m_refreshMutex is
 * held through a whole refresh, so that one runs at a time and isConnected need not wait for the
 * network.
 */
#include "t3k/Client.h"
#include "app/GuardedJson.h"
#include "app/OutsideNumbers.h"
#include <cmath>
#include <iostream>
#include <limits>

namespace t3k
{
namespace
{
// A token with 90 s left is used as it is; one with 59 s left is refreshed first, so it does not
// run out on the way.
constexpr juce::int64 kRefreshMarginMs = 60000;
constexpr int kTimeoutMs = 30000;

bool isLoopbackHost(const juce::String& host)
{
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

juce::String tokenJson(const TokenSet& tokens)
{
    auto* object = new juce::DynamicObject();
    // The var takes a counted reference to the object and frees it. The property names must match
    // those the constructor reads back.
    juce::var json(object);
    object->setProperty("access_token", tokens.accessToken);
    object->setProperty("refresh_token", tokens.refreshToken);
    object->setProperty("expires_at", tokens.expiresAt);
    return juce::JSON::toString(json, true);
}
}

bool isAllowedBaseUrl(const juce::String& url)
{
    const auto rest = url.fromFirstOccurrenceOf("://", false, false);
    const auto authority = rest.upToFirstOccurrenceOf("/", false, false);
    // Refuses user info, a query, a fragment, white space and any path beyond a single closing
    // slash. Text without "://" has an empty authority and is refused too.
    if (authority.isEmpty() || authority.containsAnyOf("@?#") || url.containsAnyOf(" \t\r\n")
        || rest.fromFirstOccurrenceOf("/", false, false).isNotEmpty())
        return false;
    const auto scheme = url.upToFirstOccurrenceOf("://", false, false);
    if (scheme == "https")
        return true;
    // A bracketed IPv6 host contains colons itself, so it is cut after "]": "[::1]:8080" gives
    // "[::1]", and "localhost:8080" gives "localhost".
    const auto host = authority.containsChar(']') ? authority.upToFirstOccurrenceOf("]", true, false)
                                                  : authority.upToFirstOccurrenceOf(":", false, false);
    return scheme == "http" && isLoopbackHost(host);
}

Client::Client(const ServiceConfig& config, app::SecretStore& store, app::Clock& clock)
    : m_config(config), m_store(store), m_clock(clock), m_epochOffsetMs(juce::Time::currentTimeMillis() - clock.NowMs())
{
    // The request paths begin with a slash, so a closing one is dropped here. A refused address
    // leaves m_baseUrl empty, which the request methods test before they use the network.
    auto base = config.baseUrl.trim();
    if (base.endsWithChar('/'))
        base = base.dropLastCharacters(1);
    if (isAllowedBaseUrl(base))
        m_baseUrl = base;

    const auto text = m_store.Load(m_config.keychainService, m_config.keychainAccount);
    const auto stored = app::ParseJson(text);
    m_tokens.accessToken = jsonString(stored, "access_token");
    m_tokens.refreshToken = jsonString(stored, "refresh_token");
    if (const auto* object = stored.getDynamicObject(); object != nullptr && object->hasProperty("expires_at"))
        // An expiry that is no time from the epoch on counts as passed: the first request refreshes the tokens.
        m_tokens.expiresAt =
            app::WholeInRange(object->getProperty("expires_at"), 0, std::numeric_limits<juce::int64>::max())
                .value_or(0);
}

Client::~Client()
{
    // The pool's jobs hold a plain this rather than a wrapped one, so the pool is stopped here
    // while the members they use still exist.
    m_scope.reset();
    m_http.shutdown();
    m_requestJobs.Stop();
}

juce::int64 Client::nowMs() const
{
    // The offset is taken once, at construction; afterwards the time moves with m_clock. With wall
    // time 1000000 and clock 400 the offset is 999600, so clock 900 reads as 1000500.
    return m_epochOffsetMs + m_clock.NowMs();
}

TokenSet Client::copyTokens() const
{
    const juce::ScopedLock lock(m_tokenLock);
    return m_tokens;
}

bool Client::isConnected() const
{
    const auto tokens = copyTokens();
    return tokens.accessToken.isNotEmpty() && tokens.refreshToken.isNotEmpty();
}

juce::String Client::formEncode(const std::vector<std::pair<juce::String, juce::String>>& pairs)
{
    juce::StringArray parts;
    // Names and values are escaped as parameters, so a value "a&b=c" becomes "a%26b%3Dc" and
    // cannot split the form.
    for (const auto& [name, value] : pairs)
        parts.add(juce::URL::addEscapeChars(name, true) + "=" + juce::URL::addEscapeChars(value, true));
    return parts.joinIntoString("&");
}

TokenSet Client::parseTokenResponse(const juce::var& json) const
{
    TokenSet tokens;
    tokens.accessToken = jsonString(json, "access_token");
    tokens.refreshToken = jsonString(json, "refresh_token");
    // A missing expires_in counts as one hour: the expiry is now + 3600000 ms, and refreshing
    // begins once 3540000 ms have passed.
    double expiresIn = 3600.0;
    if (const auto* object = json.getDynamicObject(); object != nullptr && object->hasProperty("expires_in"))
        expiresIn = (double) object->getProperty("expires_in");
    // A value that is not finite cannot be converted to an integer, so it becomes 0 and the token
    // counts as expired at once.
    if (!std::isfinite(expiresIn))
        expiresIn = 0.0;
    // Bounded to ten years so the sum cannot overflow.
    expiresIn = juce::jlimit(-315360000.0, 315360000.0, expiresIn);
    tokens.expiresAt = nowMs() + (juce::int64) std::trunc(expiresIn * 1000.0);
    return tokens;
}

void Client::saveTokens(const TokenSet& tokens, bool notify)
{
    {
        const juce::ScopedLock lock(m_tokenLock);
        m_tokens = tokens;
    }
    // Both tokens are needed to count as connected, so an incomplete set removes the stored entry
    // instead of overwriting it. The store is called after the token lock is released.
    if (tokens.accessToken.isNotEmpty() && tokens.refreshToken.isNotEmpty())
        m_store.Save(m_config.keychainService, m_config.keychainAccount, tokenJson(tokens));
    else
        m_store.Remove(m_config.keychainService, m_config.keychainAccount);
    if (notify)
        sendChangeMessage();
}

net::HttpRequest Client::tokenRequest(const std::vector<std::pair<juce::String, juce::String>>& form) const
{
    net::HttpRequest request;
    request.url = juce::URL::createWithoutParsing(m_baseUrl + "/api/v1/oauth/token");
    request.method = "POST";
    request.headers.set("Content-Type", "application/x-www-form-urlencoded");
    request.body = formEncode(form);
    request.timeoutMs = kTimeoutMs;
    // The body carries a sign-in code or a refresh token, so no redirect is allowed.
    request.maxRedirects = 0;
    return request;
}

juce::String Client::getAccessToken(bool forceRefresh)
{
    auto tokens = copyTokens();
    if (tokens.accessToken.isEmpty() || tokens.refreshToken.isEmpty())
        return {};
    if (forceRefresh)
    {
        // A forced refresh marks the tokens as expired instead of skipping the second check below.
        // A thread that marks them while another is refreshing then waits and takes the new token
        // rather than refreshing again.
        const juce::ScopedLock lock(m_tokenLock);
        m_tokens.expiresAt = 0;
    }
    else if (nowMs() <= tokens.expiresAt - kRefreshMarginMs)
        return tokens.accessToken;

    std::lock_guard<std::mutex> refreshing(m_refreshMutex);
    // The tokens are read again under the refresh lock, since another thread may have renewed or
    // cleared them during the wait.
    tokens = copyTokens();
    if (tokens.accessToken.isEmpty() || tokens.refreshToken.isEmpty())
        return {};
    if (nowMs() < tokens.expiresAt - kRefreshMarginMs)
        return tokens.accessToken;
    if (m_baseUrl.isEmpty())
        return tokens.accessToken;

    const auto response = m_http.perform(tokenRequest({ { "grant_type", "refresh_token" },
                                                        { "refresh_token", tokens.refreshToken },
                                                        { "client_id", m_config.clientId } }));
    if (response.status >= 200 && response.status <= 299)
    {
        auto fresh = parseTokenResponse(parseJson(response.body));
        if (fresh.accessToken.isEmpty())
        {
            // An answer without an access token ends the session as a rejection does.
            saveTokens({}, true);
            return {};
        }
        if (fresh.refreshToken.isEmpty())
            fresh.refreshToken = tokens.refreshToken; // the old refresh token stays valid
        // No announcement here, as the user stays signed in; the two rejections send one because
        // the session ends.
        saveTokens(fresh, false);
    }
    else if (response.status == 400 || response.status == 401)
    {
        saveTokens({}, true);
        return {};
    }
    // Any other status, such as 0 or 500, keeps the tokens. The old access token is returned, and
    // the next call tries the refresh again.
    return copyTokens().accessToken;
}

net::HttpResponse Client::attempt(const juce::String& method, const juce::String& path, const juce::String& body,
                                  const juce::String& token, juce::int64 maxBytes)
{
    net::HttpRequest request;
    // The path may already carry an escaped query, and createWithoutParsing leaves it as it
    // stands.
    request.url = juce::URL::createWithoutParsing(m_baseUrl + path);
    request.method = method;
    request.headers.set("Authorization", "Bearer " + token);
    request.headers.set("Accept", "application/json");
    if (body.isNotEmpty())
    {
        request.headers.set("Content-Type", "application/json");
        request.body = body;
    }
    request.timeoutMs = kTimeoutMs;
    request.maxResponseBytes = maxBytes;
    return m_http.perform(request);
}

SendResult Client::send(const juce::String& method, const juce::String& path, const juce::String& body)
{
    return sendWithLimit(method, path, body, net::HttpRequest().maxResponseBytes);
}

SendResult Client::sendWithLimit(const juce::String& method, const juce::String& path, const juce::String& body,
                                 juce::int64 maxBytes)
{
    SendResult result;
    if (m_baseUrl.isEmpty())
    {
        result.errorMessage = "The TONE3000 address must be an https address.";
        return result;
    }
    auto token = getAccessToken(false);
    if (token.isEmpty())
    {
        // The same status as a refusal by the service, so callers can treat both as signed out.
        result.errorStatus = 401;
        result.errorMessage = "Not connected to TONE3000.";
        return result;
    }
    result.response = attempt(method, path, body, token, maxBytes);
    // The service can reject a token before its expiry. If the forced refresh yields no token, the
    // first 401 response stays as the result; a second 401 is not retried.
    if (result.response.status == 401)
    {
        token = getAccessToken(true);
        if (token.isNotEmpty())
            result.response = attempt(method, path, body, token, maxBytes);
    }
    // Status 0 means no reply came. An HTTP error such as 404 leaves errorMessage empty and is
    // judged from the response by the caller.
    if (result.response.status == 0)
        result.errorMessage = result.response.error;

    const auto deprecations = result.response.headers["x-tone3000-deprecations"];
    if (deprecations.isNotEmpty())
        std::cerr << "[TONE3000] Deprecated API usage on " << path << ": " << deprecations << "\n" << std::flush;
    return result;
}

void Client::redeemCode(const juce::String& code, const juce::String& verifier, const juce::String& redirectUri,
                        std::function<void(Result<Nothing>)> callback)
{
    if (m_baseUrl.isEmpty())
    {
        Result<Nothing> result;
        result.message = "The TONE3000 address must be an https address.";
        // Posted rather than called directly, so the callback does not run before redeemCode has
        // returned.
        post(std::move(callback), std::move(result));
        return;
    }
    const auto request = tokenRequest({ { "grant_type", "authorization_code" },
                                        { "code", code },
                                        { "code_verifier", verifier },
                                        { "redirect_uri", redirectUri },
                                        { "client_id", m_config.clientId } });
    m_http.send(request, m_scope.wrap([this, callback = std::move(callback)](net::HttpResponse response) {
        Result<Nothing> result;
        if (response.status >= 200 && response.status <= 299)
        {
            const auto tokens = parseTokenResponse(parseJson(response.body));
            // Both tokens are required here, unlike in a refresh, since there is no earlier
            // refresh token to fall back on.
            if (tokens.accessToken.isNotEmpty() && tokens.refreshToken.isNotEmpty())
            {
                // Saved before the callback runs, so isConnected is already true inside it.
                saveTokens(tokens, true);
                result.value = Nothing {};
                callback(std::move(result));
                return;
            }
            result.status = response.status;
            result.message = "token_exchange_failed";
        }
        else
        {
            result.status = response.status;
            result.message = response.status == 0 ? response.error
                                                  : parseErrorBody(response.body.getData(), response.body.getSize());
            if (result.message.isEmpty())
                result.message = "token_exchange_failed";
        }
        callback(std::move(result));
    }));
}

void Client::checkReachable(std::function<void(Result<Nothing>)> callback)
{
    if (m_baseUrl.isEmpty())
    {
        Result<Nothing> result;
        result.message = "The TONE3000 address must be an https address.";
        post(std::move(callback), std::move(result));
        return;
    }
    net::HttpRequest request;
    request.url = juce::URL::createWithoutParsing(m_baseUrl + "/");
    request.timeoutMs = kTimeoutMs;
    request.maxRedirects = 0;
    m_http.send(request, m_scope.wrap([callback = std::move(callback)](net::HttpResponse response) {
        Result<Nothing> result;
        result.status = response.status;
        // No token is sent and redirects are not followed, so a 302 or a 503 counts as reachable;
        // only status 0 is a failure.
        if (response.status == 0)
            result.message = response.error;
        else
            result.value = Nothing {};
        callback(std::move(result));
    }));
}

// Jobs call send, which blocks, so they belong on the pool and not on the message thread. Several
// may run at once, hence the locks around the tokens.
void Client::addRequestJob(std::function<void()> job)
{
    m_requestJobs.Add(std::move(job));
}
}
