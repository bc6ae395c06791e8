#include "support/t3k/ClientFixture.h"
#include <thread>

using namespace t3ktest;

namespace
{
// Counts change messages. A ChangeBroadcaster delivers them through the message loop, so a test
// has to pump before it reads the count.
struct ChangeCounter : juce::ChangeListener
{
    int changes = 0;
    void changeListenerCallback(juce::ChangeBroadcaster*) override { ++changes; }
};

using ClientTokens = ClientFixture;

// Turns the callback style of getCurrentUser into a returned result; a failure comes back in the
// result's status and message.
t3k::Result<t3k::User> currentUser(ClientFixture& f)
{
    return f.await<t3k::User>([&](auto done) { f.client->getCurrentUser(done); });
}

TEST_F(ClientTokens, RefreshesWhenFewerThanSixtySecondsRemain)
{
    // The two rows sit on either side of the limit: 59999 ms left causes a refresh, exactly 60000
    // ms does not.
    const struct
    {
        juce::int64 remainingMs;
        int refreshes;
    } cases[] = { { 59999, 1 }, { 60000, 0 } };
    for (const auto& c : cases)
    {
        // The server's log grows over both rows, so the row is judged by the difference from this
        // count.
        const int before = server.count("POST", "/api/v1/oauth/token");
        signIn(c.remainingMs);
        const auto result = currentUser(*this);
        ASSERT_TRUE(result.value.has_value()) << result.message;
        EXPECT_EQ(server.count("POST", "/api/v1/oauth/token") - before, c.refreshes) << c.remainingMs;
    }
    // The first row refreshes before it asks for the user, which makes the refresh the first
    // request in the log.
    const auto refresh = parseForm(server.requests()[0].body);
    EXPECT_EQ(refresh["grant_type"], "refresh_token");
    EXPECT_EQ(refresh["refresh_token"], "refresh-0");
    EXPECT_EQ(refresh["client_id"], StandInServer::clientId);
}

TEST_F(ClientTokens, TwoRequestsDueAtOnceMakeOneRefresh)
{
    // With no time left, both threads find the token due. The later one has to take the token that
    // the earlier one fetched; a second refresh would show in the count. The strings are read
    // after both joins, so they need no lock.
    signIn(0);
    juce::String tokens[2];
    std::thread first([&] { tokens[0] = client->getAccessToken(false); });
    std::thread second([&] { tokens[1] = client->getAccessToken(false); });
    first.join();
    second.join();
    EXPECT_EQ(server.count("POST", "/api/v1/oauth/token"), 1);
    EXPECT_NE(tokens[0], "access-0");
    EXPECT_EQ(tokens[0], tokens[1]);
}

TEST_F(ClientTokens, A401MakesOneRefreshAndOneRetry)
{
    signIn();
    // The scripted 401 answers the first request and the retry gets the normal answer, which is
    // why two GETs are expected.
    server.script("GET", "/api/v1/user", { 401, "{\"error\":\"expired\"}", {}, 0 });
    const auto result = currentUser(*this);
    ASSERT_TRUE(result.value.has_value()) << result.message;
    EXPECT_EQ(result.value->username, "ana");
    EXPECT_EQ(server.count("GET", "/api/v1/user"), 2);
    EXPECT_EQ(server.count("POST", "/api/v1/oauth/token"), 1);
    const auto sent = server.requests();
    // The log runs GET, refresh, GET: the front carries the old token and the back has to carry
    // the new one.
    EXPECT_EQ(sent.front().headers["Authorization"], "Bearer access-0");
    EXPECT_NE(sent.back().headers["Authorization"], "Bearer access-0");
    EXPECT_EQ(sent.back().headers["Accept"], "application/json");
}

TEST_F(ClientTokens, ARefreshAnswered400SignsOutAndErasesTheStore)
{
    ChangeCounter counter;
    client->addChangeListener(&counter);
    // One second left is under the 60-second limit, so the refresh comes before the user request.
    // Its failure then keeps that request from being sent at all.
    signIn(1000);
    ASSERT_TRUE(store.Contains("Quillon/TONE3000", "oauth-tokens"));
    server.script("POST", "/api/v1/oauth/token", { 400, "{\"error\":\"invalid_grant\"}", {}, 0 });

    const auto result = currentUser(*this);
    EXPECT_FALSE(result.value.has_value());
    // This 401 is the client's own word for not being connected; the server answered 400.
    EXPECT_EQ(result.status, 401);
    EXPECT_EQ(result.message, "Not connected to TONE3000.");
    EXPECT_EQ(server.count("GET", "/api/v1/user"), 0);
    EXPECT_FALSE(client->isConnected());
    EXPECT_FALSE(store.Contains("Quillon/TONE3000", "oauth-tokens"));
    pumpUntil([&] { return counter.changes > 0; }, 2000);
    EXPECT_EQ(counter.changes, 1);
    // The counter is a local and the client outlives it, so it has to be taken off before the test
    // returns.
    client->removeChangeListener(&counter);
}

TEST_F(ClientTokens, A401IsSentOnceWhenTheForcedRefreshGivesNoToken)
{
    // The token still has time left, so the request goes out first and its 401 forces the refresh.
    // As that is refused too, there is nothing to retry with and the 401 is what the caller gets.
    signIn();
    server.script("GET", "/api/v1/user", { 401, "{\"error\":\"revoked\"}", {}, 0 });
    server.script("POST", "/api/v1/oauth/token", { 401, "{}", {}, 0 });
    const auto result = currentUser(*this);
    EXPECT_EQ(result.status, 401);
    EXPECT_EQ(server.count("GET", "/api/v1/user"), 1);
}

TEST_F(ClientTokens, ARefreshWithoutANewRefreshTokenKeepsTheOldOne)
{
    server.omitRefreshToken(true);
    signIn(0);
    const auto token = client->getAccessToken(false);
    EXPECT_TRUE(token.startsWith("access-"));
    EXPECT_NE(token, "access-0");
    EXPECT_TRUE(client->isConnected());
    // Read from the store, not from the client, to show that the new access token was saved
    // together with the old refresh token.
    const auto stored = juce::JSON::parse(store.Load("Quillon/TONE3000", "oauth-tokens"));
    EXPECT_EQ(stored["refresh_token"].toString(), "refresh-0");
    EXPECT_EQ(stored["access_token"].toString(), token);
}

TEST_F(ClientTokens, WithoutTokensNothingIsSent)
{
    const auto sent = client->send("GET", "/api/v1/user", {});
    // The response status stays 0 because no answer came; the reason is carried separately in
    // errorStatus.
    EXPECT_EQ(sent.response.status, 0);
    EXPECT_EQ(sent.errorStatus, 401);
    EXPECT_EQ(sent.errorMessage, "Not connected to TONE3000.");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ClientTokens, TokenAnswersExpireAsTold)
{
    // Expiry is kept in milliseconds and expires_in is in seconds: 0.5 becomes 500, and a missing
    // value counts as an hour, 3600000. The exact comparisons need nowMs to stand still during the
    // test.
    const auto now = client->nowMs();
    EXPECT_EQ(client->parseTokenResponse(juce::JSON::parse("{\"access_token\":\"a\"}")).expiresAt, now + 3600000);
    EXPECT_EQ(client->parseTokenResponse(juce::JSON::parse("{\"expires_in\":0.5}")).expiresAt, now + 500);
    EXPECT_TRUE(client->parseTokenResponse(juce::var()).accessToken.isEmpty());
}

TEST_F(ClientTokens, SavedTokensAreOneLineOfJsonAndLoadBack)
{
    // The quote in the token has to be escaped in the stored text, and the expiry is too large for
    // 32 bits, so both are compared character by character.
    client->saveTokens({ "a\"1", "r1", 1234567890123 }, false);
    const auto text = store.Load("Quillon/TONE3000", "oauth-tokens");
    EXPECT_EQ(text, "{\"access_token\": \"a\\\"1\", \"refresh_token\": \"r1\", \"expires_at\": 1234567890123}");
    // A new client has nothing but the store to learn from, so being connected shows that the
    // saved text loads back.
    client.reset();
    client = makeClient();
    EXPECT_TRUE(client->isConnected());

    // Without a refresh token the entry is removed rather than saved.
    client->saveTokens({ "a", "", 5 }, false);
    EXPECT_FALSE(store.Contains("Quillon/TONE3000", "oauth-tokens"));
}

TEST_F(ClientTokens, AStoredExpiryThatIsNoTimeCountsAsPassed)
{
    // 1e300 and 9.3e18 lie above the largest 64-bit integer, about 9.22e18, and the others are
    // negative. None may pass for a time still to come, so each row expects one refresh.
    const char* const expiries[] = { "1e300", "-1e300", "-5", "9.3e18" };
    for (const char* expiry : expiries)
    {
        const juce::String refresh = juce::String("refresh-") + expiry;
        server.grant("access-stored", refresh);
        store.Save("Quillon/TONE3000", "oauth-tokens",
                   "{\"access_token\":\"access-stored\",\"refresh_token\":\"" + refresh + "\",\"expires_at\":" + expiry
                       + "}");
        client = makeClient();
        const int before = server.count("POST", "/api/v1/oauth/token");
        const auto token = client->getAccessToken(false);
        EXPECT_EQ(server.count("POST", "/api/v1/oauth/token") - before, 1) << expiry;
        EXPECT_TRUE(token.isNotEmpty() && token != "access-stored") << expiry;
    }
}

TEST_F(ClientTokens, DeprecationNoticeNamesThePathAndNeverTheToken)
{
    signIn();
    Reply reply { 200, "{}", {}, 0 };
    reply.headers.set("X-Tone3000-Deprecations", "use v2");
    server.script("GET", "/api/v1/user", reply);
    // Standard error is captured from just before the request, so the notice can be checked for
    // the path and for the absence of the token.
    testing::internal::CaptureStderr();
    currentUser(*this);
    const auto notice = juce::String(testing::internal::GetCapturedStderr());
    EXPECT_TRUE(notice.contains("[TONE3000] Deprecated API usage on /api/v1/user: use v2\n")) << notice;
    EXPECT_FALSE(notice.contains("access-0"));
}

TEST(ClientConfig, TheBaseAddressMustBeHttpsUnlessLoopback)
{
    // Plain http passes for the two loopback hosts alone. An https address has to be a bare host:
    // a path, a user name or an empty host is refused.
    const struct
    {
        const char* url;
        bool allowed;
    } cases[] = { { "https://www.tone3000.com", true },
                  { "http://www.tone3000.com", false },
                  { "http://127.0.0.1:8080", true },
                  { "http://localhost:9", true },
                  { "file:///tmp", false },
                  { "https://", false },
                  { "https://a.example/path", false },
                  { "https://user@a.example", false },
                  { "ftp://a.example", false } };
    for (const auto& c : cases)
        EXPECT_EQ(t3k::isAllowedBaseUrl(c.url), c.allowed) << c.url;

    app::MemorySecretStore store;
    t3k::Client client({ "http://a.example", "id" }, store);
    // The tokens are good for an hour, so the refusal below comes from the address and not from a
    // missing sign-in, which would give 401.
    client.saveTokens({ "a", "r", client.nowMs() + 3600000 }, false);
    const auto sent = client.send("GET", "/api/v1/user", {});
    EXPECT_EQ(sent.errorStatus, 0);
    EXPECT_EQ(sent.errorMessage, "The TONE3000 address must be an https address.");
}
}
