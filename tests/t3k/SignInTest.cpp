#include "support/t3k/ClientFixture.h"
#include "support/t3k/FakeBrowser.h"
#include "t3k/AuthFlow.h"
#include "t3k/Pkce.h"

using namespace t3ktest;

namespace
{
struct SignIn : ClientFixture
{
    FakeBrowser browser;
    std::unique_ptr<t3k::BrowserAuthFlow> flow;
    std::optional<t3k::FlowResult> result;
    int calls = 0;

    void SetUp() override
    {
        ClientFixture::SetUp();
        flow = std::make_unique<t3k::BrowserAuthFlow>(*client, browser);
    }

    void TearDown() override
    {
        // The flow was given the browser and the client, so it goes while both still exist.
        flow.reset();
        browser.join();
    }

    // result keeps its value until it is reset, so a test that starts twice with this callback
    // resets it in between; otherwise finished would be true at once.
    void start(t3k::FlowRequest request = {})
    {
        flow->start(request, [this](t3k::FlowResult r) {
            ++calls;
            result = std::move(r);
        });
    }

    // The opened authorize page's query.
    juce::StringPairArray authorizeQuery()
    {
        // The newest page is read, so after a second start this gives the second query. It can be
        // called straight after start, which opens the page before it returns.
        std::lock_guard<std::mutex> guard(browser.lock);
        return parseForm(browser.opened[browser.opened.size() - 1].fromFirstOccurrenceOf("?", false, false));
    }

    bool finished() { return result.has_value(); }
};

TEST_F(SignIn, TheWholeSignInEndsSignedInWithTheTokensStored)
{
    t3k::FlowRequest request;
    request.architecture = 2;
    request.menubar = true;
    start(request);
    ASSERT_TRUE(pumpUntil([this] { return finished(); })) << "no result";
    EXPECT_EQ(result->kind, t3k::FlowResult::success) << result->message;
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(client->isConnected());
    const auto stored = juce::JSON::parse(store.Load("Quillon/TONE3000", "oauth-tokens"));
    EXPECT_TRUE(stored["access_token"].toString().startsWith("access-"));
    EXPECT_TRUE(stored["refresh_token"].toString().startsWith("refresh-"));

    const auto query = authorizeQuery();
    EXPECT_EQ(query["client_id"], StandInServer::clientId);
    EXPECT_EQ(query["code_challenge_method"], "S256");
    EXPECT_EQ(query["architecture"], "2");
    EXPECT_EQ(query["menubar"], "true");
    // 16 random bytes are 128 bits, which take 22 base64url characters of 6 bits without padding.
    EXPECT_EQ(query["state"].length(), 22);
    EXPECT_TRUE(query["redirect_uri"].startsWith("http://127.0.0.1:"));
    // parseForm has already undone the escapes, so the order of the keys and their escaping are
    // checked on the raw text.
    const auto keys = browser.opened[0].fromFirstOccurrenceOf("?", false, false);
    EXPECT_TRUE(keys.startsWith("client_id=")) << keys;
    EXPECT_TRUE(keys.contains("&redirect_uri=http%3A%2F%2F127.0.0.1%3A")) << keys;

    browser.join();
    ASSERT_EQ(browser.landed.size(), 1);
    EXPECT_TRUE(browser.landed[0].startsWith(query["redirect_uri"] + "?code=")) << "the browser followed the redirect";

    const auto exchange = parseForm(server.requests().back().body);
    EXPECT_EQ(exchange["grant_type"], "authorization_code");
    EXPECT_EQ(exchange["redirect_uri"], query["redirect_uri"]);
    // The verifier is first sent with the exchange; hashed, it must give the challenge that the
    // authorize page was opened with.
    EXPECT_EQ(t3k::pkceChallenge(exchange["code_verifier"]), query["code_challenge"]);
}

TEST_F(SignIn, RedirectsThatDoNotCarryAUsableCodeGiveTheirKind)
{
    // The state is checked first, so canceled=true without it is a state_mismatch and no
    // cancellation. With the right state, canceled=yes does not count as cancelled and ends as
    // missing_code, as does a code behind the # sign.
    const struct
    {
        const char* query; // "$" is replaced by the state sent
        int kind;
        const char* message;
    } cases[] = {
        { "code=abc&state=wrong", t3k::FlowResult::failed, "state_mismatch" },
        { "canceled=true", t3k::FlowResult::failed, "state_mismatch" },
        { "canceled=true&state=$", t3k::FlowResult::cancelled, "" },
        { "error=access_denied&state=$", t3k::FlowResult::failed, "access_denied" },
        { "state=$&canceled=yes", t3k::FlowResult::failed, "missing_code" },
        { "state=$#code=abc", t3k::FlowResult::failed, "missing_code" },
    };
    browser.follow = false;
    for (const auto& c : cases)
    {
        result.reset();
        start();
        ASSERT_FALSE(browser.opened.isEmpty());
        const auto query = authorizeQuery();
        const auto target = query["redirect_uri"] + "?" + juce::String(c.query).replace("$", query["state"]);
        browser.visit(target, false);
        ASSERT_TRUE(pumpUntil([this] { return finished(); })) << c.query;
        EXPECT_EQ(result->kind, c.kind) << c.query;
        EXPECT_EQ(result->message, c.message) << c.query;
        EXPECT_FALSE(client->isConnected());
    }
    EXPECT_EQ(server.count("POST", "/api/v1/oauth/token"), 0);
}

TEST_F(SignIn, ACodeTheServiceRefusesFailsWithItsError)
{
    browser.follow = false;
    start();
    const auto query = authorizeQuery();
    // %2B stands for a plus. It must be decoded from the redirect and escaped again in the form,
    // since parseForm would turn a bare plus into a space.
    browser.visit(query["redirect_uri"] + "?code=unknown%2Bcode&state=" + query["state"], false);
    ASSERT_TRUE(pumpUntil([this] { return finished(); }));
    EXPECT_EQ(result->kind, t3k::FlowResult::failed);
    EXPECT_EQ(result->message, "Unknown or used code.");
    EXPECT_EQ(parseForm(server.requests().back().body)["code"], "unknown+code");
}

TEST_F(SignIn, CancelWhileWaitingAndAFailingBrowser)
{
    browser.follow = false;
    start();
    flow->cancel();
    // No pumping here: cancel, and below a browser that fails to open, deliver the result before
    // the call returns.
    ASSERT_TRUE(finished());
    EXPECT_EQ(result->kind, t3k::FlowResult::cancelled);
    EXPECT_TRUE(result->message.isEmpty());

    result.reset();
    browser.failToOpen = true;
    start();
    ASSERT_TRUE(finished());
    EXPECT_EQ(result->kind, t3k::FlowResult::failed);
    EXPECT_EQ(result->message, "Could not open your browser.");
}

TEST_F(SignIn, ASecondStartReplacesTheFirstCallback)
{
    browser.follow = false;
    int firstCalls = 0;
    flow->start({}, [&](t3k::FlowResult) { ++firstCalls; });
    // Taken before the second start, because authorizeQuery reads the newest page.
    const auto firstState = authorizeQuery()["state"];
    start();
    const auto query = authorizeQuery();
    EXPECT_NE(query["state"], firstState);
    browser.visit(query["redirect_uri"] + "?code=x&state=" + firstState, false);
    ASSERT_TRUE(pumpUntil([this] { return finished(); }));
    EXPECT_EQ(result->message, "state_mismatch");
    EXPECT_EQ(firstCalls, 0);
}

TEST(Pkce, VerifierAndChallengeHaveTheirForm)
{
    // 32 bytes are 256 bits, which need 43 characters of 6 bits.
    const auto verifier = t3k::randomBytes(32);
    EXPECT_EQ(verifier.length(), 43);
    EXPECT_TRUE(verifier.containsOnly("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"));
    EXPECT_NE(verifier, t3k::randomBytes(32));
    EXPECT_EQ(t3k::randomBytes(16).length(), 22);
    // RFC 7636, appendix B.
    EXPECT_EQ(t3k::pkceChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    // The bits split into 62, 63, 60 and 1: plain base64 would write +/8B, and base64url puts -
    // and _ for the first two. Two bytes fill three characters, and the padding is left off.
    const unsigned char bytes[] = { 0xfb, 0xff, 0x01 };
    EXPECT_EQ(t3k::base64UrlEncode(juce::MemoryBlock(bytes, 3)), "-_8B");
    EXPECT_EQ(t3k::base64UrlEncode(juce::MemoryBlock(bytes, 2)), "-_8");
}
}
